#pragma once

#include "platform/bundlepkg/LoadHandle.h"

#include "engine/assets/Asset.h"

#include <functional>
#include <vector>

namespace platform::bundlepkg {

/// The load of every asset of the bundle that holds a location.
class AllAssetsHandle : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// The loaded assets in the bundle's order; empty while loading, after a failure and after
    /// Release. Destroyed assets are left out.
    std::vector<engine::Asset*> AllAssetObjects() const;

    /// Called once with this handle on completion, at once when already complete.
    void OnCompleted(std::function<void(AllAssetsHandle&)> handler);
};

} // namespace platform::bundlepkg
