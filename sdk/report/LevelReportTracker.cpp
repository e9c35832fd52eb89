/*
 * Keeps a small state machine for the current level and lets an event out when the state fits it.
 * Start opens a level, Pause, Quit and Fail halt the timer, Continue and Revive resume it, and
 * Complete, Draw and Skip close it. Most events pass through Send, which stamps the mode name and
 * the timer's total. The timer also calls back into the tracker to report play time while the
 * level runs.
 */
#include "sdk/report/LevelReportTracker.h"

#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "sdk/report/ReportManager.h"
#include "sdk/report/events/ReportEvents.h"

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

std::string ToString(LevelReportState state) {
    switch (state) {
    case LevelReportState::LvNoStart: return "LvNoStart";
    case LevelReportState::LvCanRevive: return "LvCanRevive";
    case LevelReportState::LvQuit: return "LvQuit";
    case LevelReportState::TempNone: return "TempNone";
    case LevelReportState::LvRunning: return "LvRunning";
    case LevelReportState::LvPause: return "LvPause";
    }
    // Reached for a number outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(state));
}

// The timer's callback captures this, so the tracker must stay at the same address as long as the
// timer may fire.
LevelReportTracker::LevelReportTracker(ReportManager& manager)
    : m_manager(manager), m_Timer([this](int step, int total) { ReportGameLvTimes(step, total); }) {}

template <class T>
void LevelReportTracker::Send(T& report) {
    report.mode_name = AppSetting::mineGameModelName;
    // Overwrites any duration the caller put into the report.
    report._duration = m_Timer.TotalTime();
    m_manager.OnNewEvent(report);
}

template <class T>
void LevelReportTracker::End(T& report) {
    m_Timer.Pause();
    // The state closes before the event goes out, so code reached from the send already sees no
    // open level.
    m_LvReportState = LevelReportState::LvNoStart;
    Send(report);
}

bool LevelReportTracker::Running(const char* line) {
    CLog::ReportLog(line);
    // A paused level fails this test too, so progress, a foul or an end during a pause is reported
    // as misuse and dropped.
    if (m_LvReportState == LevelReportState::LvRunning) return true;
    Misuse("上报不合规：关卡未开始" + ToString(m_LvReportState));
    return false;
}

void LevelReportTracker::ReportGameLvTimes(int step, int /*total*/) {
    auto report = m_manager.GetNewReportJsonData<level_gaming>(false, false);
    report->mode_level = m_LevelId;
    // Carries the timer's step rather than its total. That is why this event bypasses Send, which
    // would replace the step with TotalTime.
    report->_duration = step;
    report->mode_name = AppSetting::mineGameModelName;
    m_manager.OnNewEvent(*report);
}

void LevelReportTracker::Misuse(const std::string& text) {
    auto report = m_manager.GetNewReportJsonData<login_nethttperror>(true, false);
    // The misuse text travels in the login_uid field of a login_nethttperror event.
    report->login_uid = text;
    m_manager.NewReport_login_nethttperror(*report);
}

void LevelReportTracker::Start(game_start& report) {
    CLog::ReportLog("上报关卡开始");
    m_IsGamePause = false;
    // Start is accepted in any state. A level still running is replaced without an end event of
    // its own.
    if (m_LvReportState == LevelReportState::LvRunning) m_Timer.Pause();
    m_Timer.Start();
    // The caller must have set mode_level; value() throws on an empty optional.
    m_LevelId = report.mode_level.value();
    m_LvReportState = LevelReportState::LvRunning;
    report.mode_name = AppSetting::mineGameModelName;
    m_manager.OnNewEvent(report);
}

void LevelReportTracker::Pause(game_pause& report) {
    if (!Running("上报关卡暂停")) {
        // While this flag is set, GeneralPause does nothing. A refused pause clears it so that
        // later general pauses and continues get through.
        m_IsGamePause = false;
        return;
    }
    m_Timer.Pause();
    m_LvReportState = LevelReportState::LvPause;
    Send(report);
}

void LevelReportTracker::Continue(game_continue& report) {
    CLog::ReportLog("上报关卡继续");
    // LvQuit is accepted as well as LvPause, so a level that was left can be picked up again.
    if (m_LvReportState != LevelReportState::LvPause && m_LvReportState != LevelReportState::LvQuit) {
        Misuse("上报不合规：继续上报 状态不对[" + ToString(m_LvReportState) + "]");
        return;
    }
    m_Timer.Continue();
    m_LvReportState = LevelReportState::LvRunning;
    Send(report);
}

void LevelReportTracker::Quit() {
    if (m_LvReportState == LevelReportState::LvRunning) {
        CLog::ReportLog("上报关卡离开");
        AutoPause();
        // Must come after AutoPause, which needs LvRunning to pass its check and itself sets
        // LvPause. From LvPause, below, just the state changes and no second pause event is sent.
        m_LvReportState = LevelReportState::LvQuit;
    } else if (m_LvReportState == LevelReportState::LvPause) {
        CLog::ReportLog("上报关卡离开");
        m_LvReportState = LevelReportState::LvQuit;
    }
}

void LevelReportTracker::Progress(game_progress& report) {
    if (Running("上报关卡进度")) Send(report);
}

void LevelReportTracker::Foul(game_foul& report) {
    if (Running("上报关卡Foul")) Send(report);
}

void LevelReportTracker::Fail(game_fail& report) {
    if (!Running("上报关卡失败")) return;
    m_Timer.Pause();
    // The timer is paused rather than stopped, so Revive can continue it. Until then the level
    // does not count as open, and focus changes send nothing.
    m_LvReportState = LevelReportState::LvCanRevive;
    Send(report);
}

void LevelReportTracker::Revive(game_revive& report) {
    CLog::ReportLog("上报关卡复活");
    if (m_LvReportState != LevelReportState::LvCanRevive) return Misuse("上报不合规：复活必须在失败上报后面");
    m_IsGamePause = false;
    m_Timer.Continue();
    m_LvReportState = LevelReportState::LvRunning;
    Send(report);
}

void LevelReportTracker::Complete(game_complete& report) {
    if (Running("上报关卡完成")) End(report);
}

void LevelReportTracker::Draw(game_draw& report) {
    if (Running("上报关卡平局")) End(report);
}

void LevelReportTracker::Skip(game_skip& report) {
    // Skipping needs no running level: in any other state the event goes out with duration 0 and
    // the state stays, so a paused level remains paused.
    if (m_LvReportState != LevelReportState::LvRunning) {
        report._duration = 0;
        m_manager.OnNewEvent(report);
        return;
    }
    m_IsGamePause = false;
    End(report);
}

// Drops the level without sending an event.
void LevelReportTracker::Stop() {
    m_Timer.Stop();
    m_LvReportState = LevelReportState::LvNoStart;
}

void LevelReportTracker::AutoPause() {
    auto report = m_manager.GetNewReportJsonData<game_pause>(false, false);
    report->mode_level = m_LevelId;
    Pause(*report);
}

void LevelReportTracker::AutoContinue() {
    auto report = m_manager.GetNewReportJsonData<game_continue>(false, false);
    report->mode_level = m_LevelId;
    Continue(*report);
}

void LevelReportTracker::GeneralPause(bool paused) {
    // A failed, quit or unstarted level is not open and ignores the framework's pause.
    if (m_IsGamePause || !IsOpen()) return;
    if (paused) AutoPause();
    else AutoContinue();
}

void LevelReportTracker::Focus(bool hasFocus) {
    // Focus changes are only reported; neither the timer nor the state is touched here.
    if (!IsOpen()) return;
    if (!hasFocus) {
        CLog::ReportLog("上报关卡后台");
        auto report = m_manager.GetNewReportJsonData<game_background>(false, false);
        report->mode_level = m_LevelId;
        Send(*report);
    } else {
        CLog::ReportLog("m_LvReportState=" + ToString(m_LvReportState));
        CLog::ReportLog("上报关卡前台");
        auto report = m_manager.GetNewReportJsonData<game_foreground>(false, false);
        report->mode_level = m_LevelId;
        Send(*report);
    }
}

void LevelReportTracker::Update() {
    // Ticks reach the timer in LvRunning alone, so paused time is not fed to it.
    if (m_LvReportState == LevelReportState::LvRunning) m_Timer.Update();
}

void LevelReportTracker::Update(float unscaledDelta) {
    if (m_LvReportState == LevelReportState::LvRunning) m_Timer.Update(unscaledDelta);
}

} // namespace Sdk
