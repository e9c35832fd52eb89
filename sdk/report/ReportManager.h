#pragma once

#include "framework/kernel/Any.h"
#include "sdk/report/AFReportBaseData.h"
#include "sdk/report/LevelReportTracker.h"
#include "sdk/report/NewReportJsonProperties.h"
#include "sdk/report/Timer.h"
#include "sdk/report/events/ReportEventList.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace GameFramework {
enum class MineGameModel;
}

namespace Sdk {

#define GF_REPORT_FORWARD(name, wrapper, ...) class name;
GF_REPORT_EVENTS(GF_REPORT_FORWARD)
#undef GF_REPORT_FORWARD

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
    /// An attribution event, whatever the report type: `att` is forced on (with a warning), the
    /// whole object goes out as JSON.
    template <class T>
    void ReportAttEvent(T& report) requires std::is_base_of_v<AFReportBaseData, T> {
        ReportAtt(report);
    }
    /// Once-only reporting where the platform has none: true the first time for `eventId` (kept
    /// in the SDK cache), false after, and false while the cache is not loaded.
    bool CheckWebGLEventOnce(const std::string& eventId);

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
    // NewReport_<class>(ReportClass) for each event whose wrapper is not Own.
#define GF_REPORT_WRAPPER_ModeName(name) void NewReport_##name(name& ReportClass);
#define GF_REPORT_WRAPPER_AsGiven(name) void NewReport_##name(name& ReportClass);
#define GF_REPORT_WRAPPER_Ignored(name) void NewReport_##name(name& /*ReportClass*/) {}
#define GF_REPORT_WRAPPER_Own(name)
#define GF_REPORT_DECLARE(name, wrapper, ...) GF_REPORT_WRAPPER_##wrapper(name)
    GF_REPORT_EVENTS(GF_REPORT_DECLARE)
#undef GF_REPORT_DECLARE
#undef GF_REPORT_WRAPPER_ModeName
#undef GF_REPORT_WRAPPER_AsGiven
#undef GF_REPORT_WRAPPER_Ignored
#undef GF_REPORT_WRAPPER_Own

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
    /// Whether a level event carries the level id its styles need; logs the skip when not.
    void ReportAtt(AFReportBaseData& report);
    bool HasLevelId(const char* event, const std::optional<int>& objectLevel, const std::optional<int>& LevelId) const;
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
