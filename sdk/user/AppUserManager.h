#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/user/AppUserCalls.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {
class ILoginProcedure;
}

namespace Sdk {

class IAntiAddiction;
class IDriveEvaluateProcedure;

/// The player's account on the platform: login and its answers, the server-login result, log-out
/// and account cancellation, whether the account server is used, sharing and achievements; and
/// the compliance dialogs (minors' notice, certification, consent, feedback, update) with the
/// rules for the store-rating prompt. A component of the hub object; every platform operation
/// dispatches (switched off: no call and the empty answer; native mini-game mode with an ISDK:
/// the ISDK; else Java). Main thread.
class AppUserManager : public engine::Behaviour {
    ENGINE_TYPE("Sdk.AppUserManager")

public:
    using LoginAnswer = std::function<void(int code, const std::string& userInfo)>;

    /// The component, or null before the hub's start-up added it.
    static AppUserManager* Instance();

    // State
    /// The game's login procedure; nothing in this system sets one.
    std::shared_ptr<GameFramework::ILoginProcedure> LoginProcedure;
    /// One-shot receiver of the next platform login answer.
    LoginAnswer LoginCallBack;
    /// App running time (GetDurationTimeStatic's unit) before the rating dialog may first show.
    float FirstEvaluateTimes = 0.0f;
    /// The rewarded-rating procedure, if the game set one.
    std::shared_ptr<IDriveEvaluateProcedure> driveEvaluate;
    /// The minors' notice view on the notice object; null when the template is missing.
    IAntiAddiction* antiAddiction = nullptr;

    /// True while the login type uses the account server and the server still accepts the login.
    static bool IsUseServer();

    // Plain platform operations
#define APP_USER_DECLARE_QUERY(Name, Java, Type) static Type Name();
#define APP_USER_DECLARE_ACTION(Name, Java) static void Name();
#define APP_USER_DECLARE_1(Name, Java, T1, a1) static void Name(T1 a1);
#define APP_USER_DECLARE_2(Name, Java, T1, a1, T2, a2) static void Name(T1 a1, T2 a2);
#define APP_USER_DECLARE_3(Name, Java, T1, a1, T2, a2, T3, a3) static void Name(T1 a1, T2 a2, T3 a3);
#define APP_USER_DECLARE_4(Name, Java, T1, a1, T2, a2, T3, a3, T4, a4) static void Name(T1 a1, T2 a2, T3 a3, T4 a4);
    APP_USER_QUERIES(APP_USER_DECLARE_QUERY)
    APP_USER_ACTIONS(APP_USER_DECLARE_ACTION)
    APP_USER_ACTIONS1(APP_USER_DECLARE_1)
    APP_USER_ACTIONS2(APP_USER_DECLARE_2)
    APP_USER_ACTIONS3(APP_USER_DECLARE_3)
    APP_USER_ACTIONS4(APP_USER_DECLARE_4)
#undef APP_USER_DECLARE_QUERY
#undef APP_USER_DECLARE_ACTION
#undef APP_USER_DECLARE_1
#undef APP_USER_DECLARE_2
#undef APP_USER_DECLARE_3
#undef APP_USER_DECLARE_4

    // Login
    static void Login(std::int32_t inOrOut) { LoginComStatic(inOrOut); }
    /// Keeps `callBack` for the next login answer (replacing a pending one), then logs in.
    static void LoginComStatic_Override(std::int32_t inOrOut, LoginAnswer callBack);
    /// False in the version-package build.
    static bool ShowLogin_Override();
    /// The platform's current user text; left out of the call log.
    static std::string LoginGetCurrentUserInfo();
    /// The platform's server-login user text; left out of the call log.
    static std::string ServerLoginGetUserInfoStatic();
    /// The password is left out of the call log.
    static void ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword);

    // Sharing, links and achievements
    static bool IsShowShare_Override();
    static void ShareApp(std::int32_t Sharetype, const std::string& title, const std::string& content, const std::string& imgFile,
                         const std::vector<std::string>& Args, std::int32_t count);
    static void ShowShareApp(std::int32_t ShareType, const std::string& Title, const std::string& DefaulContent) {
        ShareApp(ShareType, Title, DefaulContent, "", {}, 0);
    }
    static void ShowShareApp(std::int32_t ShareType, const std::string& Title, const std::string& DefaulContent,
                             const std::vector<std::string>& Args) {
        ShareApp(ShareType, Title, DefaulContent, "", Args, 0);
    }
    static void ShowShareApp(std::int32_t ShareType, const std::string& Title, const std::string& DefaulContent,
                             const std::string& ShareImg, const std::vector<std::string>& Args) {
        ShareApp(ShareType, Title, DefaulContent, ShareImg, Args, 0);
    }
    static void WXShareAppMessage(const std::string& title, const std::string& imgURL) { ShareApp(0, title, "", imgURL, {}, 0); }
    /// Shares the online parameter "EnShare" (else DefaultTitle) followed by the share link.
    static void ShowShare(const std::string& DefaultTitle, const std::string& Url);
    static void FirebaseDynamicLinks(const std::string& Title, const std::string& DefaulContent, const std::string& urlparam);
    static void GameShareDynamicLinks(const std::string& aJson);
    static std::string GameGetCurDynamicLinks();
    static std::string FirebaseGetDynamicLinks() { return GameGetCurDynamicLinks(); }
    static void GameServiceUnlockAchievements(std::int32_t atype, const std::string& achievementId, std::int32_t increment);
    static void GameServiceShowAchievements();
    static bool GameServiceIsShowAchievements();
    static bool IsShowGameCollection();
    /// Only to the other platform in native mini-game mode.
    static void SetFirebaseUserPropertyStatic(const std::string& key, const std::string& value);

    // Account events
    /// Subscribes to the account's cancellation; answers the id to unsubscribe with.
    int AddLoginOutUserOver(std::function<void()> listener);
    void RemoveLoginOutUserOver(int id);

    // Compliance
    void ShowAntiAddiction(bool IsTop, float OffsetY, const std::string& ContentCorlor, const std::string& txtContent);
    void CloseAntiAddiction();
    static std::int32_t GetOrganicInstallStatic();

    // Rating prompt
    void SetFirstEvaluateTimes(float tiems) { FirstEvaluateTimes = tiems; }
    void SetDriveEvaluateProcedure(std::shared_ptr<IDriveEvaluateProcedure> DriveEvaluate) { driveEvaluate = std::move(DriveEvaluate); }
    void DriveEvaluateUserChoise(int StarNum);
    /// Whether the rating prompt may show now (seven gates); with "3.4"/"3.5" it may start the
    /// rewarded rating instead.
    bool IsCanShowEvaluate();
    /// Opens the rating dialog of `domainGroup` ("Evaluate" + group name) once the gates allow.
    bool ShowEvaluate_M(int domainGroup, std::function<void()> CloseBackCall);
    /// Opens the rating dialog (the ResourceCollection's template or the built-in one).
    bool ShowEvaluate_M(std::function<void()> CloseBackCall);
    /// Opens the rating dialog on `dialog`.
    bool ShowEvaluate_M(engine::GameObject* dialog, std::function<void()> CloseBackCall);

    // Platform answers on the hub object
    void loginCallback(const std::string& data);
    void serverLoginResultCallBack(const std::string& data);
    void serverLoginStateExitCallBack(const std::string& data);
    void serverLoginUserOverCallBack(const std::string& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The gates; `rewarded` tells whether the rewarded rating took the prompt.
    bool CanShowEvaluate(bool& rewarded);
    void LoadAntiAddiction();
    void HttpServerErrorCode(const std::vector<std::string>& args);
    void ClearLocalData();

    engine::GameObject* m_notice = nullptr;
    std::map<int, std::function<void()>> m_loginOutUserOver;
    int m_nextListener = 1;
    int m_errorListener = 0;
};

} // namespace Sdk
