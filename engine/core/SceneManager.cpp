/*
 * Loads, switches and unloads the scenes kept in the current frame loop's State, using builders
 * from a process-wide list. A load reaches Activate by one of three routes: directly outside a
 * frame, through deferredLoads, or through loading, which TickLoads advances. InitState has to run
 * first, because it puts the keep-across-loads scene at index 0, and the lookups by name or index
 * leave that slot out.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
std::mutex g_buildMutex;
// Built on first use, so a scene can be registered from a static initialiser in another source
// file. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, SceneManager::SceneBuilder, std::less<>>& BuildList() {
    static std::map<std::string, SceneManager::SceneBuilder, std::less<>> list;
    return list;
}

// Returns a copy, so the builder runs after the lock is released and may itself register or load
// scenes without deadlock.
SceneManager::SceneBuilder FindBuilder(std::string_view name) {
    std::lock_guard lock(g_buildMutex);
    auto it = BuildList().find(name);
    return it == BuildList().end() ? nullptr : it->second;
}

SceneManager::State* StateOf() {
    FrameLoop* p = FrameLoop::Current();
    return p ? &p->GetSceneState() : nullptr;
}

// Loading and unloading throw without a player, while the queries use StateOf and answer null,
// false or zero.
SceneManager::State& RequireState() {
    auto* s = StateOf();
    if (!s) throw std::logic_error("scenes need a running player");
    return *s;
}

std::string UnknownSceneText(std::string_view name) {
    return "Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list";
}
} // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    std::lock_guard lock(g_buildMutex);
    BuildList()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return FindBuilder(name) != nullptr; }

void SceneManager::InitState(State& state) {
    state.scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", state.nextHandle++));
    state.scenes.push_back(std::make_unique<Scene>("Untitled", state.nextHandle++));
    state.active = state.scenes[1].get();
}

Scene* SceneManager::Activate(State& state, const std::string& name, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes in
    // place.
    SceneBuilder builder = FindBuilder(name);
    if (!builder) {
        Debug::LogError(UnknownSceneText(name));
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // Everything but the keep-across-loads scene goes.
        while (state.scenes.size() > 1) {
            // Each scene leaves the list before its objects are destroyed, so code run by their
            // destruction no longer finds it by name or index.
            std::unique_ptr<Scene> old = std::move(state.scenes.back());
            state.scenes.pop_back();
            state.active = nullptr;
            old->DestroyAll();
        }
    }
    state.scenes.push_back(std::make_unique<Scene>(name, state.nextHandle++));
    Scene* scene = state.scenes.back().get();
    Scene* previous = state.active;
    state.active = scene;  // objects the builder creates land in the new scene
    try {
        builder(*scene);
    } catch (...) {
        Debug::LogError("Scene '" + name + "' failed while being built; it stays as far as it got");
        Debug::LogException(std::current_exception());
    }
    // An additive load borrows the active slot only while building; the scene that was active
    // before gets it back.
    if (mode == LoadSceneMode::Additive && previous) state.active = previous;
    return scene;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    State& state = RequireState();
    if (!HasScene(name)) {
        Debug::LogError(UnknownSceneText(name));
        return;
    }
    // A single load destroys objects, possibly the caller's own, so during a frame the request is
    // queued instead.
    if (FrameLoop::Current()->IsInFrame()) state.deferredLoads.emplace_back(std::string(name), mode);
    else Activate(state, std::string(name), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    State& state = RequireState();
    auto op = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    if (!HasScene(name)) {
        Debug::LogError(UnknownSceneText(name));
        // The caller gets a completed, failed operation rather than null, so it can be waited on
        // like any other.
        op->m_failed = true;
        op->Complete();
        return op;
    }
    state.loading.push_back(op);
    return op;
}

void SceneManager::TickLoads(State& state) {
    // Walks a copy, because finished operations are erased from the list and a builder may start
    // another load.
    auto loading = state.loading;
    for (auto& op : loading) {
        if (op->m_framesLeft > 0) {
            --op->m_framesLeft;
            // From 2 frames left, the first tick gives 0.9 * (1 - 1/2) = 0.45 and the second 0.9;
            // the third activates the scene if that is allowed.
            op->SetProgress(0.9f * (1.0f - op->m_framesLeft / 2.0f));
            continue;
        }
        if (!op->m_allowActivation) continue;
        std::erase(state.loading, op);
        op->m_scene = Activate(state, op->m_sceneName, op->m_mode);
        // A builder that threw does not count as a failure here, since Activate still returns the
        // partly built scene.
        op->m_failed = op->m_scene == nullptr;
        op->Complete();
    }
}

void SceneManager::ApplyDeferredLoads(State& state) {
    // Moved out first, so a load deferred by one of these builders goes into the emptied queue and
    // waits for the next call.
    auto loads = std::move(state.deferredLoads);
    state.deferredLoads.clear();
    for (auto& [name, mode] : loads) Activate(state, name, mode);
}

void SceneManager::UnloadScene(std::string_view name) {
    State& state = RequireState();
    // Starts at 1, so the keep-across-loads scene cannot be unloaded by name. Among scenes of the
    // same name, the first one goes.
    for (size_t i = 1; i < state.scenes.size(); ++i) {
        if (state.scenes[i]->GetName() != name) continue;
        if (state.scenes.size() <= 2) {
            Debug::LogWarning("Unloading the last loaded scene is not supported");
            return;
        }
        std::unique_ptr<Scene> old = std::move(state.scenes[i]);
        state.scenes.erase(state.scenes.begin() + static_cast<long>(i));
        // At least three scenes were present, so index 1 is still valid after the erase.
        if (state.active == old.get()) state.active = state.scenes[1].get();
        old->DestroyAll();
        return;
    }
}

// Works from the back, so the keep-across-loads scene is the last to go.
void SceneManager::DestroyAll(State& state) {
    state.active = nullptr;  // nothing new may land in a scene that is going away
    while (!state.scenes.empty()) {
        std::unique_ptr<Scene> old = std::move(state.scenes.back());
        state.scenes.pop_back();
        old->DestroyAll();
    }
    state.active = nullptr;
    state.loading.clear();
}

Scene* SceneManager::GetActiveScene() {
    auto* s = StateOf();
    return s ? s->active : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto* s = StateOf();
    // The pointer is compared but not dereferenced, so one that is not in the list just gives
    // false.
    if (!s || !scene || scene == s->scenes[0].get()) return false;
    for (auto& sc : s->scenes)
        if (sc.get() == scene) {
            s->active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    auto* s = StateOf();
    if (!s) return nullptr;
    for (size_t i = 1; i < s->scenes.size(); ++i)
        if (s->scenes[i]->GetName() == name) return s->scenes[i].get();
    return nullptr;
}

int SceneManager::SceneCount() {
    auto* s = StateOf();
    return s && !s->scenes.empty() ? static_cast<int>(s->scenes.size()) - 1 : 0;
}

// With three scenes in the state, SceneCount is 2, and indexes 0 and 1 stand for slots 1 and 2.
Scene* SceneManager::GetSceneAt(int index) {
    auto* s = StateOf();
    if (!s || index < 0 || index + 1 >= static_cast<int>(s->scenes.size())) return nullptr;
    return s->scenes[index + 1].get();
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    auto* s = StateOf();
    if (!obj || !s || s->scenes.empty()) return;
    // Passing a child moves its topmost ancestor, because a scene's roots are what a single load
    // destroys.
    obj->GetTransform()->Root()->GetGameObject()->MoveToScene(s->scenes[0].get());
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto* s = StateOf();
    return s && !s->scenes.empty() ? s->scenes[0].get() : nullptr;
}

} // namespace engine
