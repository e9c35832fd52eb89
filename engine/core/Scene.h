#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: it owns its objects. Roots are the objects without a parent.
class Scene {
public:
    Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_name; }
    int GetHandle() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }

    /// A new active object at the origin, a root of this scene.
    GameObject* CreateGameObject(std::string name);
    std::vector<GameObject*> GetRootGameObjects() const;
    /// Every object of the scene, roots and descendants, in creation order.
    std::vector<GameObject*> GetAllGameObjects() const;
    int GetObjectCount() const { return static_cast<int>(m_objects.size() - m_released); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Player;
    /// Takes an object out of the scene's ownership (constant time: its slot is left empty).
    std::unique_ptr<GameObject> Release(GameObject* obj);
    void Adopt(std::unique_ptr<GameObject> obj);
    /// Destroys every object (end of a single load, shutdown).
    void DestroyAll();
    /// Drops the empty slots once they outnumber the objects, keeping creation order.
    void CompactIfWorth();

    std::string m_name;
    int m_handle;
    bool m_loaded = true;
    /// In creation order; a released object leaves an empty slot until the next compaction.
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::size_t m_released = 0;  ///< empty slots in m_objects
};

} // namespace engine
