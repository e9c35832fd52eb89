/*
 * Opens a bundled scene by way of the module's load queue and a routine on the bundle manager's
 * component. Start puts the loader in the queue; LoadBundle later begins the routine, which polls
 * the load operation at the end of each frame. The routine finishes through Complete, or through
 * Error when no operation could be made.
 */
#include "framework/resources/SceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/data/Utils.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/ResourcesModule.h"

#include <utility>

namespace GameFramework {

void SceneLoader::Start(bool /*immediate*/) {
    TakeNewId();
    // A scene already waiting or loading is not queued again: it would be opened twice.
    if (state == LoadState::State_Loading) return;
    state = LoadState::State_Loading;
    if (ResourcesModule* owner = module()) owner->EnqueueLoader(shared_from_this());
}

void SceneLoader::LoadBundle() {
    ResourcesModule* owner = module();
    AssetBundleManager* host = owner ? owner->bundleManager() : nullptr;
    if (!host) {
        state = LoadState::State_Error;
        Error();
        return;
    }
    m_loadRoutine = host->StartRoutine(LoadFromPackage());
}

void SceneLoader::Complete() {
    // The state leaves State_Loading before the base fires the handlers, so a handler that calls
    // Start again queues a new load instead of joining the finished one.
    state = LoadState::State_Complete;
    ResLoader::Complete();
}

engine::Routine SceneLoader::LoadFromPackage() {
    // The routine owns a shared pointer to the loader, which keeps it alive until the routine ends
    // even if the module drops it meanwhile.
    return LoadRoutine(std::static_pointer_cast<SceneLoader>(shared_from_this()));
}

engine::Routine SceneLoader::LoadRoutine(std::shared_ptr<SceneLoader> self) {
    const double started = engine::Time::RealtimeSinceStartup();
    std::shared_ptr<AssetBundleLoadOperation> operation =
        AssetBundleManager::LoadLevelAsync(self->bundleName, self->sceneName, self->isAdditive);
    if (!operation) {
        self->state = LoadState::State_Error;
        self->Error();
        co_return;
    }
    if (operation->Progress() < 1.0f) {
        co_await engine::WaitForEndOfFrame();
        for (;;) {
            self->FireProgress(operation->Progress());
            // Either test ends the wait: an operation that is done at 0.9 leaves here too, and the
            // line after the loop still reports 1.0.
            if (operation->IsDone() || operation->Progress() >= 1.0f) break;
            co_await engine::WaitForEndOfFrame();
        }
    }
    self->FireProgress(1.0f);
    Utils::ResetShader(nullptr);
    const float seconds = static_cast<float>(engine::Time::RealtimeSinceStartup() - started);
    engine::Debug::Log("Finished loading scene " + self->sceneName + " in " + ToText(seconds) + " seconds");
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::Debug::Log("当前场景 " + (active ? active->GetName() : std::string()));
    self->Complete();
}

} // namespace GameFramework
