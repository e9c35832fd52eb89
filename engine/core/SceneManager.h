#pragma once

#include "engine/routine/AsyncOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

/// A scene load in progress. Progress stops at 0.9 while activation is not allowed.
class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode) : m_sceneName(std::move(sceneName)), m_mode(mode) {}
    const std::string& SceneName() const { return m_sceneName; }
    LoadSceneMode Mode() const { return m_mode; }
    bool AllowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
    /// The loaded scene once done; null when the scene is unknown.
    Scene* GetScene() const { return m_scene; }
    bool Failed() const { return m_failed; }

private:
    friend class SceneManager;
    std::string m_sceneName;
    LoadSceneMode m_mode;
    bool m_allowActivation = true;
    bool m_failed = false;
    int m_framesLeft = 2;
    Scene* m_scene = nullptr;
};

/// Named scenes of the current player. A scene's content comes from its builder: registered
/// code for the boot scene, or (later) a scene asset.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    /// Adds a scene to the build list of the process (replacing one of the same name).
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);

    /// Loads at once when no frame is running, else at the end of the current frame.
    /// Unknown names log an error and change nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames with progress.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();
    static Scene* GetSceneAt(int index);

    /// Keeps the object's root across single loads.
    static void DontDestroyOnLoad(GameObject* obj);
    static Scene* DontDestroyOnLoadScene();

    /// Per-player scene state.
    struct State {
        std::vector<std::unique_ptr<Scene>> scenes;  ///< loaded scenes; [0] is the keep-across-loads scene
        Scene* active = nullptr;
        int nextHandle = 1;
        std::vector<std::shared_ptr<SceneLoadOperation>> loading;
        std::vector<std::pair<std::string, LoadSceneMode>> deferredLoads;
    };
    /// Player hooks.
    static void InitState(State& state);
    static void TickLoads(State& state);
    static void ApplyDeferredLoads(State& state);
    static void DestroyAll(State& state);

private:
    static Scene* Activate(State& state, const std::string& name, LoadSceneMode mode);
};

} // namespace engine
