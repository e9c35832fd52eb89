/*
 * Answers the app's requests for platform tools. Toasts, the exit dialog, running time and
 * notifications go through SdkDispatch::Run, which is given one callable for an ISDK and one for
 * SDKToolAndroid. Sound calls go to m_soundPool, owned by the single instance, so preloading,
 * playing and stopping share one pool; IsIgnoreSDK turns them into no-ops. Several other queries
 * return fixed answers.
 */
#include "sdk/SDKToolManager.h"

#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "engine/log/Debug.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/tools/SDKToolAndroid.h"

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

SDKToolManager* SDKToolManager::Instance() {
    static SDKToolManager instance;
    return &instance;
}

void SDKToolManager::AppGameStart_Override() {
    if (AppSetting::IsIgnoreSDK) return;
    CLog::SDKLog("AppGameStart_Override");
}

// No platform side answers yet, so logging is never allowed by it.
bool SDKToolManager::IsSupportLogStatic() { return false; }

void SDKToolManager::PhoneShake(int milliseconds, int level) {
    GameFramework::CLog::ReportLog("PhoneShake " + std::to_string(milliseconds) + " " + std::to_string(level));
}

void SDKToolManager::ShowToast(const std::string& message) {
    // The switch guards only the log line; the dispatch below is reached either way.
    if (!AppSetting::IsIgnoreSDK) CLog::SDKLog("ShowToast " + message);
    // The callables hold `message` by reference, so they must not be kept for use after this call.
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.ShowToast(message); }, [&] { SDKToolAndroid::ShowToast(message); });
}

engine::Task<bool> SDKToolManager::IsCanShowGM() {
    if (IsDebugVer) co_return true;
    const std::string param = AppInfoManager::GetOnlineConfigParams("gm_tool_param");
    // An absent parameter shuts the gate without the log line that a present one produces.
    if (param.empty()) co_return false;
    int value = 0;
    try {
        // stoi reads leading digits and ignores the rest, so "1x" gives 1 and opens the gate.
        // "abc" and a number too large for int both throw, and the handler turns them into 0,
        // which keeps it shut.
        value = std::stoi(param);
    } catch (...) {
        value = 0;
    }
    engine::Debug::Log("GM在线参数值为" + std::to_string(value));
    if (value != 1) co_return false;
    // Reached only through the online parameter; a debug build returned at the top without a
    // toast.
    ShowToast("警告！，GM在线参数为1");
    co_return true;
}

void SDKToolManager::ShowExitDialog() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.ShowExitDialog(); }, [] { SDKToolAndroid::ShowExitDialog(); });
}

int SDKToolManager::GetDurationTimeStatic() {
    return SdkDispatch::Run<int>([](ISDK& sdk) { return sdk.GetDurationTimeStatic(); }, [] { return SDKToolAndroid::GetDurationTimeStatic(); });
}

// Creation and clearing both end in the static functions below, which hold the dispatch; the
// structured data becomes JSON here because the platform call takes only text.
void SDKToolManager::CreateNotify(const NotifyData& notifyData) { GameShowDelayNotify(notifyData.ToJson()); }

void SDKToolManager::ClearNotify(const std::string& NotifyId) { GameClearLocalNotify(NotifyId); }

void SDKToolManager::GameShowDelayNotify(const std::string& jsonStr) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.GameShowDelayNotify(jsonStr); }, [&] { SDKToolAndroid::GameShowDelayNotify(jsonStr); });
}

void SDKToolManager::GameClearLocalNotify(const std::string& notifyId) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.GameClearLocalNotify(notifyId); }, [&] { SDKToolAndroid::GameClearLocalNotify(notifyId); });
}

bool SDKToolManager::IsGameHomeOwnEngine() const { return false; }

int SDKToolManager::GetDaysByFirstLaunch() const { return 0; }

bool SDKToolManager::IsGameInfoLoaded() const { return true; }

GameFramework::GPAssetPackType SDKToolManager::GetGameAssetType(const std::string& /*gameName*/) const {
    return GameFramework::GPAssetPackType::Disable;
}

std::string SDKToolManager::GetGoogleAssetPath(const std::string& /*gameName*/) const { return {}; }

// No platform side answers the server clock yet; with the SDK layer off it answers 0 as well.
std::int64_t SDKToolManager::GetServerTimeByServerTimeZone() const { return 0; }

std::int64_t SDKToolManager::GetServerTimeStaticZeroZone() const { return 0; }

std::string SDKToolManager::GetGameNewCDNDomainByTeam(GameFramework::TeamType team) const {
    // Also the folder for a team value that matches no case.
    const char* folder = "Team3";
    switch (team) {
    case GameFramework::TeamType::Team3: folder = "Team3"; break;
    case GameFramework::TeamType::Team4: folder = "Team4"; break;
    case GameFramework::TeamType::Team5: folder = "Team5"; break;
    }
    // With NewCDNDomain "D", Team4, a release version, game "G" and platform "P" this gives
    // "D/Team4/Release/G/P". The separators are added here, so a domain ending in "/" would double
    // the first one.
    const std::string url = NewCDNDomain + "/" + folder + "/" + (GameFramework::GlobalData::IsReleaseVersion() ? "Release" : "Test") +
                            "/" + AppSetting::GetMineGameName() + "/" + AppSetting::PlatformName;
    CLog::SDKLog("GetGameNewCDNDomainByTeam " + url);
    return url;
}

void SDKToolManager::PreloadEffect(const std::string& paths) {
    if (AppSetting::IsIgnoreSDK) return;
    CLog::SDKLog("PreloadEffect " + paths);
    m_soundPool.Preload(paths);
}

int SDKToolManager::PlayEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Returns before the pool is touched, so 0 here means that nothing was started.
    if (AppSetting::IsIgnoreSDK) return 0;
    return m_soundPool.Play(path, loop, pitch, pan, gain);
}

void SDKToolManager::StopEffect(int soundId) {
    // The switch is read at each call, so once it is on, sounds started earlier are no longer
    // stopped from here.
    if (AppSetting::IsIgnoreSDK) return;
    m_soundPool.Stop(soundId);
}

void SDKToolManager::SetEffectsVolume(float volume) {
    if (AppSetting::IsIgnoreSDK) return;
    m_soundPool.SetVolume(volume);
}

void SDKToolManager::End() {
    if (AppSetting::IsIgnoreSDK) return;
    m_soundPool.End();
}

} // namespace Sdk
