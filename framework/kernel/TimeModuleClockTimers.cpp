// TimeModule: clock timers (deadlines, countdowns, every-second/millisecond/minute handlers)
// and their tick.

#include "framework/kernel/TimeModule.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/TimeMath.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace GameFramework {

namespace {

// Registers clock timers and runs them against one clock reading, `t`, taken in milliseconds. A
// shared id ties a completion handler to its deadline and to an optional every handler, so
// RemoveTime can clear an id from every table without knowing its kind. Input is checked before an
// id is taken, so a refused registration uses none up. Each tick settles deadlines first, then
// lets the three periodic steps measure elapsed time from their own last tick, each in its own
// unit.
constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kMinuteMs = 60000;

/// Decimal text of a number of seconds, with optional surrounding spaces and sign.
double ParseSeconds(const std::string& text) {
    std::string_view s = text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so one plus is stripped by hand: "+5" is
    // read as "5". In "+-5", "++5" and a lone "+" the plus stays, and the text is refused as not a
    // number.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The parse must reach the last character, so "12abc" is refused while "1.5" passes.
    // from_chars also reads "nan" as a value, hence the separate test.
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size() || std::isnan(value))
        throw std::invalid_argument("TimeModule.SetDeadLineStr: \"" + text + "\" is not a number");
    // Reached by text that is a well-formed number but has no finite value, such as "1e999" or
    // "inf".
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
        throw std::out_of_range("TimeModule.SetDeadLineStr: \"" + text + "\" is out of range");
    return value;
}

/// Logs a registration refused for a missing handler and answers the refusal id.
int MissingHandler(const char* operation, const char* handler) {
    CLog::Error(std::string("TimeModule.") + operation + ": the " + handler + " is missing; nothing registered");
    return -1;
}

} // namespace

// ---- Registration ---------------------------------------------------------------------------

int TimeModule::RegisterDeadline(const char* operation, double deadline, CompleteHandler onComplete,
                                 EveryHandle every, TimerTable<EveryTimer>& everyTable) {
    if (!onComplete) return MissingHandler(operation, "completion handler");
    // TickDeadlines skips a timer while `t < deadline`. That comparison is false for NaN, which
    // would complete at once, and stays true for positive infinity, which would never complete.
    if (!std::isfinite(deadline)) {
        CLog::Error(std::string("TimeModule.") + operation + ": the deadline is not a finite number; nothing registered");
        return -1;
    }
    const int id = NextId();
    completeHandlers.Add(id, std::move(onComplete));
    deadlines[id] = deadline;
    // The every handler is stored under the deadline's id, which lets Remaining look up its time
    // left and RemoveTime drop both together. Its period is fixed at 1.
    if (every) everyTable.Add(id, EveryTimer{std::move(every), 1, 0});
    return id;
}

// Adds nothing to `deadlines`, so Remaining answers 0 for these timers and TickDeadlines never
// ends them; they run until removed or cleared.
int TimeModule::RegisterEvery(const char* operation, EveryHandle handle, int period, TimerTable<EveryTimer>& table) {
    if (!handle) return MissingHandler(operation, "handler");
    const int id = NextId();
    table.Add(id, EveryTimer{std::move(handle), period, 0});
    return id;
}

int TimeModule::SetDeadLine(int secondsValue, CompleteHandler onComplete, EveryHandle everySecond) {
    // Refreshes only the reading that LastNow reports; the deadline is absolute and does not
    // depend on it.
    lastNow = LocalClock::Now();
    // int x 1000 in double is exact for every int, unlike 32-bit integer arithmetic.
    return RegisterDeadline("SetDeadLine", static_cast<double>(secondsValue) * 1000.0, std::move(onComplete),
                            std::move(everySecond), everySecondTimers);
}

int TimeModule::SetDeadLineMs(double milliseconds, CompleteHandler onComplete, EveryHandle everySecond) {
    lastNow = LocalClock::Now();
    return RegisterDeadline("SetDeadLineMs", milliseconds, std::move(onComplete), std::move(everySecond),
                            everySecondTimers);
}

int TimeModule::SetDeadLineStr(const std::string& secondsText, CompleteHandler onComplete, EveryHandle everySecond) {
    // Parsed before anything else, so a throw leaves the last reading, the id counter and the
    // tables untouched. Fractions survive: "1.5" gives a deadline of 1500 ms. A finite value that
    // overflows when multiplied by 1000, such as "1e306", is refused by RegisterDeadline with -1
    // instead of throwing.
    const double secondsValue = ParseSeconds(secondsText);
    lastNow = LocalClock::Now();
    return RegisterDeadline("SetDeadLineStr", secondsValue * 1000.0, std::move(onComplete), std::move(everySecond),
                            everySecondTimers);
}

int TimeModule::SetCountDown(int secondsValue, CompleteHandler onComplete, EveryHandle everySecond) {
    if (!onComplete) return MissingHandler("SetCountDown", "completion handler");
    // The countdown becomes an absolute deadline: 3 seconds at clock time 5000 completes at 8000.
    // The deadline stays fixed if SetServerTime later shifts the clock, so the real wait then
    // changes. Zero or negative seconds are due at once and complete in the next deadline step.
    const double deadline = GetNowTime() + static_cast<double>(secondsValue) * 1000.0;
    return RegisterDeadline("SetCountDown", deadline, std::move(onComplete), std::move(everySecond),
                            everySecondTimers);
}

int TimeModule::SetCountDownByMillisecond(int milliseconds, CompleteHandler onComplete, EveryHandle everyMillisecond) {
    if (!onComplete) return MissingHandler("SetCountDownByMillisecond", "completion handler");
    const double deadline = GetNowTime() + static_cast<double>(milliseconds);
    return RegisterDeadline("SetCountDownByMillisecond", deadline, std::move(onComplete), std::move(everyMillisecond),
                            everyMillisecondTimers);
}

int TimeModule::SetEverySecond(EveryHandle handle, int period) {
    return RegisterEvery("SetEverySecond", std::move(handle), period, everySecondTimers);
}

int TimeModule::SetEveryMilliSecond(EveryHandle handle, int period) {
    return RegisterEvery("SetEveryMilliSecond", std::move(handle), period, everyMillisecondTimers);
}

// TickEveryMinute leaves `lastMinuteTick` alone while its table is empty. Without the restart, a
// handler registered after ten idle minutes would be called on the next tick with an elapsed value
// of about 10. A missing handler must not move the start.
int TimeModule::SetEveryMinute(EveryHandle handle, int period) {
    // The first minute counts from the first registration, not from the last tick.
    if (handle && everyMinuteTimers.Empty()) lastMinuteTick = GetNowTime();
    return RegisterEvery("SetEveryMinute", std::move(handle), period, everyMinuteTimers);
}

void TimeModule::RemoveTime(int id) {
    completeHandlers.Remove(id);
    deadlines.erase(id);
    everySecondTimers.Remove(id);
    everyMinuteTimers.Remove(id);
    everyMillisecondTimers.Remove(id);
}

// ---- Tick -----------------------------------------------------------------------------------

int TimeModule::Remaining(int id, double t, std::int64_t unitMs) const {
    // The time left is truncated, not rounded: with 2500 ms to go, a unit of 1000 gives 2 and a
    // unit of 60000 gives 0.
    auto it = deadlines.find(id);
    if (it == deadlines.end()) return 0;
    // 64-bit milliseconds: a deadline weeks away does not fit 32 bits.
    return ClampToInt(TruncateSaturating<std::int64_t>(it->second - t) / unitMs);
}

void TimeModule::TickClockTimers(double t) {
    // Has to come first: it takes completed ids out of the every tables before the steps below
    // walk them.
    TickDeadlines(t);
    TickEverySecond(t);
    TickEveryMillisecond(t);
    TickEveryMinute(t);
}

void TimeModule::TickDeadlines(double t) {
    if (completeHandlers.Empty()) return;
    completedIds.clear();
    completeHandlers.ForEach([&](int id, CompleteHandler& handler) {
        if (!handler) return;
        auto it = deadlines.find(id);
        if (it == deadlines.end() || t < it->second) return;
        // Recorded before the call, so a handler that clears the module also drops the record.
        completedIds.push_back(id);
        handler(id);
    });
    // Removal waits until the pass is over, so an id is still registered while its own handler
    // runs. Clearing the module restarts ids at 1, so a record surviving that could delete a new
    // timer that reused the number.
    for (int id : std::exchange(completedIds, {})) RemoveTime(id);
}

void TimeModule::TickEverySecond(double t) {
    // The surplus is reported but not carried over: ticks at 0 and 1016 pass an elapsed value of
    // 1.016, and the next one comes no earlier than 2016.
    if (t - lastSecondTick < 1000.0) return;
    if (!everySecondTimers.Empty()) {
        const auto elapsed = static_cast<float>((t - lastSecondTick) / 1000.0);
        everySecondTimers.ForEach(
            [&](int id, EveryTimer& timer) { timer.Call(id, Remaining(id, t, kSecondMs), elapsed); });
    }
    // Moves on even with an empty table, so a handler added after an idle stretch does not receive
    // that whole stretch as elapsed time.
    lastSecondTick = t;
}

void TimeModule::TickEveryMillisecond(double t) {
    // An unchanged clock reading runs nothing, so two ticks within the same millisecond call the
    // handlers once.
    if (t <= lastMillisecondTick) return;
    if (!everyMillisecondTimers.Empty()) {
        const auto elapsed = static_cast<float>(t - lastMillisecondTick);
        everyMillisecondTimers.ForEach([&](int id, EveryTimer& timer) { timer.Call(id, Remaining(id, t, 1), elapsed); });
    }
    lastMillisecondTick = t;
}

void TimeModule::TickEveryMinute(double t) {
    if (t - lastMinuteTick < 60000.0 || everyMinuteTimers.Empty()) return;
    // Elapsed is in minutes here, as it is in seconds and milliseconds in the steps above: 90000
    // ms gives 1.5.
    const auto elapsed = static_cast<float>((t - lastMinuteTick) / 60000.0);
    everyMinuteTimers.ForEach(
        [&](int id, EveryTimer& timer) { timer.Call(id, Remaining(id, t, kMinuteMs), elapsed); });
    lastMinuteTick = t;
}

} // namespace GameFramework
