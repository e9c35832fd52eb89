#pragma once

#include "framework/kernel/Any.h"
#include "framework/resources/ResourcesInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace GameFramework {

/// The classic loading facade. Stand-in until the classic back end exists: a load completes on
/// the next frame with an empty handle.
class ResLoadHelper {
public:
    using Handler = std::function<void(std::shared_ptr<ResourcesInfo>, const ObjectArray&)>;
    /// Loads the bundle `name`; `handler` receives its handle on success and on failure alike.
    static void LoadAsset(const std::string& name, Handler handler, ObjectArray args = {});
};

} // namespace GameFramework
