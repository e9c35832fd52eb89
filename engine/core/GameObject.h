#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// A named object of a scene: active flag, layer, tag, a transform and its components.
/// The scene owns the object; the object owns its components.
class GameObject final : public Object {
    ENGINE_TYPE("engine.GameObject")

public:
    // Creation and lookup
    /// A new object at the origin in the current player's active scene.
    static GameObject* Create(std::string name = "New Game Object");
    /// First active object of that name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);
    /// First active object with that tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    /// Copies an object and its descendants: names, flags, poses and every component that the
    /// type registry can create, with their registered fields.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }

    // Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }
    /// Adds a component created by full type name; null when the type is unknown or no component.
    Component* AddComponent(std::string_view fullTypeName);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->IsDestroyRequested()) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* p = dynamic_cast<T*>(c.get()); p && !c->IsDestroyRequested()) out.push_back(p);
        return out;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* p = GetComponent<T>()) return p;
        return AddComponent<T>();
    }
    /// Depth-first from this object, siblings in order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* p = GetComponent<T>()) return p;
        for (int i = 0; i < m_transform->GetChildCount(); ++i)
            if (T* p = m_transform->GetChild(i)->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = m_transform; t; t = t->GetParent())
            if (T* p = t->GetGameObject()->GetComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_components; }

    // Activity, layer and tag
    void SetActive(bool active);
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    // Send-message
    /// Calls the registered message `method` with `arg` on every component of this object that
    /// has one. Answers whether any component received it.
    bool SendMessage(std::string_view method, const std::string& arg = {});

protected:
    void DestroyNow() override;
    bool OwnsObjectBeingDestroyed() const override;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class Player;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);

    /// Copies `original` and its subtree under `parent` without waking any behaviour: the copies
    /// read inactive in the hierarchy until the caller refreshes the root.
    static GameObject* CopyTree(const GameObject& original, Transform* parent, Scene* scene);
    void Attach(std::unique_ptr<Component> comp);
    void DetachComponent(Component* comp);
    /// Recomputes the cached hierarchy activity of this subtree and fires enable callbacks.
    void RefreshHierarchyActivity();
    /// Moves this subtree's ownership into another scene.
    void MoveToScene(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* p : GetComponents<T>()) out.push_back(p);
        for (int i = 0; i < m_transform->GetChildCount(); ++i)
            m_transform->GetChild(i)->GetGameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Scene* m_scene = nullptr;
    std::size_t m_sceneSlot = 0;  ///< position in the owning scene's list
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    int m_layer = 0;
    std::string m_tag = "Untagged";
};

template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

} // namespace engine
