#pragma once

#include "sdk/report/LevelReportState.h"
#include "sdk/report/Timer.h"

#include <string>

namespace Sdk {

class ReportManager;
class game_start;
class game_pause;
class game_continue;
class game_progress;
class game_foul;
class game_fail;
class game_revive;
class game_complete;
class game_draw;
class game_skip;

/// Follows one level at a time and sends its events in a consistent order; calls in a wrong
/// order go out as a misuse report and leave the state alone.
class LevelReportTracker {
public:
    explicit LevelReportTracker(ReportManager& manager);

    void Start(game_start& report);
    void Pause(game_pause& report);
    void Continue(game_continue& report);
    void Quit();
    void Progress(game_progress& report);
    void Foul(game_foul& report);
    void Fail(game_fail& report);
    void Revive(game_revive& report);
    void Complete(game_complete& report);
    void Draw(game_draw& report);
    void Skip(game_skip& report);
    void Stop();
    /// The framework's general pause or continue.
    void GeneralPause(bool paused);
    void Focus(bool hasFocus);
    void Update();
    void Update(float unscaledDelta);

    bool m_IsGamePause = false;
    LevelReportState State() const { return m_LvReportState; }
    int LevelId() const { return m_LevelId; }
    int TotalTime() const { return m_Timer.TotalTime(); }

private:
    void ReportGameLvTimes(int step, int total);
    void Misuse(const std::string& text);
    void AutoPause();
    void AutoContinue();
    bool IsOpen() const { return m_LvReportState == LevelReportState::LvRunning || m_LvReportState == LevelReportState::LvPause; }
    /// Logs `line`; true while the level runs, else the misuse is reported.
    bool Running(const char* line);
    /// Adds the mode name and the level time, and sends.
    template <class T>
    void Send(T& report);
    /// The level ends: its timer paused, no level open, the event sent.
    template <class T>
    void End(T& report);

    ReportManager& m_manager;
    LevelReportState m_LvReportState = LevelReportState::LvNoStart;
    int m_LevelId = 0;
    Timer m_Timer;
};

} // namespace Sdk
