#pragma once

#include "engine/routine/Routine.h"
#include "framework/resources/ResLoader.h"

#include <memory>
#include <string>

namespace GameFramework {

/// Loader of a scene bundle: loads the bundle and opens its scene through the bundle manager, as a
/// routine on the manager's component, reporting progress; the handlers receive null.
class SceneLoader : public ResLoader {
public:
    /// Name of the scene inside the bundle.
    std::string sceneName;
    /// Add the scene to the open ones instead of replacing them.
    bool isAdditive = false;

    /// Takes a new id; when not already loading, goes to State_Loading and is queued (whatever
    /// `immediate` says). A request while loading joins the running or waiting load.
    void Start(bool immediate) override;
    /// Starts the routine of LoadFromPackage on the bundle manager's component.
    void LoadBundle() override;
    /// State_Complete, then fires the handlers with null and reports the end.
    void Complete() override;

    /// The load routine: opens the scene, reports progress, completes.
    virtual engine::Routine LoadFromPackage();

private:
    static engine::Routine LoadRoutine(std::shared_ptr<SceneLoader> self);
};

} // namespace GameFramework
