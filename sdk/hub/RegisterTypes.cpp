#include "sdk/hub/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/hub/ZELVideoBtn.h"

namespace Sdk {

void RegisterHubTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Hub
    r.Register<ROZOVAZadezev>()
        .Base<engine::Behaviour>()
        .Message("onBackPressedCallback", &ROZOVAZadezev::onBackPressedCallback)
        .Message("onBackPressedCallbackIOS", &ROZOVAZadezev::onBackPressedCallbackIOS)
        .Message("showVexaGame", &ROZOVAZadezev::showVexaGame)
        .Message("notifyScreenSizeChanged", &ROZOVAZadezev::notifyScreenSizeChanged)
        .Message("applicationWillResignActive", &ROZOVAZadezev::applicationWillResignActive)
        .Message("isRequestLocationInEeaOrUnknownCallback", &ROZOVAZadezev::isRequestLocationInEeaOrUnknownCallback);
    // App information, a manager on the hub object
    r.Register<AppInfoManager>()
        .Base<engine::Behaviour>()
        .Message("OnlineIsoCountryCodeCallback", &AppInfoManager::OnlineIsoCountryCodeCallback);
    // Buttons the scenes carry
    r.Register<ZELVideoBtn>().Base<engine::Button>();

    // Each answer of the phone is one operation: an error in it ends only that answer.
    SdkOperation::GuardAnswers(*r.Find<ROZOVAZadezev>());
    SdkOperation::GuardAnswers(*r.Find<AppInfoManager>());
}

} // namespace Sdk
