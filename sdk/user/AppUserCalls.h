#pragma once

#include <cstdint>
#include <string>

// The account, sharing and compliance operations that only pass through, one list per arity so
// the other-platform interface and the account manager stay in step. All are static methods of
// the game activity helper. Operations that log more, hide a value from the call log or add
// logic are written out by hand.

/// Queries without arguments: operation, Java method, result type.
#define APP_USER_QUERIES(X)                                                          \
    X(ShowLogin, "showLogin", bool)                                                  \
    X(IsShowShare, "isShowShare", bool)                                              \
    X(GetShareMode, "getShareMode", std::int32_t)                                    \
    X(GetShareUrl, "getShareUrl", std::string)                                       \
    X(LoginServerStateStatic, "loginServerStateStatic", std::int32_t)                \
    X(IsShowFeedback, "isShowFeedback", bool)                                        \
    X(IsRequestLocationInEeaOrUnknownStatic, "isRequestLocationInEeaOrUnknownStatic", bool) \
    X(IsShowEvaluate, "isShowEvaluate", bool)                                        \
    X(GetEvaluateMode, "getEvaluateMode", std::int32_t)                              \
    X(GetUnderAgeLimitLevelStatic, "getUnderAgeLimitLevelStatic", std::int32_t)      \
    X(IsShowForeignPolicy, "isShowForeignPolicy", bool)

/// Actions without arguments: operation, Java method.
#define APP_USER_ACTIONS(X)                                                   \
    X(LoginAppServerStatic, "loginAppServerStatic")                           \
    X(LoginDismissDialog, "loginDismissDialog")                               \
    X(DoAccountLoginOffStatic, "doAccountLoginOffStatic")                     \
    X(DoAccountLoginOffSuccessStatic, "doAccountLoginOffSuccessStatic")       \
    X(ServerLoginShowUserCenterStatic, "serverLoginShowUserCenterStatic")     \
    X(ServerLoginAppStatic, "serverLoginAppStatic")                           \
    X(ServerLoginSupportItemInfoStatic, "serverLoginSupportItemInfoStatic")   \
    X(ServerLoginExitStatic, "serverLoginExitStatic")                         \
    X(ServerLoginStateStatic, "serverLoginStateStatic")                       \
    X(CheckNeedCertification, "checkNeedCertification")                       \
    X(ShowCertification, "showCertification")                                 \
    X(ShowEligibleAgeAlertStatic, "showEligibleAgeAlertStatic")               \
    X(ShowGDPRDialogStatic, "showGDPRDialogStatic")                           \
    X(GotoPrivacyPolicyForeignStatic, "gotoPrivacyPolicyForeignStatic")       \
    X(GotoTermsServiceForeignStatic, "gotoTermsServiceForeignStatic")         \
    X(ShowFeedback, "showFeedback")                                           \
    X(ShowUpdateDalogStatic, "showUpdateDalogStatic")                         \
    X(ShowEvaluate, "showEvaluate")

/// Actions with arguments: operation, Java method, then type and name of each argument.
#define APP_USER_ACTIONS1(X)                                                          \
    X(LoginComStatic, "loginComStatic", std::int32_t, inOrOut)                        \
    X(LoginGetUserDataStatic, "loginGetUserDataStatic", const std::string&, keyInfo)  \
    X(ServerLoginAppOtherTypeStatic, "serverLoginAppOtherTypeStatic", std::int32_t, atype)
#define APP_USER_ACTIONS2(X)                                                                                        \
    X(LoginUploadUserDataStatic, "loginUploadUserDataStatic", const std::string&, keyInfo, const std::string&, valueInfo) \
    X(ServerLoginGetUnionCodeStatic, "serverLoginGetUnionCodeStatic", const std::string&, atype, const std::string&, enumber) \
    X(SetUserPropertyStatic, "setUserPropertyStatic", const std::string&, ekey, const std::string&, evalue)
#define APP_USER_ACTIONS3(X) \
    X(ShareText, "shareText", const std::string&, title, const std::string&, content, const std::string&, url)
#define APP_USER_ACTIONS4(X)                                                                                       \
    X(ShareImage, "shareImage", const std::string&, title, const std::string&, content, const std::string&, url, \
      const std::string&, imgFile)
