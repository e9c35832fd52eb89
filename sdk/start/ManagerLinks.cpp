/*
 * Passes calls from the hub, the reports and the rating pages on to the managers that do the work.
 * One stateless object serves the hub: a function value selects a state query or a click action,
 * and the remaining calls go to the managers directly. The reports and the rating pages get
 * callbacks stored in static slots instead. Managers are looked up when a call arrives, so linking
 * itself needs none of them to exist, but LinkManagers has to run before calls can take these
 * routes.
 */
#include "sdk/start/ManagerLinks.h"

#include "sdk/ads/AdsManager.h"
#include "sdk/hub/HubManagers.h"
#include "sdk/iap/IapManager.h"
#include "sdk/report/ModeStartListener.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/RatingPages.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/user/AppUserManager.h"

#include <memory>

namespace Sdk {

namespace {

/// The managers' side of the hub's switch table, click actions and start-up.
class Managers final : public HubManagers {
public:
    // Asks the manager anew on each call, so nothing is cached here. Cases that need the ads
    // object test the pointer first and answer false while there is none; a function without a
    // case also counts as off.
    bool GetState(SDKOpenFunction function) override {
        AdsManager* ads = AdsManager::Instance();
        switch (function) {
        case SDKOpenFunction::AdsVideo: return ads && ads->IsCanShowVideo();
        case SDKOpenFunction::ShowShare: return AppUserManager::IsShowShare_Override();
        case SDKOpenFunction::ShowLogin: return AppUserManager::ShowLogin_Override();
        case SDKOpenFunction::ShowFeedback: return AppUserManager::IsShowFeedback();
        case SDKOpenFunction::GDPRUser: return AppUserManager::IsRequestLocationInEeaOrUnknownStatic();
        // Both entries share one answer, so they show and hide together, although RunAction opens
        // a different page for each.
        case SDKOpenFunction::ShowPolicy:
        case SDKOpenFunction::ShowUserProtocol: return SDKToolManager::IsShowPolicy();
        case SDKOpenFunction::ShowRealName: return SDKToolManager::IsShowRealNameRegistration();
        case SDKOpenFunction::ShowContactInfo: return SDKToolManager::IsShowContactInformation();
        case SDKOpenFunction::VideoIsReady: return ads && ads->isVideoReady();
        case SDKOpenFunction::ShowEvaluate: return AppUserManager::IsShowEvaluate();
        // Only type 0 turns this entry on; a type of 1, for example, gives false.
        case SDKOpenFunction::ShowGameBanHao: return SDKToolManager::GetGameBanHaoType() == 0;
        case SDKOpenFunction::isSupportIap: return IapManager::IsSupportPayStatic();
        case SDKOpenFunction::isNeedResotre: return IapManager::IsNeedResotreStatic();
        case SDKOpenFunction::ShowOppoGameCenter: return SDKToolManager::CanShowOppoGameCenterStatic();
        case SDKOpenFunction::DrawVideo: return ads && ads->GetDrawVideoButtonStatusStatic() == 1;
        default: return false;
        }
    }

    // Covers fewer functions than GetState: AdsVideo, for example, has a state but no action, so
    // running it reaches the default and does nothing.
    void RunAction(SDKOpenFunction function) override {
        switch (function) {
        case SDKOpenFunction::ShowLogin: AppUserManager::LoginComStatic(1); break;
        case SDKOpenFunction::ShowFeedback: AppUserManager::ShowFeedback(); break;
        case SDKOpenFunction::GDPRUser: AppUserManager::ShowGDPRDialogStatic(); break;
        case SDKOpenFunction::ShowPolicy: SDKToolManager::GotoPrivacyPolicyStatic(); break;
        case SDKOpenFunction::ShowUserProtocol: SDKToolManager::GotoTermsServiceStatic(); break;
        case SDKOpenFunction::ShowGameBanHao: SDKToolManager::ShowGameBanHao(); break;
        case SDKOpenFunction::isNeedResotre: IapManager::StartRestoreStatic(); break;
        case SDKOpenFunction::ShowOppoGameCenter: SDKToolManager::OpenOppoGameCenterStatic(); break;
        case SDKOpenFunction::DrawVideo:
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowDrawVideoStatic();
            break;
        default: break;
        }
    }

    void ReArmReporting() override {
        ReportManager::Instance()->InitReportManager();
        if (AdsManager* ads = AdsManager::Instance()) ads->IsOpenAdsRepory = false;
        if (AppUserManager* user = AppUserManager::Instance()) user->driveEvaluate = nullptr;
    }

    void ShowToast(const std::string& message) override { SDKToolManager::ShowToast(message); }
    void ShowExitDialog() override { SDKToolManager::ShowExitDialog(); }
    void NotifyScreenSizeChanged() override {
        if (AdsManager* ads = AdsManager::Instance()) ads->NotifyScreenSizeChanged();
    }
    void ReportOnlineConfigParams(const std::string& key, const std::string& result) override {
        if (ReportManager* report = ReportManager::Instance()) report->ReportOnlineConfigParams(key, result, "");
    }
};

} // namespace

// A second call replaces the object and the callbacks with equal ones. Managers has no fields, so
// no state is lost by that.
void LinkManagers() {
    HubManagers::Install(std::make_shared<Managers>());
    ModeStartListener::ModeStarted = [](const std::string& gameName) {
        if (AdsManager* ads = AdsManager::Instance()) ads->GameName = gameName;
    };
    RatingPages::ShowEvaluate = [] { AppUserManager::ShowEvaluate(); };
    RatingPages::ShowFeedback = [] { AppUserManager::ShowFeedback(); };
}

} // namespace Sdk
