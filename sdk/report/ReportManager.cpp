/*
 * Turns game, level, video and play-time happenings into analytics calls in two styles, which
 * useReportType switches on or off. Old-style methods send a key with a label and perhaps a count;
 * new-style methods fill an event object that OnNewEvent turns into JSON. Both end in the string
 * overloads, which hand the call to SdkDispatch. Update drives the play timers, which call back
 * into the reporting methods, and the level tracker. StartMineGame loads the cache and starts the
 * game timer; StartGameModel sets the mode name that later events read. Framework messages pause,
 * resume and stop the timing.
 */
#include "sdk/report/ReportManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "sdk/hub/CashDataUtility.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/hub/ISDK.h"
#include "sdk/hub/SdkDispatch.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/report/ModeStartListener.h"
#include "sdk/report/ReportDefine.h"
#include "sdk/report/ReportAndroid.h"
#include "sdk/report/events/ReportEvents.h"

#include <algorithm>

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;
using GameFramework::MineGameModel;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

namespace {
// Not an owner: the component belongs to the hub's game object. Awake and Instance set it,
// OnDestroy clears it.
ReportManager* g_instance = nullptr;

// A reference to the live setting, so a read after StartGameModel has assigned the name sees the
// new one.
const std::string& ModeName() { return AppSetting::mineGameModelName; }
// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the tail.
bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
// The first argument of a message as a flag. Null or empty arguments, or no bool from As, give
// false, so GamePause takes such a message as a resume.
bool ArgBool(const ObjectArray* args) {
    if (!args || args->empty()) return false;
    const bool* value = (*args)[0].As<bool>();
    return value && *value;
}

// The names are compared as text elsewhere: "None" means no mode is running, and a name ending in
// "LevelModel" turns on the per-level events. Changing a string here changes those tests and the
// labels sent.
const char* ModelName(MineGameModel model) {
    switch (model) {
    case MineGameModel::None: return "None";
    case MineGameModel::LevelModel: return "LevelModel";
    case MineGameModel::InterminableModel: return "InterminableModel";
    case MineGameModel::PVPModel: return "PVPModel";
    case MineGameModel::Customize: return "Customize";
    }
    // Reached only by a value outside the enumeration; it is treated as a custom mode.
    return "Customize";
}
} // namespace

// Creates the component on first use and again after OnDestroy has cleared the pointer. The extra
// InitReportManager call does no harm if Awake has already run, since the listener flag makes it
// return at once.
ReportManager* ReportManager::Instance() {
    if (!g_instance) {
        g_instance = ROZOVAZadezev::Instance()->GetGameObject()->AddComponent<ReportManager>();
        g_instance->InitReportManager();
    }
    return g_instance;
}

std::string ReportManager::GameName() { return AppSetting::GetMineGameName(); }

void ReportManager::Awake() {
    // A component that was not made through Instance also becomes the shared one; with several,
    // the last to wake wins.
    g_instance = this;
    InitReportManager();
}

void ReportManager::OnDestroy() {
    if (IsalreadyAddListener) {
        MsgDispatcher::RemoveEventListener("MineGameExitLogic", GameFramework::EventHandler::From(this, &ReportManager::MineGameExitLogic));
        MsgDispatcher::RemoveEventListener("GF_GameFocus", GameFramework::EventHandler::From(this, &ReportManager::GameFocus));
        MsgDispatcher::RemoveEventListener("GF_NewGamePause", GameFramework::EventHandler::From(this, &ReportManager::GamePause));
        IsalreadyAddListener = false;
    }
    // Another manager may have taken the pointer in its own Awake, so only the current one may
    // clear it.
    if (g_instance == this) g_instance = nullptr;
}

void ReportManager::InitReportManager() {
    // Both Awake and Instance lead here; without the flag each message would be registered twice
    // and handled twice.
    if (IsalreadyAddListener) return;
    MsgDispatcher::AddEventListener("MineGameExitLogic", GameFramework::EventHandler::From(this, &ReportManager::MineGameExitLogic));
    MsgDispatcher::AddEventListener("GF_GameFocus", GameFramework::EventHandler::From(this, &ReportManager::GameFocus));
    MsgDispatcher::AddEventListener("GF_NewGamePause", GameFramework::EventHandler::From(this, &ReportManager::GamePause));
    IsalreadyAddListener = true;
}

void ReportManager::Update() {
    // Unscaled time keeps play time counting when the game slows or freezes its time scale.
    SdkOperation::Run("ReportManager.Update", [this] { Tick(engine::Time::UnscaledDeltaTime()); });
}

void ReportManager::Tick(float unscaledDelta) {
    // The timers do not exist until StartMineGame and StartGameModel make them, while frames may
    // already be running.
    if (gameTimer) gameTimer->Update(unscaledDelta);
    if (modeTimer) modeTimer->Update(unscaledDelta);
    m_levelReport.Update(unscaledDelta);
}

// Platform operations

void ReportManager::OnEvent(const std::string& event_id, const std::string& label) {
    // The platform operations do not look at useReportType; that is the job of the methods above
    // them. ReportAtt relies on this to send under either style. The lambdas hold references to
    // the parameters, so they are valid only during this call.
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnEvent(event_id, label); }, [&] { ReportAndroid::OnEvent(event_id, label); });
}
void ReportManager::OnEvent(const std::string& event_id, const std::string& label, int n) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnEvent(event_id, label, n); }, [&] { ReportAndroid::OnEvent(event_id, label, n); });
}
void ReportManager::OnEventDuration(const std::string& event_id, int ms) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnEventDuration(event_id, ms); }, [&] { ReportAndroid::OnEventDuration(event_id, ms); });
}
void ReportManager::OnEventDuration(const std::string& event_id, const std::string& label, int ms) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnEventDuration(event_id, label, ms); },
                           [&] { ReportAndroid::OnEventDuration(event_id, label, ms); });
}
void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnEventOnlyOnce(event_id, label); }, [&] { ReportAndroid::OnEventOnlyOnce(event_id, label); });
}
void ReportManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnEventOnlyOnce(event_id, label, n); },
                           [&] { ReportAndroid::OnEventOnlyOnce(event_id, label, n); });
}
void ReportManager::OnNewEvent(const std::string& eventId) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnNewEvent(eventId); }, [&] { ReportAndroid::OnNewEvent(eventId); });
}
void ReportManager::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnNewEvent(eventId, jsonProperties); },
                           [&] { ReportAndroid::OnNewEvent(eventId, jsonProperties); });
}
void ReportManager::OnNewEventOnlyOnce(const std::string& eventId) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnNewEventOnlyOnce(eventId); }, [&] { ReportAndroid::OnNewEventOnlyOnce(eventId); });
}
void ReportManager::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.OnNewEventOnlyOnce(eventId, jsonProperties); },
                           [&] { ReportAndroid::OnNewEventOnlyOnce(eventId, jsonProperties); });
}
void ReportManager::TrackVideoStatic(int type) {
    SdkDispatch::Run<void>([&](ISDK& sdk) { sdk.TrackVideoStatic(type); }, [&] { ReportAndroid::TrackVideoStatic(type); });
}
void ReportManager::OnEventHomeApp() {
    SdkDispatch::Run<void>([](ISDK& sdk) { sdk.OnEventHomeApp(); }, [] { ReportAndroid::OnEventHomeApp(); });
}

// Old style

void ReportManager::ReportEvent(const std::string& key, const std::string& label, int count) {
    if (!isUseOldReport()) return;
    // A count of 0 means no count: ("k", "l", 0) goes out as the two-argument event, ("k", "l", 3)
    // with the number 3.
    if (count != 0) OnEvent(key, label, count);
    else OnEvent(key, label);
}

bool ReportManager::CheckWebGLEventOnce(const std::string& eventId) {
    // False here means "cannot tell", yet the caller gets the same answer as for an event already
    // sent; the id is not recorded, so a later call can still succeed.
    if (!CashDataUtility::IsLoaded()) {
        CLog::Error("SDK未初始化完成");
        return false;
    }
    auto& keys = CashDataUtility::SDKCashData().OnceReportKeys;
    if (std::find(keys.begin(), keys.end(), eventId) != keys.end()) {
        CLog::SDKLog("WX：单次上报事件[" + eventId + "]已经上报过");
        return false;
    }
    // The id is stored and saved before the event goes out, so a caller that gets true has the one
    // chance to send it.
    keys.push_back(eventId);
    CashDataUtility::SaveCashData();
    return true;
}

void ReportManager::ReportAtt(AFReportBaseData& report) {
    const std::string id = report.GetEventKey();
    if (!report.att) {
        // The object is the caller's own, so the corrected flag stays set after the call.
        report.att = true;
        CLog::Warning("AF归因上报[" + id + "],att属性设置错误");
    }
    const std::string json = report.ToAttJson();
    CLog::ReportLog("AF归因上报：key[" + id + "]--JsonProperties[" + json + "]");
    // The string overload is called directly, which bypasses the isUseNewReport check of the
    // object overload.
    OnNewEvent(id, json);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label) {
    if (!isUseOldReport()) return;
    // Unlike OnEventOnlyOnce, the OnEvenToOnlyOnce pair checks the old style first; this form
    // fixes the count at 1.
    OnEventOnlyOnce(event_id, label, 1);
}

void ReportManager::OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, int n) {
    if (!isUseOldReport()) return;
    CLog::ReportLog("上报：OnEvenToOnlyOnce:key[<b>" + event_id + "</b>]--label[" + label + "]--count[" + std::to_string(n) + "]");
    OnEventOnlyOnce(event_id, label, n);
}

void ReportManager::ReportVideo(const std::string& videFlag) {
    if (!isUseOldReport()) return;
    std::string kind;
    // A flag's name or its number, as the enumeration parses both.
    if (videFlag == "Flag1" || videFlag == "0") kind = ReportDefine::Videoreward;
    else if (videFlag == "Flag2" || videFlag == "1") kind = ReportDefine::Videoalive;
    else if (videFlag == "Flag3" || videFlag == "2") kind = ReportDefine::VideoUnlock;
    else return;
    // One event per game, then one per mode within the game. With "Flag2", game "G" and mode
    // "PVPModel" the calls are (Videoalive, "G") and (Videoalive + "_G", "PVPModel"); in mode
    // "None" only the first is sent.
    OnEvent(kind, GameName());
    if (ModeName() != "None") OnEvent(kind + "_" + GameName(), ModeName());
}

// Sends from coarse to fine: per game, per mode, per level. For game "G", mode "LevelModel" and
// level 5 the labels are "G", "LevelModel" and "5", the last sent twice: once as a plain count and
// once under the only-once key. The callers check the old style, as the plain OnEvent calls here
// do not.
void ReportManager::OldLevelStart(int levelId) {
    OnEvent(ReportDefine::starttimes, GameName());
    if (ModeName() != "None") OnEvent(ReportDefine::starttimesGameModel + GameName(), ModeName());
    // A suffix test, so a custom mode such as "HardLevelModel" also gets level events, while
    // "InterminableModel" does not.
    if (EndsWith(ModeName(), "LevelModel")) {
        OnEvent(ReportDefine::levelstarttimes + GameName(), std::to_string(levelId));
        OnEvenToOnlyOnce(ReportDefine::levelFirsstarttimes + GameName(), std::to_string(levelId));
    }
}

void ReportManager::OldLevelOver(int levelId, bool success) {
    OnEvent(ReportDefine::overtimes, GameName());
    if (ModeName() != "None") OnEvent(ReportDefine::overtimesGameModel + GameName(), ModeName());
    // A failed level still counts in the two events above; the per-level ones count completions
    // only.
    if (success && EndsWith(ModeName(), "LevelModel")) {
        OnEvent(ReportDefine::levelovertimes + GameName(), std::to_string(levelId));
        OnEvenToOnlyOnce(ReportDefine::levelFirstovertimes + GameName(), std::to_string(levelId));
    }
}

void ReportManager::StartLevel(int LevelId) {
    if (isUseOldReport()) OldLevelStart(LevelId);
}

void ReportManager::OverLevel(int LevelId, bool IsSuccess) {
    if (isUseOldReport()) OldLevelOver(LevelId, IsSuccess);
}

void ReportManager::ReportGameStartTimes() {
    if (!isUseOldReport()) return;
    // The cast drops the fraction: 3.9 seconds is reported as 3.
    const long long seconds = static_cast<long long>(engine::Time::RealtimeSinceStartup());
    // The stored value reads the other way round from its name: 0 means the game has not been
    // started before, and any other value means it has.
    if (GameFramework::GlobalData::IsFirstStart() != 0) {
        OnEvent("OpenTime", ReportDefine::StartGametimes + std::to_string(seconds));
    } else {
        OnEvent("OpenTime", ReportDefine::FirsStartGametimes + std::to_string(seconds));
        // The mark is saved at once, so the next launch takes the other branch.
        GameFramework::GlobalData::IsFirstStart(1);
        GameFramework::UserDataPrefs::OnSave();
    }
}

void ReportManager::ReportRecord(const std::string& name, const std::string& fields) { CLog::ReportLog(name + " " + fields); }

// New style, generic

void ReportManager::OnNewEvent(const NewReportJsonProperties& report) {
    // This check also covers methods that build a report without checking the style themselves,
    // such as Reportclient_error, ActivityStart and ReportSaveUserData.
    if (!isUseNewReport()) return;
    const std::string id = report.GetEventKey();
    // The properties become text before sending, so the cached object behind the reference can be
    // refilled by the next event of its class.
    const std::string json = report.ToJson();
    // The message repeats the whole JSON, so it is put together only when the report tag is being
    // logged.
    if (CLog::IsTagActive(GameFramework::LogTAG::Report))
        CLog::ReportLog("上报：OnNewEvent:key[<b>" + id + "</b>]--JsonProperties[" + json + "]");
    OnNewEvent(id, json);
}

void ReportManager::OnNewEventOnlyOnce(const NewReportJsonProperties& report) {
    if (!isUseNewReport()) return;
    const std::string id = report.GetEventKey();
    const std::string json = report.ToJson();
    CLog::ReportLog("上报：OnNewEventOnlyOnce:key[<b>" + id + "</b>]--JsonProperties[" + json + "]");
    OnNewEventOnlyOnce(id, json);
}

// New style, fixed operations

void ReportManager::NewReportOpenUI(const std::string& UIName, const std::string& /*UImode*/, const std::string& LastUIName,
                                    const std::string& /*LastUIMode*/) {
    if (!isUseNewReport()) return;
    // The arguments ask for the cached object of this class, cleared. Reuse is why clearing
    // matters: a ui_name_last set by one call must not turn up in the next one that has no
    // previous UI. The object must not be kept for later, as the next call of this kind overwrites
    // it.
    auto report = GetNewReportJsonData<ui_open>(true, false);
    report->ui_name = UIName;
    if (!LastUIName.empty()) report->ui_name_last = LastUIName;
    OnNewEvent(*report);
}

void ReportManager::NewReportCloseUI(const std::string& UIName, int /*duration*/, const std::string& /*UImode*/) {
    if (!isUseNewReport()) return;
    auto report = GetNewReportJsonData<ui_close>(true, false);
    report->ui_name = UIName;
    OnNewEvent(*report);
}

namespace {
// Shared body of the video events; T selects the event key and thereby the cached object. It does
// not check the style, so the public methods do it before any object is touched.
template <class T>
void SendVideo(ReportManager& manager, const std::string& name, const std::string* param1, const std::string* param2) {
    auto report = manager.GetNewReportJsonData<T>(true, false);
    report->video_name = name;
    // The level last set by NewReportGameStart, or 0 if none has been started yet.
    report->mode_level = ReportManager::mode_Level;
    // Null marks an event kind without parameters and leaves the field as cleared; an empty string
    // is still assigned.
    if (param1) report->video_param1 = *param1;
    if (param2) report->video_param2 = *param2;
    report->mode_name = AppSetting::mineGameModelName;
    manager.OnNewEvent(*report);
}
} // namespace

void ReportManager::NewReportVideoUnable(const std::string& video_name) {
    if (isUseNewReport()) SendVideo<video_unable>(*this, video_name, nullptr, nullptr);
}
void ReportManager::NewReportVideoNoAds(const std::string& video_name) {
    if (isUseNewReport()) SendVideo<video_noAds>(*this, video_name, nullptr, nullptr);
}
void ReportManager::NewReportVideoShow(const std::string& video_name, const std::string& p1, const std::string& p2) {
    if (isUseNewReport()) SendVideo<video_show>(*this, video_name, &p1, &p2);
}
void ReportManager::NewReportVideoClick(const std::string& video_name, const std::string& p1, const std::string& p2) {
    if (isUseNewReport()) SendVideo<video_click>(*this, video_name, &p1, &p2);
}
void ReportManager::NewReportVideoSuccess(const std::string& video_name, const std::string& p1, const std::string& p2) {
    if (isUseNewReport()) SendVideo<video_success>(*this, video_name, &p1, &p2);
}
void ReportManager::NewReportVideoFail(const std::string& video_name, const std::string& p1, const std::string& p2) {
    if (isUseNewReport()) SendVideo<video_fail>(*this, video_name, &p1, &p2);
}
void ReportManager::NewReportVideoPlay(const std::string& video_name, const std::string& p1, const std::string& p2) {
    if (isUseNewReport()) SendVideo<video_play>(*this, video_name, &p1, &p2);
}

void ReportManager::NewReportSkinUnlock(const skin_unlock& report) {
    if (isUseNewReport()) OnNewEvent(report);
}
void ReportManager::NewReportSkinUse(const skin_use& report) {
    if (isUseNewReport()) OnNewEvent(report);
}

void ReportManager::NewReportPayShow(const std::vector<std::shared_ptr<pay_show>>* reports) {
    if (!isUseNewReport()) return;
    if (!reports) {
        CLog::Warning("上报：payShow数据为null");
        return;
    }
    // Null elements are skipped without a log line, and an empty list sends nothing.
    for (const auto& report : *reports)
        if (report) OnNewEvent(*report);
}

void ReportManager::NewReoirtPayClick_WebGL(const std::string& sku) {
    auto report = GetNewReportJsonData<in_app_purchase>(true, false);
    report->action = "start";
    report->sku = sku;
    OnNewEvent(*report);
}

namespace {
// The three callers share one cached activity_start object and differ only in the activity name.
void ActivityStart(ReportManager& manager, const char* name) {
    auto report = manager.GetNewReportJsonData<activity_start>(true, false);
    report->activity_name = name;
    manager.OnNewEvent(*report);
}
} // namespace

void ReportManager::ReportGMToolOpen() { ActivityStart(*this, "gmtool_open"); }
void ReportManager::ReportGMLogOpen() { ActivityStart(*this, "gmtool_showlog"); }
void ReportManager::ReportGetDType() { ActivityStart(*this, "GetDomain_illegal"); }

void ReportManager::ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId) {
    // An unchanged id is not a change, so "u1" to "u1" sends nothing. From empty to "u1" is sent
    // with the placeholder as the previous id. Two empty ids pass this test as well and are sent
    // with the placeholder in both fields.
    if (!preUserId.empty() && preUserId == userId) return;
    auto report = GetNewReportJsonData<login_userid_change>(true, false);
    report->login_uid = userId.empty() ? "空" : userId;
    report->login_lastuid = preUserId.empty() ? "空" : preUserId;
    OnNewEvent(*report);
}

void ReportManager::Reportclient_error(int errorId, const std::string& errorMsg) {
    auto report = GetNewReportJsonData<vexa_error>(true, false);
    report->vexa_errorid = errorId;
    report->vexa_errormsg = errorMsg;
    OnNewEvent(*report);
}

void ReportManager::ReportSaveUserData(const std::string& Info) {
    auto report = GetNewReportJsonData<vexa_save_userdata>(true, false);
    report->vexa_data_info = Info;
    OnNewEvent(*report);
}

void ReportManager::ReportOnlineConfigParams(const std::string& key, const std::string& result, const std::string& serial_num) {
    auto report = GetNewReportJsonData<vexa_online_config_params>(true, false);
    report->result = result;
    report->parameter_name = key;
    report->serial_num = serial_num;
    OnNewEvent(*report);
}

void ReportManager::ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                                      const std::string& errorMsg, int time) {
    if (url.empty()) return;
    if (url.rfind(FilterheadJar, 0) == 0 || url.rfind(FilterheadFile, 0) == 0) {
        if (CLog::isShowLog()) CLog::ReportLog("上报URL地址不合法：" + url);
        return;
    }
    const auto now = static_cast<float>(engine::Time::UnscaledTime());
    // Limits these events to one per interval, whatever their address or result. With the default
    // of 10 seconds, an event at 12.0 sets the limit to 22.0; a call at 21.9 is dropped, not
    // queued, and one at 22.0 passes.
    if (now < netReportWeekTime) {
        CLog::ReportLog("网络上报时间间隔不满足要求");
        return;
    }
    netReportWeekTime = now + netReportInterval;
    auto report = GetNewReportJsonData<login_ReportGameNetInfo>(true, false);
    report->result = result;
    report->login_nettype = netType;
    report->login_url = url;
    report->login_errormsg = errorMsg;
    report->login_errorcode = errorCode;
    report->login_time = time;
    OnNewEvent(*report);
}

// Event wrappers

#define GF_REPORT_WRAPPER_ModeName(name)                          \
    void ReportManager::NewReport_##name(name& ReportClass) { \
        ReportClass.mode_name = AppSetting::mineGameModelName; \
        OnNewEvent(ReportClass);                               \
    }
// The event object goes out as the caller filled it; the ModeName kind above first overwrites
// mode_name with the current mode.
#define GF_REPORT_WRAPPER_AsGiven(name) \
    void ReportManager::NewReport_##name(name& ReportClass) { OnNewEvent(ReportClass); }
// Expands to nothing because the header already gives these wrappers an empty inline body; a
// definition here would be a second one.
#define GF_REPORT_WRAPPER_Ignored(name)
// The header declares no wrapper for these events either, so there is nothing to define.
#define GF_REPORT_WRAPPER_Own(name)
// Pastes the wrapper column of the event list onto the macro prefix, so an entry (foo, AsGiven)
// yields the definition of NewReport_foo. A new wrapper kind needs a macro of that name both here
// and in the header.
#define GF_REPORT_DEFINE(name, wrapper, ...) GF_REPORT_WRAPPER_##wrapper(name)
GF_REPORT_EVENTS(GF_REPORT_DEFINE)
#undef GF_REPORT_DEFINE
#undef GF_REPORT_WRAPPER_ModeName
#undef GF_REPORT_WRAPPER_AsGiven
#undef GF_REPORT_WRAPPER_Ignored
#undef GF_REPORT_WRAPPER_Own

// Level flow

bool ReportManager::HasLevelId(const char* event, const std::optional<int>& objectLevel, const std::optional<int>& LevelId) const {
    // The new style reads the object's level; the old style alone reads the argument.
    const bool present = isUseNewReport() ? objectLevel.has_value() : (!isUseOldReport() || LevelId.has_value());
    // With both styles on, an empty object level fails even when LevelId is 3, because the new
    // style decides which source counts. With neither style on nothing is needed and the answer is
    // true.
    if (!present) CLog::Error(std::string("上报关卡事件缺少关卡ID，已跳过：") + event);
    return present;
}

void ReportManager::NewReportGameStart(game_start& report, std::optional<int> LevelId) {
    // Must come first: the lines below dereference whichever optional this check has confirmed.
    if (!HasLevelId("game_start", report.mode_level, LevelId)) return;
    if (isUseOldReport()) OldLevelStart(isUseNewReport() ? *report.mode_level : *LevelId);
    if (!isUseNewReport()) return;
    // Kept for the video events, which report the level being played.
    mode_Level = *report.mode_level;
    m_levelReport.Start(report);
}

void ReportManager::NewReportGameFail(game_fail& report, std::optional<int> LevelId) {
    if (isUseOldReport()) {
        // The id is needed here for the old-style call. With both styles on, a missing id returns
        // before the tracker is told, so neither style reports the failure.
        if (!HasLevelId("game_fail", report.mode_level, LevelId)) return;
        OldLevelOver(isUseNewReport() ? *report.mode_level : *LevelId, false);
    }
    if (isUseNewReport()) m_levelReport.Fail(report);
}

void ReportManager::NewReportGameComplete(game_complete& report, std::optional<int> LevelId) {
    if (isUseOldReport()) {
        if (!HasLevelId("game_complete", report.mode_level, LevelId)) return;
        OldLevelOver(isUseNewReport() ? *report.mode_level : *LevelId, true);
    }
    if (isUseNewReport()) m_levelReport.Complete(report);
}

void ReportManager::NewReportGamePause(game_pause& report) {
    if (!isUseNewReport()) return;
    // While this flag is set, GamePause leaves the tracker alone, so a general resume cannot
    // restart a level the game itself has paused.
    m_levelReport.m_IsGamePause = true;
    m_levelReport.Pause(report);
}

void ReportManager::NewReportGameContinue(game_continue& report) {
    if (!isUseNewReport()) return;
    // Hands the level back to the general pause handling.
    m_levelReport.m_IsGamePause = false;
    m_levelReport.Continue(report);
}

void ReportManager::NewReportGameQuit() { m_levelReport.Quit(); }
void ReportManager::NewReportGameProgress(game_progress& report) {
    if (isUseNewReport()) m_levelReport.Progress(report);
}
void ReportManager::NewReportGameFoul(game_foul& report) {
    if (isUseNewReport()) m_levelReport.Foul(report);
}
void ReportManager::NewReportGameRevive(game_revive& report) {
    if (isUseNewReport()) m_levelReport.Revive(report);
}
void ReportManager::NewReportGameDraw(game_draw& report) {
    if (isUseNewReport()) m_levelReport.Draw(report);
}
void ReportManager::NewReportGameSkip(game_skip& report) {
    if (isUseNewReport()) m_levelReport.Skip(report);
}

void ReportManager::NewReportGameLevelTime(level_gaming& report) {
    if (!isUseNewReport()) return;
    report.mode_name = ModeName();
    OnNewEvent(report);
}

// Game start, modes and play time

void ReportManager::StartMineGame() {
    // Comes before the global cache is read and changed below.
    CashDataUtility::LoadCashData();
    if (isUseOldReport()) OnEvenToOnlyOnce(ReportDefine::playpeople, GameName());
    if (isUseNewReport()) {
        auto first = GetNewReportJsonData<start_first>(true, false);
        auto begin = GetNewReportJsonData<start>(true, false);
        GlobalCashData& global = CashDataUtility::SDKGlobalCashData();
        // Read before the next line overwrites it. If the last game was "A" and "B" starts now,
        // with only "A" in the played list, the event carries "A" as the previous game and
        // game_total becomes 2.
        begin->game_name_last = global.lastGameName;
        global.lastGameName = GameName();
        // Each game is listed once, so the size of the list is the number of different games
        // played, the current one included.
        if (std::find(global.GameIsplayed.begin(), global.GameIsplayed.end(), GameName()) == global.GameIsplayed.end())
            global.GameIsplayed.push_back(GameName());
        first->game_total = static_cast<int>(global.GameIsplayed.size());
        OnNewEventOnlyOnce(*first);
        OnNewEvent(*begin);
        CashDataUtility::SaveGlobalCashData();
    }
    // A second call replaces the timer and its running count. The callback holds this pointer,
    // which is sound because the manager owns the timer.
    gameTimer = std::make_unique<Timer>([this](int step, int total) { NewReportGamePlayTime(step, total); });
    gameTimer->Start();
}

void ReportManager::StartGameModel(MineGameModel mineGameModel) { StartGameModel(std::string(ModelName(mineGameModel))); }

void ReportManager::StartGameModel(const std::string& name) {
    // Refused before anything changes, so the current mode and its timer carry on.
    if (name.empty()) {
        CLog::Error("切换模式失败，模式名称为空字符串");
        return;
    }
    // Made once and reused for later modes; the callback reads the mode name when it runs, not
    // when it is created.
    if (!modeTimer) modeTimer = std::make_unique<Timer>([this](int step, int total) { NewReportGameModelPlayTime(step, total); });
    if (ModeName() != "None") {
        CLog::ReportLog("离开模式[" + ModeName() + "]");
        // Must happen while the old name is still set: a step reported during the stop is then
        // credited to the mode being left.
        modeTimer->Stop();
    }
    MineGameModel model = MineGameModel::Customize;
    bool known = false;
    for (MineGameModel m : {MineGameModel::None, MineGameModel::LevelModel, MineGameModel::InterminableModel,
                            MineGameModel::PVPModel, MineGameModel::Customize})
        if (name == ModelName(m)) {
            model = m;
            known = true;
        }
    // An unknown name is still accepted: the mode becomes Customize and the given text is kept as
    // the name, so "Boss" is reported as "Boss".
    if (!known) CLog::ReportLog("不属于正常模式：[" + name + "]");
    AppSetting::mineGameModel = model;
    AppSetting::mineGameModelName = name;
    if (isUseOldReport()) OnEvenToOnlyOnce(ReportDefine::playpeopleGameModel + GameName(), name);
    if (isUseNewReport()) {
        auto report = GetNewReportJsonData<mode_start>(true, false);
        report->mode_name = name;
        OnNewEvent(*report);
    }
    ModeStartListener::Tell(GameName() + "," + name);
    CLog::ReportLog("开始模式[" + ModeName() + "]");
    // Entering "None" leaves the timer stopped, since no mode is being played.
    if (ModeName() != "None") modeTimer->Start();
}

void ReportManager::NewReportGamePlayTime(int times, int /*TotleTimes*/) {
    if (isUseOldReport()) {
        // The duration is sent in milliseconds, so a step of 30 goes out as 30000. Without a game
        // name the overload without a label is used.
        if (GameName().empty()) OnEventDuration(ReportDefine::playtime, times * 1000);
        else OnEventDuration(ReportDefine::playtime, GameName(), times * 1000);
    }
    if (isUseNewReport()) {
        auto report = GetNewReportJsonData<gaming>(true, false);
        report->_duration = times;
        OnNewEvent(*report);
    }
}

void ReportManager::NewReportGameModelPlayTime(int times, int /*TotleTimes*/) {
    if (isUseNewReport()) {
        auto report = GetNewReportJsonData<mode_gaming>(true, false);
        report->mode_name = ModeName();
        report->_duration = times;
        OnNewEvent(*report);
    }
    if (isUseOldReport()) {
        // The game name is part of the key and the mode is the label, the same split as in the
        // other per-mode events.
        if (ModeName().empty()) OnEventDuration(ReportDefine::playtimeGameModel + GameName(), times * 1000);
        else OnEventDuration(ReportDefine::playtimeGameModel + GameName(), ModeName(), times * 1000);
    }
}

void ReportManager::AddGmaeModeTimer(const std::string& mode) {
    if (dicGameModelLoopTimer.count(mode)) {
        CLog::Error("已存在当前模式[" + mode + "]的计时器");
        return;
    }
    // Although stored in a map, at most one timer may exist. The check above only gives a more
    // exact message when the same mode is added twice.
    if (!dicGameModelLoopTimer.empty()) {
        CLog::Error("模式计时器必须唯一，请先停掉之前的模式计时器");
        return;
    }
    auto* time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
    // Nothing is recorded without the module, so a later call can try again.
    if (!time) return;
    const int id = time->AddLoopTimer(30, true, [this](int seconds) { ReportGameModelPlayTime(seconds); }, true, false);
    // The id is the only handle on the loop timer; StopGameModeTimer and MineGameExitLogic need it
    // for removal.
    dicGameModelLoopTimer.emplace(mode, id);
}

void ReportManager::StopGameModeTimer(const std::string& mode) {
    auto it = dicGameModelLoopTimer.find(mode);
    if (it == dicGameModelLoopTimer.end()) return;
    if (auto* time = GameFramework::GameFrameEntry::HaveModule<GameFramework::TimeModule>())
        time->RemoveLoopTimer(it->second, [this](int seconds) { ReportGameModelPlayTime(seconds); });
    // The entry goes even when the module is absent, otherwise AddGmaeModeTimer would refuse every
    // later mode.
    dicGameModelLoopTimer.erase(it);
}

void ReportManager::ReportGameModelPlayTime(int times) {
    engine::Debug::Log("Old---ReportGameModelPlayTime");
    // The total is passed as 0 because the receiver does not use it.
    NewReportGameModelPlayTime(times, 0);
}

// Framework messages

void ReportManager::MineGameExitLogic(const ObjectArray* /*args*/) {
    // The timers are stopped but kept, so GameTimer and ModeTimer still return them afterwards.
    if (gameTimer) gameTimer->Stop();
    if (modeTimer) modeTimer->Stop();
    m_levelReport.Stop();
    IsalreadyAddListener = false;
    if (auto* time = GameFramework::GameFrameEntry::HaveModule<GameFramework::TimeModule>())
        for (const auto& [mode, id] : dicGameModelLoopTimer) time->RemoveLoopTimer(id);
    // The ids mean nothing once their timers are removed, and the empty map lets AddGmaeModeTimer
    // accept a mode again.
    dicGameModelLoopTimer.clear();
}

void ReportManager::GameFocus(const ObjectArray* args) { m_levelReport.Focus(ArgBool(args)); }

void ReportManager::GamePause(const ObjectArray* args) {
    const bool paused = ArgBool(args);
    // Game and mode time follow each of these messages, even when the level has been paused by the
    // game itself.
    if (paused) {
        if (gameTimer) gameTimer->Pause();
        if (modeTimer) modeTimer->Pause();
    } else {
        if (gameTimer) gameTimer->Continue();
        if (modeTimer) modeTimer->Continue();
    }
    // Example: the game pauses a level, then the general pause comes and goes. The play timers
    // stop and resume, but the level stays paused until NewReportGameContinue clears the flag.
    if (m_levelReport.m_IsGamePause) {
        CLog::ReportLog("游戏主动暂停了关卡，暂时屏蔽通用暂停功能");
        return;
    }
    m_levelReport.GeneralPause(paused);
}

} // namespace Sdk
