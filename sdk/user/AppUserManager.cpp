// Sections: creation; plain platform operations; login and the server login; log-out and the
// server's token errors; sharing, links and achievements.
#include "sdk/user/AppUserManager.h"

#include "engine/app/Application.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataCipher.h"
#include "framework/data/ILoginProcedure.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/net/shared/LoginUserData.h"
#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/SdkJson.h"
#include "sdk/hub/Util.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Sdk {

using GameFramework::AccountType;
using GameFramework::CLog;
using GameFramework::ILoginProcedure;
using GameFramework::LogTAG;

namespace {

// Awake fills this and OnDestroy empties it; the static methods reach the component's own state
// through Instance().
engine::Ref<AppUserManager> g_instance;

// Subscribing and unsubscribing both use this constant, so the two calls cannot drift apart.
constexpr const char* kServerErrorMessage = "GF_HttpServerErrorCode";

// The whole text must be a decimal integer, otherwise the result is 0: "12" gives 12 and "-3"
// gives -3, while "12a", " 7", "+5", an empty text and a number too large for int give 0. Callers
// therefore cannot tell a real 0 from unreadable input.
int IntOf(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// The member `key` of `object` as text (numbers in decimal); empty when absent or of another kind.
std::string TextAt(const SdkJson::Json& object, const char* key) {
    // The check lets callers pass whatever the platform sent, including a null value or an array,
    // without testing it first.
    if (!object.is_object()) return {};
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Ids may arrive as a string or as a number, and both 42 and "42" come out as "42". Fractions,
    // booleans and nested values fall through to the empty text.
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

/// The user type of a server-login account entry (type × 10 + subType); empty when unknown.
std::string AccountTypeText(int key) {
    // A type of 2 with a subType of 1 makes key 21 and gives "2"; 5 with 0 makes 50 and gives "0",
    // which serverLoginResultCallBack treats as a guest. Missing fields count as 0, make key 0 and
    // give the empty text.
    static const std::map<int, const char*> kTypes{{21, "2"}, {22, "1"}, {23, "7"}, {27, "8"}, {28, "11"}, {50, "0"}};
    auto it = kTypes.find(key);
    return it == kTypes.end() ? std::string() : it->second;
}

} // namespace

// ---- Creation --------------------------------------------------------------------------------

AppUserManager* AppUserManager::Instance() { return g_instance.Get(); }

void AppUserManager::Awake() {
    // The instance is published first, so code reached from the remaining steps can already find
    // the component.
    g_instance = engine::Ref<AppUserManager>(this);
    LoadAntiAddiction();
    // Serves as a flag, not an id: it tells OnDestroy that there is a subscription to take back.
    m_errorListener = 1;
    // The handler captures `this`, so it must be unsubscribed before the component goes away.
    // OnDestroy passes the same pointer and name with an empty function, so the name has to stay
    // identical in both places.
    GameFramework::MsgDispatcher::AddEventListener(kServerErrorMessage, {this, "AppUserManager.HttpServerErrorCode",
                                                                         [this](const GameFramework::ObjectArray* args) {
                                                                             std::vector<std::string> texts;
                                                                             // A message without arguments becomes an empty list,
                                                                             // which HttpServerErrorCode ignores because it wants
                                                                             // at least two entries.
                                                                             if (args)
                                                                                 for (const auto& a : *args) texts.push_back(a.ToString());
                                                                             HttpServerErrorCode(texts);
                                                                         }});
}

void AppUserManager::OnDestroy() {
    if (m_errorListener) GameFramework::MsgDispatcher::RemoveEventListener(kServerErrorMessage, {this, "AppUserManager.HttpServerErrorCode", {}});
    m_errorListener = 0;
    // Clears the reference only if it still points to this component, so the end of an older one
    // does not unset a newer one that has replaced it.
    if (g_instance.Get() == this) g_instance = {};
}

bool AppUserManager::IsUseServer() {
    // Both conditions must hold. HttpServerErrorCode raises IsLoginInvalid, so a rejected login
    // turns this false although the account type has not changed.
    return static_cast<int>(ILoginProcedure::accountType) > 10 && !ILoginProcedure::IsLoginInvalid;
}

// ---- Plain platform operations ---------------------------------------------------------------

#define APP_USER_DEFINE_QUERY(Name, Java, Type)                                                                        \
    Type AppUserManager::Name() {                                                                                      \
        return SdkDispatch::Run<Type>([](ISDK& sdk) { return sdk.Name(); },                                            \
                                      [] { return AndroidBridge::Query<Type>(LogTAG::SDK, AndroidClass::GameActHelper(), Java); }); \
    }
// The action form returns nothing. The method name serves both as the member defined here and as
// the ISDK method called, so the two must be spelled alike, while the Java name is given
// separately.
#define APP_USER_DEFINE_ACTION(Name, Java)                                                                               \
    void AppUserManager::Name() {                                                                                        \
        SdkDispatch::Run<void>([](ISDK& sdk) { sdk.Name(); },                                                            \
                               [] { AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), Java); });          \
    }
// `#a1` turns the parameter's name into the label passed along with its value, so renaming a
// parameter in the call list also changes that label. The lambdas capture the arguments by
// reference and must therefore run before the method returns.
#define APP_USER_DEFINE_1(Name, Java, T1, a1)                                                                          \
    void AppUserManager::Name(T1 a1) {                                                                                 \
        SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.Name(a1); },                                                       \
                               [&] { AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), Java, {{#a1, a1}}); }); \
    }
// Follows the one-parameter form; the labelled pairs keep the order of the parameters.
#define APP_USER_DEFINE_2(Name, Java, T1, a1, T2, a2)                                                                     \
    void AppUserManager::Name(T1 a1, T2 a2) {                                                                             \
        SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.Name(a1, a2); }, [&] {                                                \
            AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), Java, {{#a1, a1}, {#a2, a2}});              \
        });                                                                                                               \
    }
// The argument order in the list entry is used for the ISDK call and for the Java call alike, so
// it has to suit both.
#define APP_USER_DEFINE_3(Name, Java, T1, a1, T2, a2, T3, a3)                                                             \
    void AppUserManager::Name(T1 a1, T2 a2, T3 a3) {                                                                      \
        SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.Name(a1, a2, a3); }, [&] {                                            \
            AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), Java, {{#a1, a1}, {#a2, a2}, {#a3, a3}});   \
        });                                                                                                               \
    }
// This is the largest form. A call with more parameters needs a new macro here and in the class
// declaration, or a body written by hand as ShareApp has.
#define APP_USER_DEFINE_4(Name, Java, T1, a1, T2, a2, T3, a3, T4, a4)                                                     \
    void AppUserManager::Name(T1 a1, T2 a2, T3 a3, T4 a4) {                                                               \
        SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.Name(a1, a2, a3, a4); }, [&] {                                        \
            AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), Java,                                       \
                                  {{#a1, a1}, {#a2, a2}, {#a3, a3}, {#a4, a4}});                                          \
        });                                                                                                               \
    }
// The class declaration expands the same lists, so one entry produces both the declaration and the
// definition. Adding an operation to a list also requires a method of that name and signature on
// ISDK.
APP_USER_QUERIES(APP_USER_DEFINE_QUERY)
APP_USER_ACTIONS(APP_USER_DEFINE_ACTION)
APP_USER_ACTIONS1(APP_USER_DEFINE_1)
APP_USER_ACTIONS2(APP_USER_DEFINE_2)
APP_USER_ACTIONS3(APP_USER_DEFINE_3)
APP_USER_ACTIONS4(APP_USER_DEFINE_4)
#undef APP_USER_DEFINE_QUERY
#undef APP_USER_DEFINE_ACTION
#undef APP_USER_DEFINE_1
#undef APP_USER_DEFINE_2
#undef APP_USER_DEFINE_3
#undef APP_USER_DEFINE_4

std::string AppUserManager::LoginGetCurrentUserInfo() {
    return SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.LoginGetCurrentUserInfo(); }, [] {
        // Calls Java directly instead of through AndroidBridge::Query. The log line below is built
        // from the method name and an empty argument list, so the returned text does not enter it.
        auto result = AndroidClass::GameActHelper()->CallWith<std::string>("loginGetCurrentUserInfo", {});
        AndroidBridge::Log(LogTAG::SDK, AndroidBridge::ActionLine("loginGetCurrentUserInfo", {}));
        return result;
    });
}

std::string AppUserManager::ServerLoginGetUserInfoStatic() {
    return SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.ServerLoginGetUserInfoStatic(); }, [] {
        // Handled like LoginGetCurrentUserInfo, with a log line that holds no result.
        // serverLoginResultCallBack parses the returned text.
        auto result = AndroidClass::GameActHelper()->CallWith<std::string>("serverLoginGetUserInfoStatic", {});
        AndroidBridge::Log(LogTAG::SDK, AndroidBridge::ActionLine("serverLoginGetUserInfoStatic", {}));
        return result;
    });
}

void AppUserManager::ServerNoUiLoginAppStatic(const std::string& atype, const std::string& openId, const std::string& unionPassword) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.ServerNoUiLoginAppStatic(atype, openId, unionPassword); }, [&] {
        // Java receives the three values by position, while the log line has its own labelled
        // list. Keep the two lists separate: building the log from the call's arguments would
        // write the password into it.
        AndroidClass::GameActHelper()->CallWith<void>("serverNoUiLoginAppStatic", {atype, openId, unionPassword});
        AndroidBridge::Log(LogTAG::SDK, AndroidBridge::ActionLine("serverNoUiLoginAppStatic", {{"atype", atype}, {"openId", openId}}));
    });
}

// ---- Login and the server login --------------------------------------------------------------

void AppUserManager::LoginComStatic_Override(std::int32_t inOrOut, LoginAnswer callBack) {
    // The receiver is stored before the login starts, so an answer that arrives during the call
    // still finds it. Without a component the login goes ahead and the receiver is dropped.
    if (AppUserManager* self = Instance()) self->LoginCallBack = std::move(callBack);
    LoginComStatic(inOrOut);
}

// The build setting is tested first, so a version-package build does not ask the platform at all.
bool AppUserManager::ShowLogin_Override() { return !GameFramework::AppSetting::IsVersionPackage && ShowLogin(); }

void AppUserManager::loginCallback(const std::string& data) {
    CLog::SDKLog("Login:收到登陆回调");
    const GameFramework::JsonDataPtr map = Util::DataParse(data);
    // Read as an answer without keys: code 0 and no user.
    if (!map) CLog::Warning("登录回调数据解析异常" + std::string(" 不是JSON对象"));
    // A code that is missing or not a whole number also reads as 0.
    const int code = IntOf(Util::GetText(map, "code"));
    const std::string userInfo = Util::GetText(map, "userInfo");
    if (!LoginProcedure) CLog::Warning("登录流程为null");
    else LoginProcedure->loginCallback(code, userInfo);
    // The receiver is taken out before it is called, so it can start another login and store a new
    // receiver without that one being erased afterwards. The explicit reset is needed because a
    // moved-from std::function has no guaranteed content. The login procedure hears the answer
    // first, the receiver second.
    const LoginAnswer answer = std::move(LoginCallBack);
    LoginCallBack = nullptr;
    if (answer) answer(code, userInfo);
}

void AppUserManager::serverLoginResultCallBack(const std::string& data) {
    CLog::SDKLog("Login:收到3.0登陆回调" + Util::LogSafe(data));
    const GameFramework::JsonDataPtr map = Util::DataParse(data);
    // Unlike loginCallback, an unreadable answer stops here and the login procedure is not told.
    if (!map) {
        CLog::Error("Login:3.0登陆回调不是JSON对象");
        return;
    }
    const int type = IntOf(Util::GetText(map, "type"));
    GameFramework::LoginUserData user;
    // The user is fetched only for type 1. Any other type reaches the procedure with a
    // LoginUserData that was not filled in.
    if (type == 1) {
        SdkJson::Json info;
        try {
            // The callback data supplies just the type; the account details come from this second
            // call to the platform.
            info = SdkJson::ParseObject(ServerLoginGetUserInfoStatic());
        } catch (const std::exception&) {
            // Not an object: read as an object without keys.
        }
        CLog::SDKLog("Login:解析SDK用户信息");
        const auto accounts = info.is_object() ? info.find("accountInfo") : info.end();
        // Without an account entry the error is logged but processing continues: the type is not
        // set, userId and deviceId are still read, and the procedure still gets its answer.
        if (!info.is_object() || accounts == info.end() || !accounts->is_array() || accounts->empty()) {
            CLog::Error("Login:登录异常，SDK返回的accountInfo账号信息为空");
        } else {
            // The first entry alone decides the user type; further accounts are not looked at.
            const SdkJson::Json& entry = accounts->front();
            user.type = AccountTypeText(IntOf(TextAt(entry, "type")) * 10 + IntOf(TextAt(entry, "subType")));
        }
        user.userId = TextAt(info, "userId");
        if (info.is_object())
            if (auto userInfo = info.find("userInfo"); userInfo != info.end()) user.deviceId = TextAt(*userInfo, "deviceId");
        // deviceId must be read before this step, because it replaces a guest's userId. If the
        // platform sent no deviceId, the guest's userId becomes empty too, whatever was read
        // above.
        if (user.type == "0") {
            CLog::SDKLog("Login:当前账号是游客，设备ID作为userid");
            user.userId = user.deviceId;
        }
        CLog::SDKLog("Login:登录用户信息 type[" + user.type + "]  userId[" + user.userId + "]  deviceId[" + user.deviceId + "]");
    }
    if (LoginProcedure) LoginProcedure->loginCallback3p0(type, user);
}

// ---- Log-out and the server's token errors ---------------------------------------------------

void AppUserManager::serverLoginStateExitCallBack(const std::string&) {
    CLog::FrameworkLog("收到登出回调：serverLoginStateExitCallBack");
    // The data is cleared before the quit request, so the next start does not find the old login.
    ClearLocalData();
    engine::Application::Quit();
}

void AppUserManager::serverLoginUserOverCallBack(const std::string&) {
    CLog::FrameworkLog("收到注销回调：serverLoginUserOverCallBack");
    // The loop runs over a copy, so a listener may subscribe or unsubscribe while it is being
    // called. A listener removed during the round is still called in it, and one added waits for
    // the next cancellation. The calls follow the ids, which is the order of subscription.
    const auto listeners = m_loginOutUserOver;
    for (const auto& [id, listener] : listeners) listener();
    if (LoginProcedure) LoginProcedure->SdkLinginOutCallBack();
    // Clearing comes last, so the listeners and the login procedure can still read the local data
    // while they react. Unlike the log-out above, the app keeps running.
    ClearLocalData();
}

void AppUserManager::ClearLocalData() {
    // The owned goods belong to the device's purchases, not to the account: they survive.
    const std::vector<Commodity> goods = Util::ReadCommodityInfo();
    // The goods must already be in memory at this point and be written back afterwards; in any
    // other order they would be lost with the rest. An empty list is not written back.
    GameFramework::DataCipher::ClearLocalData();
    if (!goods.empty()) Util::SaveCommodityInfo(goods);
}

int AppUserManager::AddLoginOutUserOver(std::function<void()> listener) {
    // Ids count up from 1 and are not reused after a removal, so an outdated id cannot remove
    // someone else's listener.
    const int id = m_nextListener++;
    m_loginOutUserOver.emplace(id, std::move(listener));
    return id;
}

// An unknown or already removed id has no effect.
void AppUserManager::RemoveLoginOutUserOver(int id) { m_loginOutUserOver.erase(id); }

void AppUserManager::HttpServerErrorCode(const std::vector<std::string>& args) {
    // Two arguments are required, although only the first, the code, is read here.
    if (args.size() < 2) return;
    const int code = IntOf(args[0]);
    // Other server errors leave the login alone. A code that is not a number becomes 0 and is
    // dropped here as well.
    if (code != 1004 && code != 1006 && code != 1019) return;
    // The flag is set before the procedure is told, so IsUseServer() already answers false inside
    // its handlers. It is set even when there is no procedure.
    ILoginProcedure::IsLoginInvalid = true;
    if (LoginProcedure) {
        // Both overloads are called, the plain one first, so a procedure that implements the two
        // must expect both for a single error.
        LoginProcedure->LoginInvalid();
        LoginProcedure->LoginInvalid(code);
    }
}

// ---- Sharing, links and achievements ---------------------------------------------------------

bool AppUserManager::IsShowShare_Override() { return !GameFramework::AppSetting::IsVersionPackage && IsShowShare(); }

void AppUserManager::ShareApp(std::int32_t Sharetype, const std::string& title, const std::string& content, const std::string& imgFile,
                              const std::vector<std::string>& Args, std::int32_t count) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.ShareApp(Sharetype, title, content, imgFile, Args, count); }, [&] {
        // Sharing goes through ShareHelper, not the GameActHelper that the other Java calls here
        // use.
        AndroidBridge::Action(LogTAG::SDK, AndroidClass::ShareHelper(), "shareApp",
                              {{"Sharetype", Sharetype}, {"title", title}, {"content", content}, {"imgFile", imgFile}, {"Args", Args}, {"count", count}});
    });
}

// The second parameter has no name because the link comes from GetShareUrl(), so the caller's Url
// has no effect. Title and link are joined without a separator: "Play " and "L" give "Play L",
// which is sent as both of the first two arguments.
void AppUserManager::ShowShare(const std::string& DefaultTitle, const std::string&) {
    std::string title = AppInfoManager::GetOnlineConfigParams("EnShare");
    if (title.empty()) title = DefaultTitle;
    const std::string link = GetShareUrl();
    ShareText(title + link, title + link, link);
}

void AppUserManager::FirebaseDynamicLinks(const std::string& Title, const std::string& DefaulContent, const std::string& urlparam) {
    // Building the object with the JSON library escapes quotes and line breaks in the texts. The
    // strings must be valid UTF-8, because dump() throws on anything else.
    GameShareDynamicLinks(nlohmann::json{{"title", Title}, {"content", DefaulContent}, {"urlparam", urlparam}}.dump());
}

// Expects finished JSON text and passes it on unparsed; FirebaseDynamicLinks is the caller here
// that builds it from separate fields.
void AppUserManager::GameShareDynamicLinks(const std::string& aJson) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.GameShareDynamicLinks(aJson); }, [&] {
        AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "gameShareDynamicLinks", {{"aJson", aJson}});
        CLog::SDKLog("调用代理层gameShareDynamicLinks:aJson[" + aJson + "]");
    });
}

// The result is logged on the Java path; an answer from the ISDK is returned without this line.
std::string AppUserManager::GameGetCurDynamicLinks() {
    return SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.GameGetCurDynamicLinks(); }, [] {
        auto result = AndroidBridge::Query<std::string>(LogTAG::SDK, AndroidClass::GameActHelper(), "gameGetCurDynamicLinks");
        CLog::SDKLog("调用代理层gameGetCurDynamicLinks: 结果为:[" + result + "]");
        return result;
    });
}

void AppUserManager::GameServiceUnlockAchievements(std::int32_t atype, const std::string& achievementId, std::int32_t increment) {
    // The reference captures include achievementId, which belongs to the caller, so the lambdas
    // must not be kept beyond this call.
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.GameServiceUnlockAchievements(atype, achievementId, increment); }, [&] {
        AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "gameServiceUnlockAchievements",
                              {{"atype", atype}, {"achievementId", achievementId}, {"increment", increment}});
        CLog::SDKLog("调用代理层gameServiceUnlockAchievements:atype[" + std::to_string(atype) + "]achievementId[" + achievementId +
                     "]increment[" + std::to_string(increment) + "]");
    });
}

void AppUserManager::GameServiceShowAchievements() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.GameServiceShowAchievements(); }, [] {
        AndroidBridge::Action(LogTAG::SDK, AndroidClass::GameActHelper(), "gameServiceShowAchievements");
        CLog::SDKLog("调用代理层gameServiceShowAchievements:");
    });
}

bool AppUserManager::GameServiceIsShowAchievements() {
    return SdkDispatch::Run<bool>([](ISDK& sdk) { return sdk.GameServiceIsShowAchievements(); }, [] {
        const bool result = AndroidBridge::Query<bool>(LogTAG::SDK, AndroidClass::GameActHelper(), "gameServiceIsShowAchievements");
        // The text is chosen by hand because std::to_string would print a bool as 1 or 0.
        CLog::SDKLog(std::string("调用代理层gameServiceIsShowAchievements: 结果为:[") + (result ? "True" : "False") + "]");
        return result;
    });
}

// Answers with the more-games setting of AppInfoManager; there is no separate platform call for
// the collection.
bool AppUserManager::IsShowGameCollection() { return AppInfoManager::ShowMoreGameStatic(); }

void AppUserManager::SetFirebaseUserPropertyStatic(const std::string& key, const std::string& value) {
    // Does by hand what SdkDispatch::Run does elsewhere, because there is no Java counterpart to
    // fall back on: without a native ISDK the property is silently dropped.
    if (SdkDispatch::IsIgnoreSDK()) return;
    if (ISDK* sdk = SdkDispatch::NativeSdk()) sdk->SetFirebaseUserPropertyStatic(key, value);
}

} // namespace Sdk
