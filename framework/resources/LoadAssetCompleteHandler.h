#pragma once

#include <functional>
#include <memory>

namespace GameFramework {

class ResourcesInfo;

/// Completion callback of a classic bundle load: the bundle's handle (null for scene loads).
using LoadAssetCompleteHandler = std::function<void(std::shared_ptr<ResourcesInfo>)>;
/// Progress of a scene load, 0 to 1.
using LoadProgressHandler = std::function<void(float)>;

} // namespace GameFramework
