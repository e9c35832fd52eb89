/*
 * Gives the game one place to ask for app, device and channel information on either platform. A
 * call goes through SdkDispatch to the ISDK object or to AppInfoAndroid, and some methods then add
 * logging, reporting, parsing or a fallback. The country code is the one answer that arrives
 * later, through a callback held by the manager. Channel details are fetched once and kept.
 */
#include "sdk/hub/AppInfoManager.h"

#include "framework/data/AppSetting.h"
#include "framework/data/NumberText.h"
#include "framework/kernel/CLog.h"
#include "sdk/hub/AppInfoAndroid.h"
#include "sdk/hub/HubManagers.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/Util.h"

#include <array>
#include <exception>

namespace Sdk {

using GameFramework::CLog;

namespace {
engine::Ref<AppInfoManager> g_instance;
}

AppInfoManager* AppInfoManager::Instance() { return g_instance.Get(); }

// The manager that woke last becomes the instance, replacing an earlier one.
void AppInfoManager::Awake() { g_instance = engine::Ref<AppInfoManager>(this); }

void AppInfoManager::OnDestroy() {
    // Clears the instance only if it is still this object, so destroying an older manager does not
    // unregister a newer one.
    if (g_instance.Get() == this) g_instance = {};
}

// ---- Plain dispatched operations -------------------------------------------------------------

#define SDK_MANAGER_QUERY(Name, Java, Type, Role)                                                             \
    Type AppInfoManager::Name() {                                                                             \
        return SdkDispatch::Run<Type>([](ISDK& sdk) { return sdk.Name(); }, [] { return AppInfoAndroid::Name(); }); \
    }
// The Java name is not used at this level; it matters only to the expansion in AppInfoAndroid.
#define SDK_MANAGER_ACTION(Name, Java)                                                                  \
    void AppInfoManager::Name() {                                                                       \
        SdkDispatch::Run<void>([](ISDK& sdk) { sdk.Name(); }, [] { AppInfoAndroid::Name(); });          \
    }
// These are the same lists that AppInfoAndroid expands, so a new row also needs a method of the
// same name and type on ISDK.
SDK_APPINFO_QUERIES(SDK_MANAGER_QUERY)
SDK_APPINFO_ACTIONS(SDK_MANAGER_ACTION)
#undef SDK_MANAGER_QUERY
#undef SDK_MANAGER_ACTION

std::string AppInfoManager::GetAndroidId() {
    auto id = SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.GetAndroidId(); }, [] { return AppInfoAndroid::GetAndroidId(); });
    // On Android this comes in addition to the bridge's own log line for the same call.
    CLog::SDKLog("调用代理层getAndroidId: 结果为:[" + id + "]");
    return id;
}

std::string AppInfoManager::GetIMEI() {
    auto id = SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.GetIMEI(); }, [] { return AppInfoAndroid::GetIMEI(); });
    CLog::SDKLog("调用代理层getIMEI: 结果为:[" + id + "]");
    return id;
}

std::string AppInfoManager::GetIMSI() {
    auto id = SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.GetIMSI(); }, [] { return AppInfoAndroid::GetIMSI(); });
    CLog::SDKLog("调用代理层getIMSI: 结果为:[" + id + "]");
    return id;
}

void AppInfoManager::SetAppChannelId(std::int32_t channelId) {
    SdkDispatch::Run<void>([channelId](ISDK& sdk) { sdk.SetAppChannelId(channelId); },
                           [channelId] { AppInfoAndroid::SetAppChannelId(channelId); });
}

std::string AppInfoManager::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return SdkDispatch::Run<std::string>([&](ISDK& sdk) { return sdk.GetOnlineConfigParamsByAppVer(param); },
                                         [&] { return AppInfoAndroid::GetOnlineConfigParamsByAppVer(param); });
}

// ---- Online parameters -----------------------------------------------------------------------

std::string AppInfoManager::GetOnlineConfigParams(const std::string& param) {
    std::string value = SdkDispatch::Run<std::string>([&](ISDK& sdk) { return sdk.GetOnlineConfigParams(param); },
                                                      [&] { return AppInfoAndroid::GetOnlineConfigParams(param); });
    // A failing report never hides the value.
    try {
        // Reports only whether the parameter had a value: "0" for an empty one, "1" otherwise. The
        // platform call stands outside the try block, so its exceptions still reach the caller.
        HubManagers::Get().ReportOnlineConfigParams(param, value.empty() ? "0" : "1");
    } catch (const std::exception&) {
        CLog::Error("上报在线参数异常[" + param + "]");
    }
    return value;
}

// ---- Game id ---------------------------------------------------------------------------------

void AppInfoManager::SetGameId(std::int32_t gameId) {
    // Both limits are valid: 3000 and 5000 pass quietly, while 2999 or 5001 is logged as an error
    // and shown as a toast.
    if (gameId < 3000 || gameId > 5000) {
        GameFramework::AppSetting::GameId = gameId;
        const std::string text = "GameID=[" + std::to_string(gameId) + "]错误";
        CLog::Error(text);
        HubManagers::Get().ShowToast(text);
    }
    SdkDispatch::Run<void>([gameId](ISDK& sdk) { sdk.SetGameId(gameId); }, [gameId] { AppInfoAndroid::SetGameId(gameId); });
}

// ---- Identity and tracking -------------------------------------------------------------------

std::string AppInfoManager::GetZelId() {
    CLog::SDKLog("获取设备ID：");
    return SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.GetZelId(); }, [] { return AppInfoAndroid::GetUmengAppKey(); });
}

std::string AppInfoManager::GetIDFA() {
    // The Android side makes no Java call and answers an empty string.
    auto value = SdkDispatch::Run<std::string>([](ISDK& sdk) { return sdk.GetIDFA(); }, [] { return std::string(); });
    CLog::SDKLog("调用代理层getIDFA: 结果为:[" + value + "]");
    return value;
}

std::int32_t AppInfoManager::GetATTrackStateStatic() {
    // On Android the state is always 0, without a Java call.
    auto value = SdkDispatch::Run<std::int32_t>([](ISDK& sdk) { return sdk.GetATTrackStateStatic(); }, [] { return std::int32_t{0}; });
    CLog::SDKLog("调用代理层getATTrackStateStatic: 结果为:[" + std::to_string(value) + "]");
    return value;
}

void AppInfoManager::ShowAllowedUserATTrackStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.ShowAllowedUserATTrackStatic(); }, [] {});
    CLog::SDKLog("调用代理层showAllowedUserATTrackStatic:");
}

// ---- Online country code ---------------------------------------------------------------------

void AppInfoManager::GetOnlineOsCountryCode_Override(std::function<void(const std::string&)> callback) {
    // Stored before the request goes out, so the answer finds it however soon it arrives. There is
    // one slot: a second request replaces the callback of the first.
    OsCountryCodeCallBack = std::move(callback);
    GetOnlineOsCountryCode();
}

// Receives the platform's answer to GetOnlineOsCountryCode. The stored callback is not cleared, so
// a further answer calls it again.
void AppInfoManager::OnlineIsoCountryCodeCallback(const std::string& data) {
    CLog::SDKLog("AppInfo:收到设备地区回调：" + Util::LogSafe(data));
    std::string code = Util::GetText(Util::DataParse(data), "result");
    if (code.empty()) {
        CLog::SDKLog("AppInfo:通过在线参数获取的设备地区为null，调用本地的：");
        // An answer without a result falls back to the device's local country code, so the
        // callback is still called with that instead of the blank.
        code = GetOsCountryCode();
    }
    if (OsCountryCodeCallBack) OsCountryCodeCallBack(code);
}

// ---- Channel ---------------------------------------------------------------------------------

std::pair<int, int> AppInfoManager::GetAppChannel_Override() {
    const std::string channel = GetAppChannel();
    if (channel.empty()) {
        CLog::SDKLog("AppInfo:APPChannel为空");
        return {0, 0};
    }
    // The order of this array defines the returned numbers, and the first key found wins, so new
    // keys belong at the end.
    const std::array<std::string_view, 6> keys{oppo, vivo, xiaomi, huawei, google, toutiao};
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (channel.find(keys[i]) != std::string::npos) return {static_cast<int>(i) + 1, GetAppChannelChild(channel, keys[i])};
    return {0, 0};
}

// Removes every occurrence of the key and reads what is left as a number: with key "ab", both
// "ab12" and "ab1ab2" leave "12" and give 12. A rest that does not parse gives 0.
int AppInfoManager::GetAppChannelChild(const std::string& channel, std::string_view key) {
    std::string rest;
    for (std::size_t pos = 0; pos < channel.size();) {
        // An empty key would match everywhere without moving pos and loop forever, hence the
        // check. Text joined by a removal is not searched again: "aabb" without "ab" leaves "ab".
        if (!key.empty() && channel.compare(pos, key.size(), key) == 0) {
            pos += key.size();
        } else {
            rest += channel[pos++];
        }
    }
    return GameFramework::NumberText::ParseInt32(rest).value_or(0);
}

// Asks the platform once and answers from channelInfo afterwards, so later changes on the platform
// side are not seen. The returned reference points into that member.
const ChannelInfo& AppInfoManager::GetChannelInfoStatic_Override() {
    if (channelInfo) return *channelInfo;
    auto map = Util::DataParse(GetChannelInfoStatic());
    channelInfo = ChannelInfo{Util::GetText(map, "chnlAzb"), Util::GetText(map, "chnlAb"), Util::GetText(map, "chnlFlag"),
                              Util::GetText(map, "chnlCountry")};
    return *channelInfo;
}

} // namespace Sdk
