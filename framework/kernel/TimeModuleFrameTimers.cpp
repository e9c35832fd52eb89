// TimeModule: loop timers and frame timers (both on the engine's frame time) and their tick.

#include "framework/kernel/TimeModule.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/TimeMath.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace GameFramework {

namespace {

// Queues loop and frame timers and advances them on the engine's frame time. Additions and
// removals only fill pending lists, and the next tick applies removals first, then additions, then
// advances the tables. The tick detaches each pending list before working through it, so requests
// made by callbacks during the tick collect for the following one. Calls that play, pause, reset
// or read a loop timer look only in the active table, so they reach a new timer once a tick has
// moved it there.
std::string NotFound(const char* prefix, int id) {
    return std::string(prefix) + "，未找到对应ID[" + std::to_string(id) + "]的数据类";
}

int RefuseStep(const char* operation) {
    CLog::Error(std::string("TimeModule.") + operation +
                ": the step or duration must be a finite number of seconds >= 0; nothing registered");
    return -1;
}

} // namespace

// ---- Loop timers ----------------------------------------------------------------------------

int TimeModule::AddLoopTimer(int step, std::function<void(int)> callback, bool play, bool useTimeScale) {
    return AddLoopTimer(step, false, std::move(callback), play, useTimeScale);
}

int TimeModule::AddLoopTimer(int step, bool useGamePause, std::function<void(int)> callback, bool play,
                             bool useTimeScale) {
    if (step < 0) return RefuseStep("AddLoopTimer");
    return QueueLoopTimer(LoopTimer(0, step, useGamePause, useTimeScale, std::move(callback)), play);
}

int TimeModule::AddLoopTimer(float step, bool useGamePause, bool useTimeScale, bool play,
                             std::function<void(float)> callback) {
    // NaN is not less than zero, so the sign test alone would let it through. A step of 0 is
    // accepted.
    if (!std::isfinite(step) || step < 0) return RefuseStep("AddLoopTimer");
    return QueueLoopTimer(LoopTimer(0, step, useGamePause, useTimeScale, std::move(callback)), play);
}

int TimeModule::QueueLoopTimer(LoopTimer timer, bool play) {
    // The overloads build the timer with id 0; the real id is assigned here, after their checks,
    // so a refused step uses up no id.
    timer.id = NextId();
    timer.isPaused = !play;
    pendingLoopAdds.push_back(std::move(timer));
    // Counts active timers only; the one just queued is not included.
    CLog::Log(LogTAG::Time, "当前循环计时器个数：" + std::to_string(loopTimers.Count()));
    // Read from the stored element because `timer` has been moved from.
    return pendingLoopAdds.back().id;
}

void TimeModule::RemoveLoopTimer(int id, std::function<void(int)> callback) {
    // A timer still waiting for its first tick is simply never created.
    if (std::erase_if(pendingLoopAdds, [id](const LoopTimer& timer) { return timer.id == id; }) > 0) return;
    // Queued without checking that the id exists; an unknown one only gives a warning at the next
    // tick. An active timer stays in the table until then, but removals run before time is added,
    // so it gains no further frame.
    pendingLoopRemovals.push_back(id);
    if (!callback) return;
    // Reports the time at the moment of the request, truncated: 2.7 seconds into a step gives 2.
    // An id without an active timer gets no callback.
    if (LoopTimer* timer = loopTimers.Find(id)) callback(TruncateSaturating<int>(timer->elapsed));
}

void TimeModule::PlayLoopTimer(int id) {
    if (LoopTimer* timer = loopTimers.Find(id)) timer->Pause(false);
    else CLog::Warning(NotFound("PlayLoopTimer错误", id));
}

void TimeModule::PauseLoopTimer(int id, std::function<void(int)> callback) {
    LoopTimer* timer = loopTimers.Find(id);
    if (!timer) {
        CLog::Warning(NotFound("PauseLoopTimer", id));
        return;
    }
    // Paused before the callback runs, so a callback that calls PlayLoopTimer has the last word
    // and leaves the timer running.
    timer->Pause(true);
    if (callback) callback(TruncateSaturating<int>(timer->elapsed));
}

void TimeModule::ResetLoopTimer(int id, bool resetTotal) {
    if (LoopTimer* timer = loopTimers.Find(id)) timer->ResetTimer(resetTotal);
    else CLog::Warning(NotFound("ResetLoopTimer", id));
}

int TimeModule::GetLoopTimerValue(int id) {
    // Reads the running total across steps, unlike the remove and pause reports, which use the
    // time since the last step. A total of 61.9 seconds gives 61.
    if (LoopTimer* timer = loopTimers.Find(id)) return TruncateSaturating<int>(timer->TotalTime);
    CLog::Warning(NotFound("GetLoopTimerValue", id));
    return 0;
}

void TimeModule::TickLoopTimers(float elapseSeconds, float realElapseSeconds) {
    // An id queued twice is removed the first time and gives the warning the second time.
    for (int id : std::exchange(pendingLoopRemovals, {})) {
        if (LoopTimer* timer = loopTimers.Find(id)) {
            timer->Destroy();
            loopTimers.Remove(id);
        } else {
            CLog::Warning(NotFound("RemoveLoopTimer", id));
        }
    }
    // Added before time is handed out, so a new timer is credited with the whole of this frame.
    for (LoopTimer& timer : std::exchange(pendingLoopAdds, {})) loopTimers.Add(timer.id, std::move(timer));
    // Two separate passes: every timer receives this frame's time before the first Check, so
    // whatever a Check sets off sees all timers at the same moment, whatever their order in the
    // table.
    loopTimers.ForEach([&](int, LoopTimer& timer) { timer.AddTimes(elapseSeconds, realElapseSeconds); });
    loopTimers.ForEach([](int, LoopTimer& timer) { timer.Check(); });
}

// ---- Frame timers ---------------------------------------------------------------------------

int TimeModule::AddFrameTimer(float duration, bool useTimeScale, std::function<void()> onDone,
                              std::function<void(float)> onProgress, std::function<void()> onEverySecond) {
    if (!std::isfinite(duration) || duration < 0) return RefuseStep("AddFrameTimer");
    const int id = NextId();
    pendingFrameAdds.timers.emplace_back(id, duration, useTimeScale, false, std::move(onDone), std::move(onProgress));
    // The companion shares the one-shot's id, so a single removal, by request or on completion,
    // takes both out.
    if (onEverySecond) pendingFrameAdds.secondTimers.emplace_back(id, 1.0f, useTimeScale, true, std::move(onEverySecond));
    return id;
}

int TimeModule::AddFrameEverySecondTimer(bool useTimeScale, std::function<void()> callback) {
    const int id = NextId();
    pendingFrameAdds.secondTimers.emplace_back(id, 1.0f, useTimeScale, true, std::move(callback));
    return id;
}

int TimeModule::AddFrameEveryMinuteTimer(bool useTimeScale, std::function<void()> callback) {
    const int id = NextId();
    pendingFrameAdds.minuteTimers.emplace_back(id, 60.0f, useTimeScale, true, std::move(callback));
    return id;
}

void TimeModule::RemoveFrameTimer(int id) {
    // Timers still waiting for their first tick are dropped at once, so the removal cannot come
    // before their addition; ones already in a table leave it at the next tick.
    auto sameId = [id](const FrameTimer& timer) { return timer.id == id; };
    std::erase_if(pendingFrameAdds.timers, sameId);
    std::erase_if(pendingFrameAdds.secondTimers, sameId);
    std::erase_if(pendingFrameAdds.minuteTimers, sameId);
    // Queued even if the timer was only pending; the tick then removes an id that no table holds,
    // which changes nothing.
    pendingFrameRemovals.push_back(id);
}

void TimeModule::TickFrameTimers() {
    // `frameRemovalWork` may already hold one-shots that completed in the previous tick. If such a
    // timer's id was also passed to RemoveFrameTimer, the search keeps it from being listed twice.
    for (int id : std::exchange(pendingFrameRemovals, {}))
        if (std::find(frameRemovalWork.begin(), frameRemovalWork.end(), id) == frameRemovalWork.end())
            frameRemovalWork.push_back(id);
    for (int id : std::exchange(frameRemovalWork, {})) {
        frameTimers.Remove(id);
        frameSecondTimers.Remove(id);
        frameMinuteTimers.Remove(id);
    }

    // Taking the lists out whole leaves the members empty, so a callback that adds a timer appends
    // to a fresh vector, not to one being walked.
    PendingFrameAdds adds = std::exchange(pendingFrameAdds, {});
    for (FrameTimer& timer : adds.timers) frameTimers.Add(timer.id, std::move(timer));
    for (FrameTimer& timer : adds.secondTimers) frameSecondTimers.Add(timer.id, std::move(timer));
    for (FrameTimer& timer : adds.minuteTimers) frameMinuteTimers.Add(timer.id, std::move(timer));

    // Runs before the one-shots, so in the frame where a one-shot completes its companion has
    // already been advanced.
    frameSecondTimers.ForEach([](int, FrameTimer& timer) { timer.AddTimer(); });
    // A completed one-shot is only noted here; it and its companion leave the tables at the start
    // of the next tick. The Contains test matters because ids restart at 1 after a clear, and a
    // stale id could remove a newer timer.
    frameTimers.ForEach([&](int id, FrameTimer& timer) {
        timer.AddTimer();
        // A callback that cleared the module has dropped this timer already.
        if (timer.isComplete && frameTimers.Contains(id)) frameRemovalWork.push_back(id);
    });
    // No completion check is needed: these timers repeat until they are removed.
    frameMinuteTimers.ForEach([](int, FrameTimer& timer) { timer.AddTimer(); });
}

} // namespace GameFramework
