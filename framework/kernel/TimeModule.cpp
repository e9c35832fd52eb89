// TimeModule: life cycle, the tick, clock queries, messages and clearing.
// Clock timers are in TimeModuleClockTimers.cpp, loop and frame timers in TimeModuleFrameTimers.cpp.

#include "framework/kernel/TimeModule.h"

#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/TimeMath.h"

#include <cmath>
#include <string>

namespace GameFramework {

using namespace std::chrono;

namespace {

// Subscribe and Unsubscribe must use the same key with the same owner, since the removal passes no
// callback to match by.
constexpr const char* kPauseKey = "TimeModule.OnGamePause";
constexpr const char* kFocusKey = "TimeModule.OnGameFocus";

/// The bool first argument of a pause or focus message, or false after logging a bad payload.
bool ReadFlag(const ObjectArray* args, std::string_view message, bool& flag) {
    // A missing list, an empty one and a first argument that is not a bool all end up as null
    // here, and `flag` then keeps the caller's value.
    const bool* value = (args && !args->empty()) ? (*args)[0].As<bool>() : nullptr;
    if (!value) {
        CLog::Error("TimeModule: message " + std::string(message) + " needs a bool as its first argument; ignored");
        return false;
    }
    flag = *value;
    return true;
}

/// Clears the tick flag also when a timer callback throws out of the tick.
struct TickGuard {
    bool& flag;
    explicit TickGuard(bool& f) : flag(f) { flag = true; }
    ~TickGuard() { flag = false; }
    // A copy's destructor would clear the flag while the tick is still running.
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;
};

} // namespace

// Hands ResetProcessState to RunServices. Init, OnGameFocus, SetServerTime and SetStartTime call
// this before they change values which that reset restores.
void TimeModule::ForThisRun() { RunServices::ResetAtEnd<TimeModule>(&TimeModule::ResetProcessState); }

TimeModule::~TimeModule() {
    // No dispatcher call here: the module may outlive the dispatcher at process exit.
    *m_alive = false;
}

// ---- Life cycle -----------------------------------------------------------------------------

void TimeModule::Init(const ObjectArray& /*args*/) {
    // The server offset is not touched here, and no messages arrive until Start subscribes.
    ForThisRun();
    referenceTime = defaultEpoch;
    ClearAllTimers();
    FinishInit();
}

void TimeModule::Start() { Subscribe(); }

// Drops listeners and timers but leaves the reference time, server offset and focus flag, which
// ResetProcessState puts back.
void TimeModule::Shutdown() {
    Unsubscribe();
    ClearAllTimers();
    isInit = false;
}

void TimeModule::Update(float elapseSeconds, float realElapseSeconds) {
    // The check stands before the guard is built: a nested call that built its own would clear the
    // outer tick's flag on return.
    if (m_ticking) {
        CLog::Error("TimeModule.Update was called from inside a timer callback; the nested tick is skipped");
        return;
    }
    TickGuard guard(m_ticking);
    // The clocks are read once, before the timers run, and the clock timers receive one
    // precomputed time. Clock timers go first, then loop timers, then frame timers.
    lastNow = LocalClock::Now();
    realtime = engine::Time::RealtimeSinceStartup();
    TickClockTimers(ClockTimeAt(lastNow));
    TickLoopTimers(elapseSeconds, realElapseSeconds);
    TickFrameTimers();
}

void TimeModule::ClearAllTimers() {
    completeHandlers.Clear();
    deadlines.clear();
    everySecondTimers.Clear();
    everyMinuteTimers.Clear();
    everyMillisecondTimers.Clear();
    completedIds.clear();
    loopTimers.Clear();
    frameTimers.Clear();
    frameSecondTimers.Clear();
    frameMinuteTimers.Clear();
    // Ids restart below, so anything still pending would collide with the next timers.
    pendingLoopAdds.clear();
    pendingLoopRemovals.clear();
    pendingFrameAdds = {};
    pendingFrameRemovals.clear();
    frameRemovalWork.clear();
    idCounter = 0;
    lastSecondTick = 0;
    lastMinuteTick = 0;
}

// ---- Messages -------------------------------------------------------------------------------

void TimeModule::Subscribe() {
    // Makes a repeated Start harmless: the listeners are added once until Unsubscribe clears the
    // flag.
    if (m_listening) return;
    // Each handler holds its own reference to the flag, so the flag outlives the module. After the
    // destructor sets it to false, a late message returns without touching `this`.
    std::shared_ptr<bool> alive = m_alive;
    MsgDispatcher::AddEventListener(GlobalEventType::NewGamePause,
                                    EventHandler::From(this, kPauseKey, [this, alive](const ObjectArray* args) {
                                        if (*alive) OnGamePause(args);
                                    }));
    MsgDispatcher::AddEventListener(GlobalEventType::GameFocus,
                                    EventHandler::From(this, kFocusKey, [this, alive](const ObjectArray* args) {
                                        if (*alive) OnGameFocus(args);
                                    }));
    m_listening = true;
}

void TimeModule::Unsubscribe() {
    if (!m_listening) return;
    MsgDispatcher::RemoveEventListener(GlobalEventType::NewGamePause, EventHandler::From(this, kPauseKey, nullptr));
    MsgDispatcher::RemoveEventListener(GlobalEventType::GameFocus, EventHandler::From(this, kFocusKey, nullptr));
    m_listening = false;
}

void TimeModule::OnGamePause(const ObjectArray* args) {
    bool paused = false;
    // Only a pause is passed on to the loop timers; a message carrying false changes nothing here.
    if (!ReadFlag(args, GlobalEventType::NewGamePause, paused) || !paused) return;
    loopTimers.ForEach([](int, LoopTimer& timer) { timer.GamePause(); });
}

void TimeModule::OnGameFocus(const ObjectArray* args) {
    bool focus = true;
    if (!ReadFlag(args, GlobalEventType::GameFocus, focus)) return;
    ForThisRun();
    hasFocus = focus;
}

// ---- Clock queries --------------------------------------------------------------------------

double TimeModule::ClockTimeAt(LocalDateTime at) {
    // In milliseconds: 1.5 s after the reference time with an offset of 500 gives 2000.
    return duration<double, std::milli>(at - referenceTime).count() + serverOffset;
}

double TimeModule::GetNowTime() {
    lastNow = LocalClock::Now();
    return ClockTimeAt(lastNow);
}

std::int64_t TimeModule::GetNowTimeLong() {
    lastNow = LocalClock::Now();
    // Whole local seconds since the reference time, without the server offset; GetNowTime returns
    // milliseconds and includes it.
    return duration_cast<seconds>(lastNow - referenceTime).count();
}

int TimeModule::GetNowTimeInt() { return ClampToInt(GetNowTimeLong()); }

void TimeModule::SetServerTime(double secondsValue) {
    // NaN or infinity stored in the offset would spoil every later ClockTimeAt result.
    if (!std::isfinite(secondsValue)) {
        CLog::Error("TimeModule.SetServerTime: the server time is not a finite number; ignored");
        return;
    }
    ForThisRun();
    // Only the first server time resets the second mark; later ones just replace the offset.
    if (!serverTimeSet) {
        lastSecondTick = 0;
        serverTimeSet = true;
    }
    lastNow = LocalClock::Now();
    // The offset is what local elapsed time lacks to reach the server's. With a server time of 100
    // s and 98.5 s elapsed it is 1500, so ClockTimeAt(lastNow) gives 100000. It is measured
    // against referenceTime, so SetStartTime belongs before this call.
    serverOffset = secondsValue * 1000.0 - duration<double, std::milli>(lastNow - referenceTime).count();
}

void TimeModule::SetStartTime(int year, int month, int day) {
    ForThisRun();
    referenceTime = LocalClock::MakeDateTime(year, month, day);
}

int TimeModule::GetToDayZeroTime() {
    // Counts to the midnight that ends today. With the default epoch and today at 1970-01-02
    // 00:00, that is 40 hours, or 144000.
    return ClampToInt(duration_cast<seconds>(LocalClock::Today() + hours{24} - referenceTime).count());
}

int TimeModule::GetNextDayTwoTime() {
    // One day further than GetToDayZeroTime: 230400 in the same example.
    return ClampToInt(duration_cast<seconds>(LocalClock::Today() + hours{48} - referenceTime).count());
}

// Restores the clock and focus values only; timers are cleared by ClearAllTimers.
void TimeModule::ResetProcessState() {
    referenceTime = defaultEpoch;
    lastNow = defaultEpoch;
    serverOffset = 0;
    serverTimeSet = false;
    hasFocus = true;
}

} // namespace GameFramework
