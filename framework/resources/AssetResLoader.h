#pragma once

#include "engine/routine/Routine.h"
#include "framework/resources/ResLoader.h"

#include <memory>

namespace engine {
class AssetBundle;
}

namespace GameFramework {

/// Loader of an asset bundle: opens the bundle through the bundle manager as a routine on the
/// module's routine host and makes the bundle's handle when the first load ends. Released, it
/// returns to State_None and gives its bundle reference back; a failed load leaves it in
/// State_Error so that the next request loads again.
class AssetResLoader : public ResLoader {
public:
    /// State_Complete: fires with the existing handle; State_None or State_Error: Loading, queued
    /// unless `immediate`; State_Loading: nothing (joined handlers fire when the load ends).
    void Start(bool immediate) override;
    /// Starts the routine of LoadFromPackage on the module's routine host.
    void LoadBundle() override;
    /// Makes the handle on the first completion, then fires the handlers and reports the end.
    /// A load without a bundle fires a handle that is not ready, keeps none and reports the end.
    void Complete() override;

    /// The load routine: opens the bundle, then completes.
    virtual engine::Routine LoadFromPackage();
    /// Loading straight from source folders; not used.
    virtual void LoadFromEditor() {}

    /// Called when the module releases the handle: forgets it, returns to State_None and drops
    /// the bundle reference in the bundle manager.
    void OnInfoUnloaded(const std::shared_ptr<ResourcesInfo>& handle);

protected:
    /// The bundle between the end of the load and the making of the handle.
    std::shared_ptr<engine::AssetBundle> _bundle;

private:
    static engine::Routine LoadRoutine(std::shared_ptr<AssetResLoader> self);
};

} // namespace GameFramework
