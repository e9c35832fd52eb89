#pragma once

#include "engine/routine/Routine.h"
#include "framework/kernel/Any.h"
#include "framework/resources/LoadAssetCompleteHandler.h"
#include "framework/resources/LoadState.h"

#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

class ResourcesInfo;
class ResourcesModule;

/// One bundle name inside the classic resource module: gathers the handlers and arguments of the
/// requests for that name, runs the load and calls the handlers when it ends. The module keeps
/// one loader per name (ResourcesModule::CreateLoader) and drives it through Start and LoadBundle.
/// Main thread.
class ResLoader : public std::enable_shared_from_this<ResLoader> {
public:
    ResLoader();
    virtual ~ResLoader() = default;
    ResLoader(const ResLoader&) = delete;
    ResLoader& operator=(const ResLoader&) = delete;

    // Request data
    /// Arguments of the latest request.
    ObjectArray args;
    /// Completion handlers joined since the last firing; each runs once per firing.
    std::vector<LoadAssetCompleteHandler> completeHandler;
    /// Progress handlers (scene loads); dropped at each firing.
    std::vector<LoadProgressHandler> progressHandler;
    /// Handle of the loaded bundle, or null.
    std::shared_ptr<ResourcesInfo> info;
    /// The bundle name the loader stands for.
    std::string bundleName;
    LoadState state = LoadState::State_None;

    /// Joins a completion handler (an empty one is ignored).
    void AddCompleteHandler(LoadAssetCompleteHandler handler);
    /// Joins a progress handler (an empty one is ignored).
    void AddProgressHandler(LoadProgressHandler handler);

    /// Serial of the loader's creation or latest Start, from the counter shared by all loaders.
    int id() const { return m_id; }
    /// The next serial the counter gives.
    static inline int nextId = 0;

    /// The owning module; null before SetModule or once the module is gone.
    ResourcesModule* module() const;
    /// Set by the module at creation.
    void SetModule(ResourcesModule* owner);

    // Load steps (driven by the module)
    /// Starts the load itself; nothing in the base.
    virtual void LoadBundle() {}
    /// Fires the handlers with the current handle, then reports the failure to the module.
    virtual void Error();
    /// Takes a new id; kinds decide whether to queue.
    virtual void Start(bool immediate);
    /// Fires the handlers with the current handle, then reports the end to the module.
    virtual void Complete();
    /// In State_Error or State_Complete.
    virtual bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }

    /// Calls the joined completion handlers once with `info`, dropping them and the progress handlers.
    void FireEvent();
    /// Calls the progress handlers with `progress`.
    void FireProgress(float progress);
    /// A load routine of this loader is running.
    bool IsLoadRunning() const { return m_loadRoutine.IsRunning(); }

protected:
    /// Calls the handlers once with `handle`.
    void FireEvent(const std::shared_ptr<ResourcesInfo>& handle);
    void TakeNewId() { m_id = nextId++; }

    /// The routine of the load started last.
    engine::RoutineHandle m_loadRoutine;

private:
    int m_id = 0;
    std::weak_ptr<ResourcesModule*> m_module;
};

} // namespace GameFramework
