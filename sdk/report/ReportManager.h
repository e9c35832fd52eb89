#pragma once

#include "framework/kernel/Any.h"
#include "sdk/report/LevelReportTracker.h"
#include "sdk/report/NewReportJsonProperties.h"
#include "sdk/report/Timer.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {
enum class MineGameModel;
}

namespace Sdk {

class in_app_purchase;
class pay_show;
class start;
class gaming;
class start_first;
class mode_start;
class mode_gaming;
class game_start;
class level_gaming;
class game_complete;
class game_fail;
class game_draw;
class game_revive;
class game_pause;
class game_continue;
class game_quit;
class game_skip;
class game_progress;
class game_foul;
class game_foreground;
class game_background;
class game_unlock;
class game_loadstart;
class game_loadover;
class game_loadfail;
class game_click;
class game_round_start;
class game_round_complete;
class item_get;
class item_cost;
class item_use;
class tools_unlock;
class tools_fail;
class tools_use;
class activity_warmup;
class activity_unlock;
class activity_enter;
class activity_start;
class activity_fail;
class activity_success;
class activity_reward;
class activity_reset;
class activity_giveup;
class activity_complete;
class live_activity_start;
class live_activity_click;
class live_activity_update;
class live_activity_complete;
class develop_trail;
class develop_unlock;
class develop_use;
class develop_levelup;
class skin_unlock;
class skin_use;
class element_show;
class ui_open;
class ui_close;
class element_use;
class element_result;
class game_ui_sort;
class res_downloadstart;
class res_downloadover;
class res_downloadfail;
class res_read_fail;
class mail_check;
class mail_delete;
class mail_receive;
class video_show;
class video_click;
class video_play;
class video_success;
class video_unable;
class video_noAds;
class video_fail;
class insert_all;
class insert_nonet;
class insert_select;
class insert_show;
class inters_click;
class insert_close;
class insert_show_level;
class tcp_delay;
class login_register;
class login_bind;
class login_request;
class login_success;
class login_fail;
class login_enterfsm;
class login_leavefsm;
class login_sdk;
class login_startserver;
class login_server;
class login_startsyndata;
class login_SynDatachangeuser;
class login_focusupdate;
class login_focusupload;
class login_synData_needUpdateData;
class login_syndata_needuploaddata;
class login_syndata_actionsuccess;
class login_syndata_fsmsuccess;
class login_nethttperror;
class login_download_request;
class login_download_success;
class login_download_fail;
class login_upload_request;
class login_upload_success;
class login_upload_fail;
class user_level_update;
class login_userid_change;
class vexa_error;
class vexa_save_userdata;
class login_ReportGameNetInfo;
class vexa_online_config_params;
class resume_request;
class resume_success;

/// Which analytics styles are sent.
enum class UseReportType : int { OldReport = 0, NewReport = 1, ALL = 2 };

/// Client error ids of `Reportclient_error`.
enum class ErrorCode : int {
    UserDataReadError = 1001,
    DNSError = 1002,
    LangDataError = 1003,
    LangConfigError = 1004,
    DataManagerSaveError = 1005,
    DataManagerReadError = 1006,
};

/// The one entry of analytics events: counting events of the old style and event objects of the
/// new style, both ending in the platform operations; it also keeps the play-time timers and the
/// level tracker. A component of the hub object; main thread.
#define GF_REPORT_WRAPPERS_WITH_MODE(X) \
    X(game_unlock) \
    X(game_loadstart) \
    X(game_loadover) \
    X(game_loadfail) \
    X(game_click) \
    X(game_round_start) \
    X(game_round_complete) \
    X(item_get) \
    X(item_cost) \
    X(item_use) \
    X(tools_fail) \
    X(tools_use) \
    X(activity_warmup) \
    X(activity_unlock) \
    X(activity_enter) \
    X(activity_start) \
    X(activity_fail) \
    X(activity_success) \
    X(activity_reward) \
    X(activity_reset) \
    X(activity_giveup) \
    X(activity_complete) \
    X(develop_levelup) \
    X(element_use) \
    X(element_result) \
    X(insert_all) \
    X(insert_nonet) \
    X(insert_select) \
    X(insert_show) \
    X(insert_close) \
    X(resume_request)
#define GF_REPORT_WRAPPERS_PLAIN(X) \
    X(tools_unlock) \
    X(live_activity_start) \
    X(live_activity_click) \
    X(live_activity_update) \
    X(live_activity_complete) \
    X(develop_trail) \
    X(develop_unlock) \
    X(develop_use) \
    X(element_show) \
    X(game_ui_sort) \
    X(res_downloadstart) \
    X(res_downloadover) \
    X(res_downloadfail) \
    X(res_read_fail) \
    X(mail_check) \
    X(mail_delete) \
    X(mail_receive) \
    X(inters_click) \
    X(insert_show_level) \
    X(tcp_delay) \
    X(login_register) \
    X(login_bind) \
    X(login_request) \
    X(login_success) \
    X(login_fail) \
    X(login_enterfsm) \
    X(login_leavefsm) \
    X(login_sdk) \
    X(login_startserver) \
    X(login_server) \
    X(login_startsyndata) \
    X(login_SynDatachangeuser) \
    X(login_focusupdate) \
    X(login_focusupload) \
    X(login_synData_needUpdateData) \
    X(login_syndata_needuploaddata) \
    X(login_syndata_actionsuccess) \
    X(login_syndata_fsmsuccess) \
    X(login_nethttperror) \
    X(login_download_request) \
    X(login_download_success) \
    X(login_download_fail) \
    X(login_upload_request) \
    X(login_upload_success) \
    X(login_upload_fail) \
    X(user_level_update) \
    X(vexa_online_config_params) \
    X(resume_success)

class ReportManager : public engine::Behaviour {
    ENGINE_TYPE("Sdk.ReportManager")

public:
    /// The manager; added to the hub object when it does not exist yet.
    static ReportManager* Instance();

    static inline int mode_Level = 0;
    static inline UseReportType useReportType = UseReportType::ALL;
    static constexpr int InvalidValue = -9999;
    static constexpr const char* FilterheadJar = "jar";
    static constexpr const char* FilterheadFile = "file";
    static bool isUseOldReport() { return useReportType == UseReportType::OldReport || useReportType == UseReportType::ALL; }
    static bool isUseNewReport() { return useReportType == UseReportType::NewReport || useReportType == UseReportType::ALL; }

    float netReportInterval = 10.0f;
    float netReportWeekTime = 0.0f;

    // Platform operations
    void OnEvent(const std::string& event_id, const std::string& label);
    void OnEvent(const std::string& event_id, const std::string& label, int n);
    void OnEventDuration(const std::string& event_id, int ms);
    void OnEventDuration(const std::string& event_id, const std::string& label, int ms);
    void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n);
    void OnNewEvent(const std::string& eventId);
    void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    void OnNewEventOnlyOnce(const std::string& eventId);
    void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
    void TrackVideoStatic(int type);
    void TrackVideo(int type) { TrackVideoStatic(type); }
    void OnEventHomeApp();

    // Old style
    void ReportEvent(const std::string& key, const std::string& label, int count);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label);
    void OnEvenToOnlyOnce(const std::string& event_id, const std::string& label, int n);
    void ReportVideo(const std::string& videFlag);
    void StartLevel(int LevelId);
    void OverLevel(int LevelId, bool IsSuccess);
    void ReportGameStartTimes();
    void ReportGamePlayTime(int /*times*/) {}
    /// A game record not yet sent as an event of its own: logged as "<name> <fields>".
    void ReportRecord(const std::string& name, const std::string& fields);

    // New style, generic
    /// The cached event object of class T (made on first use), or a fresh uncached one when
    /// `IsNew`; stamped with the game name and cleared when asked.
    template <class T>
    std::shared_ptr<T> GetNewReportJsonData(bool ClearProperties, bool IsNew) {
        const std::string key(T::EventKey);
        std::shared_ptr<T> report;
        auto it = dicJsonData.find(key);
        if (it == dicJsonData.end()) {
            report = std::make_shared<T>();
            dicJsonData.emplace(key, report);
        } else if (IsNew) {
            report = std::make_shared<T>();
        } else {
            report = std::static_pointer_cast<T>(it->second);
        }
        report->game_name = GameName();
        if (ClearProperties) report->ClearProperties();
        return report;
    }
    void OnNewEvent(const NewReportJsonProperties& report);
    void OnNewEventOnlyOnce(const NewReportJsonProperties& report);
    void NewReportCustomize(const NewReportJsonProperties& report) { OnNewEvent(report); }

    // New style, fixed operations
    void NewReportOpenUI(const std::string& UIName, const std::string& UImode, const std::string& LastUIName,
                         const std::string& LastUIMode);
    void NewReportCloseUI(const std::string& UIName, int duration, const std::string& UImode);
    void NewReportVideoUnable(const std::string& video_name);
    void NewReportVideoNoAds(const std::string& video_name);
    void NewReportVideoShow(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoClick(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoSuccess(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoFail(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportVideoPlay(const std::string& video_name, const std::string& video_param1, const std::string& video_param2);
    void NewReportSkinUnlock(const skin_unlock& report);
    void NewReportSkinUse(const skin_use& report);
    /// One `pay_show` per element in order; none for a null array.
    void NewReportPayShow(const std::vector<std::shared_ptr<pay_show>>* reports);
    void NewReoirtPayClick_WebGL(const std::string& sku);
    void ReportGMToolOpen();
    void ReportGMLogOpen();
    void ReportGetDType();
    void ReportLoginUserIDChange(const std::string& preUserId, const std::string& userId);
    void Reportclient_error(int errorId, const std::string& errorMsg);
    void ReportSaveUserData(const std::string& Info);
    void ReportOnlineConfigParams(const std::string& key, const std::string& result, const std::string& serial_num);
    void ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                           const std::string& errorMsg, int time);

    // Event wrappers
#define GF_REPORT_DECLARE(name) void NewReport_##name(name& ReportClass);
    GF_REPORT_WRAPPERS_WITH_MODE(GF_REPORT_DECLARE)
    GF_REPORT_WRAPPERS_PLAIN(GF_REPORT_DECLARE)
#undef GF_REPORT_DECLARE
    void NewReport_game_foreground(game_foreground& /*ReportClass*/) {}
    void NewReport_game_background(game_background& /*ReportClass*/) {}

    // Level flow and play time
    void NewReportGameStart(game_start& report, std::optional<int> LevelId);
    void NewReportGamePause(game_pause& report);
    void NewReportGameContinue(game_continue& report);
    void NewReportGameQuit();
    void NewReportGameProgress(game_progress& report);
    void NewReportGameFoul(game_foul& report);
    void NewReportGameFail(game_fail& report, std::optional<int> LevelId);
    void NewReportGameRevive(game_revive& report);
    void NewReportGameComplete(game_complete& report, std::optional<int> LevelId);
    void NewReportGameDraw(game_draw& report);
    void NewReportGameSkip(game_skip& report);
    void NewReportGameLevelTime(level_gaming& report);
    int lvTimes() const { return m_levelReport.TotalTime(); }
    LevelReportTracker& LevelReport() { return m_levelReport; }

    void StartMineGame();
    void StartGameModel(GameFramework::MineGameModel mineGameModel);
    void StartGameModel(const std::string& mineGameModel);
    void NewReportGamePlayTime(int times, int TotleTimes);
    void NewReportGameModelPlayTime(int times, int TotleTimes);
    void AddGmaeModeTimer(const std::string& mineGameModel);
    void StopGameModeTimer(const std::string& mineGameModel);
    void ReportGameModelPlayTime(int times);

    // Framework messages
    void InitReportManager();
    void MineGameExitLogic(const GameFramework::ObjectArray* args);
    void GameFocus(const GameFramework::ObjectArray* args);
    void GamePause(const GameFramework::ObjectArray* args);

    /// Advances the timers and the tracker by one frame of `unscaledDelta` seconds.
    void Tick(float unscaledDelta);

    Timer* GameTimer() { return gameTimer.get(); }
    Timer* ModeTimer() { return modeTimer.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::string GameName();
    void OldLevelStart(int levelId);
    void OldLevelOver(int levelId, bool success);

    std::map<std::string, std::shared_ptr<NewReportJsonProperties>> dicJsonData;
    LevelReportTracker m_levelReport{*this};
    std::unique_ptr<Timer> gameTimer;
    std::unique_ptr<Timer> modeTimer;
    std::map<std::string, int> dicGameModelLoopTimer;
    bool IsalreadyAddListener = false;
};

} // namespace Sdk
