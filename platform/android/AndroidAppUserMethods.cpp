// The app's account, sharing and compliance methods: plain answers come from the profile's facts
// by Java method name; the login calls answer the hub object later with the text of their fact:
//   "loginComStatic": the "loginCallback" answer; "serverLoginAppStatic": the
//   "serverLoginResultCallBack" answer (nothing when the fact is missing).
#include "platform/android/AndroidApp.h"

#include <nlohmann/json.hpp>

namespace platform::android {

void AndroidApp::DefineUserMethods() {
    const struct {
        const char* method;
        char result;
    } facts[] = {
        {"showLogin", 'Z'},
        {"isShowShare", 'Z'},
        {"getShareMode", 'I'},
        {"getShareUrl", 'S'},
        {"gameGetCurDynamicLinks", 'S'},
        {"gameServiceIsShowAchievements", 'Z'},
        {"loginServerStateStatic", 'I'},
        {"loginGetCurrentUserInfo", 'S'},
        {"serverLoginGetUserInfoStatic", 'S'},
        {"getUnderAgeLimitLevelStatic", 'I'},
        {"isRequestLocationInEeaOrUnknownStatic", 'Z'},
        {"isShowForeignPolicy", 'Z'},
        {"isShowFeedback", 'Z'},
        {"isShowEvaluate", 'Z'},
        {"getEvaluateMode", 'I'},
        {"getOrganicInstallStatic", 'I'},
    };
    for (const auto& fact : facts) DefineFact(GameActHelper, fact.method, fact.result);

    const struct {
        const char* method;
        const char* signature;
    } actions[] = {
        {"shareText", "SSS"},
        {"shareImage", "SSSS"},
        {"gameShareDynamicLinks", "S"},
        {"gameServiceUnlockAchievements", "ISI"},
        {"gameServiceShowAchievements", ""},
        {"loginAppServerStatic", ""},
        {"loginUploadUserDataStatic", "SS"},
        {"loginGetUserDataStatic", "S"},
        {"loginDismissDialog", ""},
        {"doAccountLoginOffStatic", ""},
        {"doAccountLoginOffSuccessStatic", ""},
        {"serverLoginShowUserCenterStatic", ""},
        {"serverLoginAppOtherTypeStatic", "I"},
        {"serverLoginSupportItemInfoStatic", ""},
        {"serverNoUiLoginAppStatic", "SSS"},
        {"serverLoginGetUnionCodeStatic", "SS"},
        {"serverLoginExitStatic", ""},
        {"serverLoginStateStatic", ""},
        {"setUserPropertyStatic", "SS"},
        {"checkNeedCertification", ""},
        {"showCertification", ""},
        {"showEligibleAgeAlertStatic", ""},
        {"showGDPRDialogStatic", ""},
        {"gotoPrivacyPolicyForeignStatic", ""},
        {"gotoTermsServiceForeignStatic", ""},
        {"showFeedback", ""},
        {"showUpdateDalogStatic", ""},
        {"showEvaluate", ""},
    };
    for (const auto& action : actions) DefineAction(GameActHelper, action.method, action.signature);
    DefineAction(ShareHelper, "shareApp", "ISSSAI");

    Define(GameActHelper, "loginComStatic", "I", [this](const std::vector<JavaValue>&) {
        if (const nlohmann::json* answer = m_profile.Fact("loginComStatic"))
            Send("loginCallback", answer->is_string() ? answer->get<std::string>() : answer->dump());
        return JavaValue{};
    });
    Define(GameActHelper, "serverLoginAppStatic", "", [this](const std::vector<JavaValue>&) {
        if (const nlohmann::json* answer = m_profile.Fact("serverLoginAppStatic"))
            Send("serverLoginResultCallBack", answer->is_string() ? answer->get<std::string>() : answer->dump());
        return JavaValue{};
    });
}

} // namespace platform::android
