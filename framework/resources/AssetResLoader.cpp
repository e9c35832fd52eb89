/*
 * Opens one asset bundle through the static AssetBundleManager and turns it into a ResourcesInfo
 * handle for those waiting on it. Start either fires the existing handle or moves the state to
 * Loading; LoadBundle starts a coroutine that waits for the manager, puts the bundle in _bundle
 * and ends in Complete, which judges success by that field. The reference taken by the load goes
 * back through UnloadAssetBundle, on failure or when the handle is released, and the state then
 * permits a new load.
 */
#include "framework/resources/AssetResLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/log/AsciiText.h"
#include "engine/log/Debug.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/ResourcesMono.h"

#include <cctype>
#include <exception>
#include <utility>

namespace GameFramework {

namespace {

} // namespace

void AssetResLoader::Start(bool immediate) {
    TakeNewId();
    switch (state) {
    case LoadState::State_Complete:
        Complete();
        break;
    case LoadState::State_None:
    case LoadState::State_Error:
        state = LoadState::State_Loading;
        // An immediate start changes the state but queues nothing here, so calling LoadBundle is
        // left to the caller.
        if (!immediate)
            if (ResourcesModule* owner = module()) owner->EnqueueLoader(shared_from_this());
        break;
    case LoadState::State_Loading:
        break;
    }
}

void AssetResLoader::LoadBundle() {
    ResourcesModule* owner = module();
    ResourcesMono* host = owner ? owner->routineHost() : nullptr;
    if (!host) {
        state = LoadState::State_Error;
        Error();
        return;
    }
    m_loadRoutine = host->StartRoutine(LoadFromPackage());
}

engine::Routine AssetResLoader::LoadFromPackage() {
    // The routine is static and takes the loader as a shared pointer: the parameter lives in the
    // coroutine frame and keeps the loader alive across the wait.
    return LoadRoutine(std::static_pointer_cast<AssetResLoader>(shared_from_this()));
}

engine::Routine AssetResLoader::LoadRoutine(std::shared_ptr<AssetResLoader> self) {
    std::shared_ptr<AssetBundleLoadBundleOperation> operation = AssetBundleManager::LoadAssetBundleAsync(self->bundleName);
    if (!operation) {
        // Failed so that a later request tries again instead of joining a load that never ends.
        self->state = LoadState::State_Error;
        self->Error();
        co_return;
    }
    co_await operation;
    std::string failure;
    // A throw, a missing record and an unloaded bundle all leave _bundle unset, which Complete
    // then handles as one kind of failure.
    try {
        std::shared_ptr<LoadedAssetBundle> record = operation->GetAssetBundle();
        if (record && record->m_AssetBundle && !record->m_AssetBundle->IsUnloaded())
            self->_bundle = record->m_AssetBundle;
        else
            failure = "[" + self->bundleName + "] no bundle was opened";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!self->_bundle) engine::Debug::LogError("加载资源发生错误" + failure);
    self->Complete();
}

void AssetResLoader::Complete() {
    ResourcesModule* owner = module();
    if (!info) {
        if (!_bundle || !owner) {
            // A failed load is reported with a handle that is not ready and is kept nowhere, and
            // the references the attempt took on the bundle's dependencies go back.
            state = LoadState::State_Error;
            _bundle.reset();
            auto failed = std::make_shared<ResourcesInfo>(engine::AsciiText::Lower(bundleName));
            failed->args = args;
            // Done before FireEvent, so a handler that asks for the bundle again finds the state
            // at Error and this attempt's reference already returned.
            AssetBundleManager::UnloadAssetBundle(bundleName);
            FireEvent(failed);
            if (owner) owner->OnLoaderEnded(shared_from_this());
            return;
        }
        state = LoadState::State_Complete;
        info = owner->RegisterLoaded(shared_from_this(), nullptr, _bundle);
        info->isReady = true;
        info->args = args;
        std::weak_ptr<AssetResLoader> weakSelf = std::static_pointer_cast<AssetResLoader>(shared_from_this());
        // The loader holds info and info holds this callback, so a strong capture would form a
        // cycle that keeps both alive.
        info->onUnloaded = [weakSelf](const std::shared_ptr<ResourcesInfo>& handle) {
            if (std::shared_ptr<AssetResLoader> loader = weakSelf.lock()) loader->OnInfoUnloaded(handle);
        };
        _bundle.reset();
    }
    ResLoader::Complete();
}

void AssetResLoader::OnInfoUnloaded(const std::shared_ptr<ResourcesInfo>& handle) {
    // Only the loader's current handle: a stale one must not drop a reference of a reopened bundle.
    if (handle && info && handle != info) return;
    info = nullptr;
    state = LoadState::State_None;
    // Pairs with the LoadAssetBundleAsync call in LoadRoutine.
    AssetBundleManager::UnloadAssetBundle(bundleName);
}

} // namespace GameFramework
