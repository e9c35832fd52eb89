#pragma once

#include "framework/resources/ResLoadGroup.h"

#include <memory>
#include <string>

namespace GameFramework {

class ResLoader;

/// One entry of a ResLoadGroup: starts its own load at construction through the classic facade
/// or the package facade, by the back-end switch, and reports its end to the group.
class ResLoadGroup::ResLoadOne {
public:
    /// Stores both and starts the load of `assetName` (already lower-cased).
    ResLoadOne(ResLoadGroup& group, std::string assetName);
    ResLoadOne(const ResLoadOne&) = delete;
    ResLoadOne& operator=(const ResLoadOne&) = delete;

    /// The owning group.
    ResLoadGroup* group;
    /// The lower-cased name.
    std::string assetName;
    /// The classic loader (classic back end), else null.
    std::shared_ptr<ResLoader> loader;
    /// The package's handle (package back end), else null.
    std::shared_ptr<platform::bundlepkg::AssetHandle> packageLoader;

    /// Classic completion: the group's progress goes to its handler.
    void OnLoadComplete(const std::shared_ptr<ResourcesInfo>& info);
    /// Package completion: the same.
    void OnLoadComplete_YO(const std::shared_ptr<platform::bundlepkg::AssetHandle>& handle);
    /// The load has ended (loaded or failed) on the active back end; an entry whose facade
    /// refused the load has nothing to wait for and counts as ended.
    bool IsFinished() const;

private:
    std::weak_ptr<ResLoadGroup::State> m_groupState;
};

} // namespace GameFramework
