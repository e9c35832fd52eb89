/*
 * Forwards feature queries and button binding to the services installed at the moment of the call,
 * keeping no state of its own.
 */
#include "framework/kernel/SDKExtension.h"

#include "framework/kernel/SdkServices.h"

namespace GameFramework {

bool SDKExtension::IsOpen(SDKOpenFunction feature, bool refresh) {
    return SdkServices::Get().GetSDKOpenFunctionState(feature, refresh);
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction feature, const std::vector<engine::GameObject*>& buttons) {
    SdkServices::Get().BindFunctionBtn(feature, buttons, ObjectArray{});
}

void SDKExtension::BindFunctionBtn(SDKOpenFunction feature, engine::GameObject* button, const ObjectArray& args) {
    // Wrapped in a one-element list, because the hub takes only lists.
    SdkServices::Get().BindFunctionBtn(feature, std::vector<engine::GameObject*>{button}, args);
}

} // namespace GameFramework
