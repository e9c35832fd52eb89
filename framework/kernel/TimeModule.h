#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/EveryTimer.h"
#include "framework/kernel/FrameTimer.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/LocalClock.h"
#include "framework/kernel/LoopTimer.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/kernel/TimerTable.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameFramework {

/// The framework's notion of "now" and owner of every timer. Three families share one id
/// counter (ids from 1 after Init; -1 means refused):
/// - clock timers (deadlines, countdowns, handlers every N seconds, milliseconds or minutes) on
///   the module clock: milliseconds since `referenceTime` on the local wall clock, plus the
///   server offset;
/// - loop timers and frame timers on the engine's frame time, advancing only while the app has
///   focus.
/// A tick runs deadlines, then the every-second, every-millisecond and every-minute handlers,
/// then loop timers, then frame timers. Clock timers registered during a tick are first seen at
/// the next tick; loop and frame timers enter and leave their tables only at a tick. Main
/// thread only.
class TimeModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.TimeModule")

public:
    /// Zero point installed by Init: 1970-01-01 08:00:00 local (on a UTC+8 device the clock
    /// without server offset reads Unix milliseconds).
    static constexpr LocalDateTime defaultEpoch =
        LocalDateTime{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}} + std::chrono::hours{8};

    TimeModule() = default;
    ~TimeModule() override;
    TimeModule(const TimeModule&) = delete;
    TimeModule& operator=(const TimeModule&) = delete;

    // Module life cycle
    int Priority() const override { return ModulePriority::TimeModule; }
    /// Installs `defaultEpoch`, empties every table and pending list, restarts ids at 1; the
    /// server offset is kept. Arguments are ignored.
    void Init(const ObjectArray& args) override;
    /// Starts listening to "GF_NewGamePause" and "GF_GameFocus".
    void Start() override;
    /// One tick: clock timers, loop timers, frame timers. Scaled and real frame seconds.
    void Update(float elapseSeconds, float realElapseSeconds) override;
    /// Stops listening and drops every timer, pending ones included.
    void Shutdown() override;

    // Clock queries
    /// Clock time now in milliseconds, server offset included; refreshes the last reading.
    double GetNowTime();
    /// Whole seconds since `referenceTime` on the wall clock, without server offset.
    std::int64_t GetNowTimeLong();
    /// As GetNowTimeLong, clamped into int.
    int GetNowTimeInt();
    /// Aligns the clock to the server: from now on GetNowTime reads `seconds` x 1000 plus the
    /// wall-clock milliseconds since this call. The first call ever restarts the every-second
    /// tick. A non-finite value is logged and ignored.
    void SetServerTime(double seconds);
    /// Engine real time since start-up in milliseconds, as captured at the last tick.
    double RealtimeSinceStartup() const { return realtime * 1000.0; }
    /// Moves the zero point to 00:00:00 of the given local date (Init restores `defaultEpoch`);
    /// throws std::out_of_range for an invalid date.
    static void SetStartTime(int year, int month, int day);
    /// Whole seconds from `referenceTime` to the start of tomorrow (local), without server offset.
    static int GetToDayZeroTime();
    /// Whole seconds from `referenceTime` to the start of the day after tomorrow (local).
    static int GetNextDayTwoTime();

    // Process-wide clock state (shared by all instances, kept across Shutdown and Init)
    /// Zero point of the clock.
    static LocalDateTime ReferenceTime() { return referenceTime; }
    /// Last wall-clock reading of a query or tick.
    static LocalDateTime LastNow() { return lastNow; }
    /// Milliseconds added to the wall clock by SetServerTime.
    static double ServerOffset() { return serverOffset; }
    /// SetServerTime has run at least once.
    static bool IsServerTimeSet() { return serverTimeSet; }
    /// The app has focus; loop and frame timers advance only while it is set.
    static bool HasFocus() { return hasFocus; }
    /// Restores the start-up values: reference time `defaultEpoch`, no server offset, focus set.
    static void ResetProcessState();
    /// The clock's and focus's state belongs to the run that set it: its end calls ResetProcessState.
    static void ForThisRun();

    // Clock timers: deadlines and countdowns (the every handler is optional, called at each
    // every-second or every-millisecond tick with the time left, never in the completing tick)
    /// Completes at clock second `seconds`; -1 without a completion handler.
    int SetDeadLine(int seconds, CompleteHandler onComplete, EveryHandle everySecond = {});
    /// Completes at clock millisecond `milliseconds`; -1 without a handler or for a non-finite time.
    int SetDeadLineMs(double milliseconds, CompleteHandler onComplete, EveryHandle everySecond = {});
    /// Completes at the clock second given as decimal text; throws std::invalid_argument (not a
    /// number) or std::out_of_range before anything is registered.
    int SetDeadLineStr(const std::string& seconds, CompleteHandler onComplete, EveryHandle everySecond = {});
    /// Completes `seconds` from now.
    int SetCountDown(int seconds, CompleteHandler onComplete, EveryHandle everySecond = {});
    /// Completes `milliseconds` from now; the every handler runs each tick the clock advanced,
    /// with the milliseconds left.
    int SetCountDownByMillisecond(int milliseconds, CompleteHandler onComplete, EveryHandle everyMillisecond = {});

    // Clock timers: periodic handlers without deadline (-1 without a handler)
    /// Calls `handle(id, 0)` every `period` seconds.
    int SetEverySecond(EveryHandle handle, int period);
    /// Calls `handle(id, 0)` every `period` milliseconds of clock time, at most once per tick.
    int SetEveryMilliSecond(EveryHandle handle, int period);
    /// Calls `handle(id, 0)` every `period` minutes; the first minute counts from the first
    /// registration into an empty table.
    int SetEveryMinute(EveryHandle handle, int period);
    /// Removes a clock timer of any kind at once; unknown ids are ignored.
    void RemoveTime(int id);

    // Loop timers (created and removed at the next tick; -1 for a negative or non-finite step)
    /// Integer-form loop timer of `step` whole seconds, without game-pause reports. `play` false
    /// creates it paused, for PlayLoopTimer to start.
    int AddLoopTimer(int step, std::function<void(int)> callback, bool play, bool useTimeScale);
    /// Integer-form loop timer; `useGamePause` reports the partial step when the game pauses.
    int AddLoopTimer(int step, bool useGamePause, std::function<void(int)> callback, bool play, bool useTimeScale);
    /// Float-form loop timer of `step` seconds.
    int AddLoopTimer(float step, bool useGamePause, bool useTimeScale, bool play, std::function<void(float)> callback);
    /// Queues the removal; an active timer first reports its whole seconds since the last step.
    /// A timer added since the last tick is dropped at once and never runs.
    void RemoveLoopTimer(int id, std::function<void(int)> callback = {});
    void PlayLoopTimer(int id);
    /// Pauses an active timer, then reports its whole seconds since the last step.
    void PauseLoopTimer(int id, std::function<void(int)> callback = {});
    /// Restarts the step; `resetTotal` also clears the total running time.
    void ResetLoopTimer(int id, bool resetTotal);
    /// Whole seconds of running of an active timer; 0 (with a warning) otherwise.
    int GetLoopTimerValue(int id);

    // Frame timers (created and removed at the next tick; -1 for a negative or non-finite duration)
    /// One-shot timer of `duration` seconds; `onEverySecond` adds a repeating one-second
    /// companion under the same id, removed together with it.
    int AddFrameTimer(float duration, bool useTimeScale, std::function<void()> onDone,
                      std::function<void(float)> onProgress = {}, std::function<void()> onEverySecond = {});
    /// Repeating timer of one second (the surplus carries over).
    int AddFrameEverySecondTimer(bool useTimeScale, std::function<void()> callback);
    /// Repeating timer of sixty seconds.
    int AddFrameEveryMinuteTimer(bool useTimeScale, std::function<void()> callback);
    /// Queues the removal of the id from every frame-timer table; timers added since the last
    /// tick are dropped at once and never run.
    void RemoveFrameTimer(int id);

    // Messages and clearing
    /// "GF_NewGamePause" listener: pause true gives every loop timer its game-pause step.
    void OnGamePause(const ObjectArray* args);
    /// "GF_GameFocus" listener: sets the focus flag.
    void OnGameFocus(const ObjectArray* args);
    /// Drops every timer of every family, pending additions and removals included, and
    /// restarts ids at 1.
    void ClearAllTimers();

private:
    struct PendingFrameAdds {
        std::vector<FrameTimer> timers;        ///< for frameTimers
        std::vector<FrameTimer> secondTimers;  ///< for frameSecondTimers
        std::vector<FrameTimer> minuteTimers;  ///< for frameMinuteTimers
    };

    int NextId() { return ++idCounter; }
    /// Clock time of `at`: milliseconds since `referenceTime` plus the server offset.
    static double ClockTimeAt(LocalDateTime at);
    int RegisterDeadline(const char* operation, double deadline, CompleteHandler onComplete, EveryHandle every,
                         TimerTable<EveryTimer>& everyTable);
    int RegisterEvery(const char* operation, EveryHandle handle, int period, TimerTable<EveryTimer>& table);
    /// Time left until the deadline of `id` in units of `unitMs`, or 0 without deadline.
    int Remaining(int id, double t, std::int64_t unitMs) const;
    int QueueLoopTimer(LoopTimer timer, bool play);
    void Subscribe();
    void Unsubscribe();

    // Tick steps
    void TickClockTimers(double t);
    void TickDeadlines(double t);
    void TickEverySecond(double t);
    void TickEveryMillisecond(double t);
    void TickEveryMinute(double t);
    void TickLoopTimers(float elapseSeconds, float realElapseSeconds);
    void TickFrameTimers();

    // Process-wide state
    static inline LocalDateTime referenceTime = defaultEpoch;
    static inline LocalDateTime lastNow = defaultEpoch;
    static inline double serverOffset = 0;  ///< milliseconds
    static inline bool serverTimeSet = false;
    static inline bool hasFocus = true;

    // Clock
    int idCounter = 0;               ///< last id handed out
    double realtime = 0;             ///< engine real seconds since start, at the last tick
    double lastSecondTick = 0;       ///< clock ms of the last every-second tick
    double lastMillisecondTick = 0;  ///< clock ms of the last every-millisecond tick
    double lastMinuteTick = 0;       ///< clock ms of the last every-minute tick

    // Clock timers
    TimerTable<CompleteHandler> completeHandlers;
    std::unordered_map<int, double> deadlines;  ///< id -> clock ms of completion
    TimerTable<EveryTimer> everySecondTimers;
    TimerTable<EveryTimer> everyMillisecondTimers;
    TimerTable<EveryTimer> everyMinuteTimers;
    std::vector<int> completedIds;  ///< completed during the current tick

    // Loop timers
    TimerTable<LoopTimer> loopTimers;
    std::vector<LoopTimer> pendingLoopAdds;
    std::vector<int> pendingLoopRemovals;

    // Frame timers
    TimerTable<FrameTimer> frameTimers;
    TimerTable<FrameTimer> frameSecondTimers;
    TimerTable<FrameTimer> frameMinuteTimers;
    PendingFrameAdds pendingFrameAdds;
    std::vector<int> pendingFrameRemovals;
    std::vector<int> frameRemovalWork;  ///< removed at the start of the next frame-timer step

    bool m_listening = false;
    bool m_ticking = false;
    /// Read by the message listeners, so a module destroyed without Shutdown ignores messages
    /// without touching the dispatcher from its destructor.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace GameFramework
