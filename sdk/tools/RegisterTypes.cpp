/*
 * Enters the tools manager and one view in the engine's type registry, giving the manager eight
 * named messages bound to its answer handlers.
 */
#include "sdk/tools/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/tools/IDFAEntryView.h"
#include "sdk/tools/SDKToolManager.h"

namespace Sdk {

void RegisterToolsTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // The quoted text is the name a message is registered under, and the compiler does not compare
    // it with the method beside it. Renaming a handler must therefore leave the text as the sender
    // spells it.
    r.Register<SDKToolManager>()
        .Base<engine::Behaviour>()
        .Message("checkTestModeCallback", &SDKToolManager::checkTestModeCallback)
        .Message("createQRcodeCallback", &SDKToolManager::createQRcodeCallback)
        .Message("checkThirdSensitiveInfoCallback", &SDKToolManager::checkThirdSensitiveInfoCallback)
        .Message("showPhotoCameraAuthorizationCallback", &SDKToolManager::showPhotoCameraAuthorizationCallback)
        .Message("serverFileSelectorCallBack", &SDKToolManager::serverFileSelectorCallBack)
        .Message("downloadGoogleAssetSuccessCallBack", &SDKToolManager::downloadGoogleAssetSuccessCallBack)
        .Message("downloadGoogleAssetFailCallBack", &SDKToolManager::downloadGoogleAssetFailCallBack)
        .Message("downloadGoogleAssetScheduleCallBack", &SDKToolManager::downloadGoogleAssetScheduleCallBack);
    // The lookup result is dereferenced without a check, so this has to stay after the
    // registration of SDKToolManager above.
    SdkOperation::GuardAnswers(*r.Find<SDKToolManager>());
    // Tools' views
    r.Register<IDFAEntryView>().Base<engine::Behaviour>();
}

} // namespace Sdk
