// The tools component's services for other modules: the sound pool's calls, local notifications,
// server domains (test-domain mode, business and CDN domains) and asset packs ("/GADConfig").
#include "sdk/tools/SDKToolManager.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "framework/data/NumberText.h"
#include "framework/kernel/CLog.h"
#include "framework/startup/GameFrameWorkMono.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/DomainIsolationMgr.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/SdkJson.h"
#include "sdk/hub/Util.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/SDKToolAndroid.h"
#include "sdk/tools/SDKToolRun.h"

#include <exception>

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

// ---- Native sound-effect pool -----------------------------------------------------------------

std::int32_t SDKToolManager::PlayEffect(const std::string& path, bool isLoop) {
    // Commas inside the call's own parentheses don't split the macro's arguments, so the whole
    // call is pasted into both branches: sdk.PlayEffect(path, isLoop) and
    // SDKToolAndroid::PlayEffect(path, isLoop). Both sides therefore need an operation with this
    // exact name and argument list.
    return SDK_TOOL_RUN(std::int32_t, PlayEffect(path, isLoop));
}

// Chosen over the short form by argument count; pitch, pan and gain pass through unchecked, so any
// limits on them are up to the platform.
std::int32_t SDKToolManager::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain) {
    return SDK_TOOL_RUN(std::int32_t, PlayEffect(path, isLoop, pitch, pan, gain));
}

void SDKToolManager::StopEffect(std::int32_t soundId) { SDK_TOOL_RUN(void, StopEffect(soundId)); }

float SDKToolManager::GetEffectsVolume() {
    const float volume = SDK_TOOL_RUN(float, GetEffectsVolume());
    CLog::SDKLog("调用代理层getEffectsVolume: 结果为:[" + GameFramework::NumberText::FormatFloat(volume) + "]");
    return volume;
}

// ---- Local notifications ----------------------------------------------------------------------

void SDKToolManager::CreateNotify(const NotifyData& notifyData) { GameShowDelayNotify(notifyData.ToJson()); }

void SDKToolManager::ClearNotify(const std::string& NotifyId) { GameClearLocalNotify(NotifyId); }

// The start extras arrive as one text that is parsed once into a map. The result is filled by
// position, so the three keys must stay in the order in which NotifyParams takes its values.
NotifyParams SDKToolManager::GetNotifyParams() {
    const auto map = Util::DataParse(GetGlobeIntent());
    return {Util::GetText(map, "CM_TYPE"), Util::GetText(map, "CM_ACTION"), Util::GetText(map, "CM_DATAFIELD")};
}

std::int32_t SDKToolManager::IsAllowedUserNotificationStatic() {
    // The Java branch answers a fixed 0, so there the two _Override methods below create nothing.
    return SdkDispatch::Run<std::int32_t>([](ISDK& sdk) { return sdk.IsAllowedUserNotificationStatic(); }, [] { return 0; });
}

void SDKToolManager::ShowAllowedUserNotificationStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.ShowAllowedUserNotificationStatic(); }, [] {});
}

void SDKToolManager::CreateUserNotificationInfoStatic(const std::string& title, const std::string& content, const std::string& dateStr,
                                                      std::int32_t type) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.CreateUserNotificationInfoStatic(title, content, dateStr, type); }, [] {});
}

void SDKToolManager::CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.CreateBadgeNumberNotificationInfoStatic(dateStr); }, [] {});
}

void SDKToolManager::CancelUserNotificationInfoStatic() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.CancelUserNotificationInfoStatic(); }, [] {});
}

// Asks for the permission first and drops the notification without a log line when the answer is
// 0; a caller can't tell that from success. The method without _Override skips this question.
void SDKToolManager::CreateUserNotificationInfoStatic_Override(const std::string& title, const std::string& content,
                                                               const std::string& dateStr, std::int32_t type) {
    if (IsAllowedUserNotificationStatic() != 0) CreateUserNotificationInfoStatic(title, content, dateStr, type);
}

void SDKToolManager::CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr) {
    if (IsAllowedUserNotificationStatic() != 0) CreateBadgeNumberNotificationInfoStatic(dateStr);
}

void SDKToolManager::CheckAllowedUserNotification() {
    // Read once, so the logged value and the decision below come from the same answer. Where the
    // Java branch serves the call this is 0, and the request that follows runs an empty action.
    const std::int32_t allowed = IsAllowedUserNotificationStatic();
    CLog::SDKLog("检查APP是否拥有消息权限结果=" + std::to_string(allowed));
    if (allowed == 0) {
        CLog::SDKLog("请求开启通知权限");
        ShowAllowedUserNotificationStatic();
    }
}

// ---- Server domains ---------------------------------------------------------------------------

void SDKToolManager::InitConfig() {
    // An empty parameter or "1" leaves IsActiveD as it is; any other text, such as "0" or "2",
    // turns it on. Nothing here turns it off again.
    const std::string type = AppInfoManager::GetOnlineConfigParams("NetDType");
    if (!type.empty() && type != "1") IsActiveD = true;
    if (!IsDebugVer && IsActiveD) {
        // Flagged as an error, but the mode stays on: testers switch it on a release package too.
        ShowToast("错误!，非法的域名获取模式");
        if (ReportManager* report = ReportManager::Instance()) report->ReportGetDType();
    }
    // The table is loaded just in this mode, since GetGameBizDomainStatic_Override asks the mono
    // object for domains just while IsActiveD is set.
    if (IsActiveD) {
        CLog::SDKLog("准备加载域名配置");
        if (auto* mono = GameFramework::GameFrameWorkMono::FindInstance()) mono->LoadDomainTable();
    }
}

std::string SDKToolManager::GetGameBizDomainStatic_Override(const std::string& gamename, int dType, const std::string& businessName) const {
    // RD is settled before IsActiveD is looked at, so test-domain mode doesn't change these
    // domains. Native mini-game mode takes them from DomainIsolationMgr instead of the platform.
    if (dType == static_cast<int>(GameFramework::DType::RD)) {
        if (AppSetting::IsXYXNativeMode()) return DomainIsolationMgr::GetGameDonmain(gamename, businessName);
        return GetGameBizDomainStatic(gamename, businessName);
    }
    if (IsActiveD) {
        // Past this point an empty string can mean a kind other than TD or RTD, no mono object, or
        // test-domain mode switched off; just the last case is logged.
        if (dType != static_cast<int>(GameFramework::DType::TD) && dType != static_cast<int>(GameFramework::DType::RTD)) return {};
        auto* mono = GameFramework::GameFrameWorkMono::FindInstance();
        return mono ? mono->GetDomain(gamename, static_cast<GameFramework::DType>(dType), businessName) : std::string();
    }
    CLog::SDKLog("要获取测试域名，请打开[NetDType]在线参数");
    return {};
}

std::optional<std::string> SDKToolManager::GetGameCDNDomainStatic_Override(CdnType cdnType) {
    // Any country code other than 100 gets the same domain, whichever cdnType was asked for.
    if (AppInfoManager::GetLocaleCountryCode() != 100) return GetGameCDNDomainStatic("cdn-xjp");
    switch (cdnType) {
    case CdnType::Old: return GetGameCDNDomainStatic("tavoroapposs");
    case CdnType::New: return GetGameCDNDomainStatic("cdn-hz");
    }
    // Reached just by a value cast from outside the enum, as both enumerators return above.
    return std::nullopt;
}

// Joins domain, team segment, build kind, game name and platform name with "/". For Team4 in a
// test build this gives <domain>/vaverizud/Test/<game>/<platform>; teams other than Team4 and
// Team5 use "ver-3". Without a domain the result starts with "/", so it is never empty.
std::string SDKToolManager::GetGameNewCDNDomainByTeam(GameFramework::TeamType teamType) {
    const char* segment = "ver-3";
    if (teamType == GameFramework::TeamType::Team4) segment = "vaverizud";
    else if (teamType == GameFramework::TeamType::Team5) segment = "ziz-az";
    const std::string path = GetGameCDNDomainStatic_Override(CdnType::New).value_or(std::string()) + "/" + segment + "/" +
                             (GameFramework::GlobalData::IsReleaseVersion() ? "Release" : "Test") + "/" + AppSetting::GetMineGameName() +
                             "/" + AppSetting::PlatformName;
    CLog::SDKLog("获取的CDN地址：" + path);
    return path;
}

// ---- Asset packs ------------------------------------------------------------------------------

engine::Routine SDKToolManager::LoadGameInfo() {
    std::string address = engine::Application::StreamingAssetsPath() + "/GADConfig";
    if (address.find("://") == std::string::npos) address = "file://" + address;
    // Both pointers are locals of the coroutine, which keeps the request and its operation alive
    // while the routine is suspended below.
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
    const std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    co_await *operation;
    if (request->GetResult() == engine::WebRequestResult::Success) {
        const std::string text = request->GetText();
        try {
            // Rows are collected in a local table. An exception that reaches the outer catch
            // leaves dicGameInfo as it was, so readers don't see a half-filled table.
            const auto rows = SdkJson::ParseArray(text);
            std::map<std::string, GameInfo> table;
            for (const auto& row : rows) {
                // A row that cannot be read is logged and skipped; the others still count.
                try {
                    if (!row.is_object()) throw std::runtime_error("not an object");
                    GameInfo info;
                    // A row without "GPAssetPackType" keeps this 0, which passes the range check
                    // below; 4 or -1 would make the row be logged and skipped.
                    int type = 0;
                    if (auto it = row.find("GameIndex"); it != row.end()) SdkJson::Read(*it, "GameIndex", info.GameIndex);
                    if (auto it = row.find("GameName"); it != row.end()) SdkJson::Read(*it, "GameName", info.GameName);
                    if (auto it = row.find("GPAssetPackType"); it != row.end()) SdkJson::Read(*it, "GPAssetPackType", type);
                    if (auto it = row.find("GPAssetPackName"); it != row.end()) SdkJson::Read(*it, "GPAssetPackName", info.GPAssetPackName);
                    if (type < 0 || type > 3) throw std::runtime_error("GPAssetPackType out of range");
                    info.GPAssetPackType = static_cast<GameFramework::GPAssetPackType>(type);
                    // The first row with a name wins: with two rows named "A", the second is
                    // logged and dropped.
                    if (table.contains(info.GameName)) {
                        CLog::Warning("多玩法信息表中有重复的GameName=[" + info.GameName + "]");
                        continue;
                    }
                    // The key is copied from info before info is moved, because a pair builds its
                    // first member before its second.
                    table.emplace(info.GameName, std::move(info));
                } catch (const std::exception& e) {
                    CLog::Warning("多玩法信息表中的一行无法读取：" + SdkJson::Shortened(row.dump()) + " " + e.what());
                }
            }
            dicGameInfo = std::move(table);
            if (!GameFramework::GlobalData::IsReleaseVersion()) ShowToast("警告：，请确认是否开启谷歌资源分包");
            CLog::SDKLog("加载多玩法信息配置表成功" + text);
        } catch (const std::exception& e) {
            CLog::Warning("多玩法信息表无法读取：" + std::string(e.what()));
        }
    }
    // Set on success and failure alike, and after the table is stored. Code that waits for
    // GameInfoReadOver() must still check GameInfos() for null.
    m_gameInfoReadOver = true;
    CLog::SDKLog("加载玩法信息文件完成");
}

GameFramework::GPAssetPackType SDKToolManager::GetGameAssetType(const std::string& GameName) const {
    // No table and an unknown name both count as Disable, so callers treat such a game as not
    // split.
    if (!dicGameInfo) return GameFramework::GPAssetPackType::Disable;
    auto it = dicGameInfo->find(GameName);
    return it == dicGameInfo->end() ? GameFramework::GPAssetPackType::Disable : it->second.GPAssetPackType;
}

int SDKToolManager::GetGameAssetState(const std::string& GameName) {
    // This must come before the type check: without a table GetGameAssetType answers Disable, and
    // the result would be 1 instead of 0.
    if (!dicGameInfo) {
        CLog::Warning("GameInfo集合未null");
        return 0;
    }
    if (GetGameAssetType(GameName) == GameFramework::GPAssetPackType::Disable) {
        CLog::SDKLog("[" + GameName + "]不进行资源分包");
        return 1;
    }
    const std::string path = GetGoogleAssetPath(GameName);
    const bool downloading = downingGameAssets.contains(GameName);
    if (path.empty()) return downloading ? 2 : 0;
    // The query also tidies up: once the platform reports a path, the download mark is dropped. A
    // marked game thus answers 2 while its path is empty, then 1, and is gone from
    // DowningGameAssets().
    downingGameAssets.erase(GameName);
    return 1;
}

void SDKToolManager::DownGameAsset(const std::string& GameName) {
    // Also ends here while the table isn't loaded, because the type is then Disable; a download
    // asked for before LoadGameInfo has stored its table is not remembered.
    if (GetGameAssetType(GameName) == GameFramework::GPAssetPackType::Disable) {
        CLog::SDKLog("[" + GameName + "]不进行资源分包,不触发下载");
        return;
    }
    if (!GetGoogleAssetPath(GameName).empty()) {
        CLog::SDKLog("本地拥有[" + GameName + "]资源包,不进行重复下载");
        return;
    }
    CLog::SDKLog("本地未拥有[" + GameName + "]资源包");
    // Both branches store the same mark and differ in the log text; a game that is already marked
    // is requested from the platform again.
    if (downingGameAssets.contains(GameName)) {
        downingGameAssets[GameName] = 2;
        CLog::SDKLog("[" + GameName + "] 重新下载");
    } else {
        downingGameAssets[GameName] = 2;
        CLog::SDKLog("开始下载[" + GameName + "]资源");
    }
    // The mark is set before this call, so an answer handled during it already finds the game
    // listed as downloading.
    DownloadGoogleAsset(GameName);
}

int SDKToolManager::AddDownloadGoogleAssetResultCallBack(DownloadResult callback) {
    // Result and progress receivers share one counter, so an id belongs to one of the two maps and
    // passing it to the other Remove method does nothing. Ids start at 1.
    const int id = m_nextCallbackId++;
    m_downloadGoogleAssetResultCallBack[id] = std::move(callback);
    return id;
}

void SDKToolManager::RemoveDownloadGoogleAssetResultCallBack(int id) { m_downloadGoogleAssetResultCallBack.erase(id); }

int SDKToolManager::AddDownloadGoogleAssetProgressEvent(DownloadProgress callback) {
    const int id = m_nextCallbackId++;
    m_downloadGoogleAssetProgressCallBack[id] = std::move(callback);
    return id;
}

void SDKToolManager::RemoveDownloadGoogleAssetProgressEvent(int id) { m_downloadGoogleAssetProgressCallBack.erase(id); }

namespace {
// A number of an asset-pack answer; `fallback` when missing or not a number.
std::int64_t Number(const GameFramework::JsonDataPtr& map, const char* key, std::int64_t fallback) {
    return GameFramework::NumberText::ParseInt64(Util::GetText(map, key)).value_or(fallback);
}

// Calls receivers in ascending id order, which is the order they were added. Working on a copy
// also means that one removed by an earlier receiver is still called in this round, and one added
// meanwhile waits for the next.
template <class Map, class... Args>
void Notify(const Map& receivers, Args&&... args) {
    // A receiver may remove itself while it runs.
    const Map copy = receivers;
    // The arguments are passed as they are, not forwarded, so one receiver can't move a value away
    // from the next. Empty functions are skipped.
    for (const auto& [id, receiver] : copy)
        if (receiver) receiver(args...);
}
} // namespace

// Reports code 0 to the result receivers. The download mark is left alone here; GetGameAssetState
// drops it when it finds the path.
void SDKToolManager::downloadGoogleAssetSuccessCallBack(const std::string& data) {
    CLog::SDKLog("downloadGoogleAssetSuccessCallBack:" + Util::LogSafe(data));
    const std::string name = Util::GetText(Util::DataParse(data), "moduleName");
    Notify(m_downloadGoogleAssetResultCallBack, name, 0);
}

void SDKToolManager::downloadGoogleAssetFailCallBack(const std::string& data) {
    CLog::SDKLog("downloadGoogleAssetFailCallBack:" + Util::LogSafe(data));
    const auto map = Util::DataParse(data);
    // A missing or unreadable errorCode becomes 2, so such an answer isn't mistaken for the 0 that
    // success reports.
    const auto code = GameFramework::NumberText::ParseInt32(Util::GetText(map, "errorCode")).value_or(2);
    Notify(m_downloadGoogleAssetResultCallBack, Util::GetText(map, "moduleName"), static_cast<int>(code));
}

void SDKToolManager::downloadGoogleAssetScheduleCallBack(const std::string& data) {
    CLog::SDKLog("downloadGoogleAssetScheduleCallBack:" + Util::LogSafe(data));
    const auto map = Util::DataParse(data);
    // Missing or unreadable sizes arrive as 0, so a receiver must check the total before dividing
    // by it.
    Notify(m_downloadGoogleAssetProgressCallBack, Util::GetText(map, "moduleName"), Number(map, "downloadSize", 0), Number(map, "totalSize", 0));
}

} // namespace Sdk
