#include "sdk/hub/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/hub/ZELVideoBtn.h"
#include "sdk/iap/IapManager.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/IDFAEntryView.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/user/AppUserManager.h"

namespace Sdk {

void RegisterTypes() {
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
    // Managers on the hub object
    r.Register<AdsManager>()
        .Base<engine::Behaviour>()
        .Message("afterVideo", &AdsManager::afterVideo)
        .Message("setVideoButtonStatus", &AdsManager::setVideoButtonStatus)
        .Message("showInterstitialResult", &AdsManager::showInterstitialResult)
        .Message("showInterstitialClose", &AdsManager::showInterstitialCloseMessage)
        .Message("onAdsClick", &AdsManager::onAdsClick)
        .Message("requestGameOverBigAdsCallback", &AdsManager::requestGameOverBigAdsCallback);
    r.Register<ReportManager>().Base<engine::Behaviour>();
    r.Register<IapManager>()
        .Base<engine::Behaviour>()
        .Message("startNewOrderCallback", &IapManager::startNewOrderCallback)
        .Message("platSucceedCallback", &IapManager::platSucceedCallback)
        .Message("payFailedCallback", &IapManager::payFailedCallback)
        .Message("getFailedOrdersByPlatCallback", &IapManager::getFailedOrdersByPlatCallback)
        .Message("getFixOrdersByPlatCallback", &IapManager::getFixOrdersByPlatCallback)
        .Message("startRestoreStaticCallback", &IapManager::startRestoreStaticCallback)
        .Message("getRefundProductCallback", &IapManager::getRefundProductCallback)
        .Message("TestGetRefundProductCallback", &IapManager::TestGetRefundProductCallback);
    r.Register<AppInfoManager>()
        .Base<engine::Behaviour>()
        .Message("OnlineIsoCountryCodeCallback", &AppInfoManager::OnlineIsoCountryCodeCallback);
    r.Register<AppUserManager>()
        .Base<engine::Behaviour>()
        .Message("loginCallback", &AppUserManager::loginCallback)
        .Message("serverLoginResultCallBack", &AppUserManager::serverLoginResultCallBack)
        .Message("serverLoginStateExitCallBack", &AppUserManager::serverLoginStateExitCallBack)
        .Message("serverLoginUserOverCallBack", &AppUserManager::serverLoginUserOverCallBack);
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
    // Buttons the scenes carry
    r.Register<ZELVideoBtn>().Base<engine::Button>();
    // Tools' views
    r.Register<IDFAEntryView>().Base<engine::Behaviour>();

    // Each answer of the phone is one operation: an error in it ends only that answer.
    for (const engine::TypeInfo* type : {r.Find<ROZOVAZadezev>(), r.Find<AdsManager>(), r.Find<IapManager>(), r.Find<AppInfoManager>(),
                                         r.Find<AppUserManager>(), r.Find<SDKToolManager>()})
        if (type) SdkOperation::GuardAnswers(*type);
}

} // namespace Sdk
