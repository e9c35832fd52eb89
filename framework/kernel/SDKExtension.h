#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/SDKOpenFunction.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {

/// Short access to the SDK hub's feature switches. Static; main thread.
class SDKExtension {
public:
    /// Whether the feature is open; `refresh` makes the hub ask the platform again.
    static bool IsOpen(SDKOpenFunction feature, bool refresh);
    /// Lets the hub show, hide and wire the buttons of the feature.
    static void BindFunctionBtn(SDKOpenFunction feature, const std::vector<engine::GameObject*>& buttons);
    /// As above for one button, with arguments for the feature's action.
    static void BindFunctionBtn(SDKOpenFunction feature, engine::GameObject* button, const ObjectArray& args);
};

} // namespace GameFramework
