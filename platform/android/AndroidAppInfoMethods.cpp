// The app's device, app and online-parameter methods.
#include "platform/android/AndroidApp.h"

#include "engine/app/Application.h"

namespace platform::android {

// Registers the calls that tell the game about the device, the app and its online parameters. Most
// are read from the profile's facts by method name, with a letter giving the result type. The
// three identity calls fall back to the engine's own values, and the online parameters come from
// their own part of the profile. A setter writes the fact its getter reads, and the online country
// code is answered by a message to the hub object.
void AndroidApp::DefineAppInfoMethods() {
    const struct {
        const char* method;
        char result;
    } facts[] = {
        {"getPackageName", 'S'},       {"getVersionName", 'S'},         {"getInstallVersion", 'S'},
        {"isInstallVersion", 'Z'},     {"getAppChannel", 'S'},          {"getAppChannelId", 'I'},
        {"isFirstStartVer", 'Z'},      {"getStartNum", 'I'},            {"getFirstInstallTime", 'J'},
        {"getScreenWidth", 'I'},       {"getScreenHeight", 'I'},        {"getSystemLanguage", 'I'},
        {"getDeviceId", 'S'},          {"getUUID", 'S'},                {"isWifi", 'Z'},
        {"getOsCountryCode", 'S'},     {"getPublishCountryCode", 'I'},  {"getPhoneInfo", 'S'},
        {"getLocalMacAddress", 'S'},   {"getAndroidId", 'S'},           {"getIMEI", 'S'},
        {"getIMSI", 'S'},              {"getAppBuildTime", 'J'},        {"getSDAvailableSizeStatic", 'I'},
        {"getDesignModeStatic", 'I'},  {"showMoreGameStatic", 'Z'},     {"getDeviceLocalStatic", 'I'},
        {"getLocaleLanguageCode", 'I'}, {"getAppLastLaunchTimeStatic", 'J'}, {"showPrivacyRecallStatic", 'Z'},
        {"getLocaleCountryCode", 'I'}, {"getChannelInfoStatic", 'S'},
    };
    for (const auto& fact : facts) DefineFact(GameActHelper, fact.method, fact.result);
    // The app's own identity unless the profile names another.
    const struct {
        const char* method;
        std::string (*fallback)();
    } identity[] = {{"getPackageName", [] { return engine::Application::Identifier(); }},
                    {"getVersionName", [] { return engine::Application::Version(); }},
                    {"getInstallVersion", [] { return engine::Application::Version(); }}};
    // `entry` is captured by copy because the table is a local that is gone when the game calls.
    for (const auto& entry : identity)
        Define(GameActHelper, entry.method, "", [this, entry](const std::vector<JavaValue>&) -> JavaValue {
            // The profile is asked on each call, so a fact set while the game runs takes over from
            // the engine's value at once.
            if (m_profile.Fact(entry.method)) return FactValue(entry.method, 'S');
            return entry.fallback();
        });
    DefineFact(UserAppHelper, "getUmengAppKey", 'S');

    for (const char* action : {"showPreferences", "jumpToAppSetting", "openPrivacyRecallActStatic", "jumpToPermissionSettingStatic"})
        DefineAction(GameActHelper, action, "");
    DefineAction(GameActHelper, "setGameId", "I");
    Define(GameActHelper, "setAppChannelId", "I", [this](const std::vector<JavaValue>& args) {
        // Stored under the getter's name, so the next `getAppChannelId` returns what was set here.
        m_profile.SetFact("getAppChannelId", std::get<std::int32_t>(args[0]));
        return JavaValue{};
    });

    // Online parameters: a key the platform has no value for answers the empty text.
    auto onlineParam = [this](const std::vector<JavaValue>& args) -> JavaValue {
        return m_profile.OnlineParam(std::get<std::string>(args[0])).value_or(std::string());
    };
    // One handler serves both names, so the lookup by app version gives the same value as the
    // plain one.
    Define(BaseActivityHelper, "getOnlineConfigParams", "S", onlineParam);
    Define(BaseActivityHelper, "getOnlineConfigParamsByAppVer", "S", onlineParam);
    Define(GameActHelper, "getAllOnlineConfigParamsStatic", "", [this](const std::vector<JavaValue>&) -> JavaValue {
        return m_profile.AllOnlineParams();
    });
    Define(GameActHelper, "getOnlineOsCountryCode", "", [this](const std::vector<JavaValue>&) {
        // The text is built now; a country code changed in the profile before delivery does not
        // reach this answer.
        Send("OnlineIsoCountryCodeCallback", nlohmann::json{{"result", m_profile.OnlineCountryCode()}}.dump());
        return JavaValue{};
    });
}

} // namespace platform::android
