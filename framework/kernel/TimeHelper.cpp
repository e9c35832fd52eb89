/*
 * Converts between local date-times and epoch counts, writes dates and durations as text, and
 * schedules a delayed action. Calendar formatting goes through Split, which breaks a time point
 * into date, weekday and time of day, and through Pad, which sets the digits. The notification
 * builders first compute a date-time and then share ToSDKNotificationformat. Range checks run
 * before the arithmetic or narrowing they protect, and failures surface as std::out_of_range.
 * Apart from the array buffer no state is kept between calls.
 */
#include "framework/kernel/TimeHelper.h"

#include "engine/player/Player.h"
#include "engine/routine/Task.h"
#include "engine/routine/Waits.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/TimeModule.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace GameFramework {

using namespace std::chrono;

namespace {

// The order is fixed by the lookups in FormatLongDate: weekday encoding 0 is Sunday, and month 1
// reads index 0.
constexpr std::array<const char*, 7> kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

/// Decimal digits of `value` left-padded with '0' to at least `width`; a minus sign goes in
/// front of the padding.
std::string Pad(std::int64_t value, std::size_t width) {
    // Negating after the cast to unsigned gives the right magnitude even for the lowest int64,
    // where negating the signed value would overflow. The sign is not counted in the width: -5 at
    // width 2 becomes "-05".
    std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

struct Fields {
    year_month_day date;
    weekday day;
    hh_mm_ss<microseconds> time;
};

Fields Split(LocalDateTime t) {
    // floor, unlike a cast, rounds toward the past, so the time of day stays in 0 to 24 hours for
    // dates before 1970 too. Truncation would give those a negative remainder and the wrong day.
    const local_days date = floor<days>(t);
    return {year_month_day{date}, weekday{date}, hh_mm_ss<microseconds>{t - date}};
}

/// Local now plus `amount` units of `unitMicros`, rounded to the microsecond.
LocalDateTime AddAmount(LocalDateTime t, float amount, double unitMicros) {
    const double micros = static_cast<double>(amount) * unitMicros;
    const double limit = static_cast<double>((LocalClock::MaxValue() - LocalClock::MinValue()).count());
    // The negated comparison also catches NaN, and infinity exceeds the limit. This has to come
    // before llround and the addition, because a huge amount would overflow there; CheckRange
    // afterwards sees only results that fit the microsecond count. For example, 0.5 days is
    // 43,200,000,000 microseconds and passes.
    if (!(std::fabs(micros) <= limit))
        throw std::out_of_range("TimeHelper.ToSDKNotificationData: the amount leaves the years 1..9999");
    const LocalDateTime result = t + microseconds{std::llround(micros)};
    LocalClock::CheckRange(result, "TimeHelper.ToSDKNotificationData");
    return result;
}

// Both parameters are taken by value so that they live in the coroutine's frame. References would
// dangle, since Delay returns before the wait is over.
engine::Task<> RunAfter(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

} // namespace

// ---- Timestamps -----------------------------------------------------------------------------

int TimeHelper::ToTimestamp(LocalDateTime dateTime) {
    const auto secondsValue = duration_cast<seconds>(dateTime - TimeModule::defaultEpoch).count();
    // The count is still wide here, so an out-of-range value is seen before the cast to int could
    // change it. Local midnight on 1970-01-01 gives -28800, as the epoch is at 08:00.
    if (secondsValue < std::numeric_limits<int>::min() || secondsValue > std::numeric_limits<int>::max())
        throw std::out_of_range("TimeHelper.ToTimestamp: the date-time is too far from the epoch for int seconds");
    return static_cast<int>(secondsValue);
}

std::int64_t TimeHelper::ToTimestampLong(LocalDateTime dateTime) {
    return duration_cast<milliseconds>(dateTime - TimeModule::defaultEpoch).count();
}

// No range check is needed: an int spans about 68 years either side of 1970, well inside the years
// 1..9999.
LocalDateTime TimeHelper::ToDateTime(int secondsValue) { return TimeModule::defaultEpoch + seconds{secondsValue}; }

LocalDateTime TimeHelper::ToDateTime(std::int64_t millisecondsValue) {
    // The limits are compared in milliseconds because the addition below converts to microseconds,
    // and multiplying an extreme input by 1000 would overflow. Truncation toward zero keeps both
    // limits inside the valid range.
    const auto lowest = duration_cast<milliseconds>(LocalClock::MinValue() - TimeModule::defaultEpoch).count();
    const auto highest = duration_cast<milliseconds>(LocalClock::MaxValue() - TimeModule::defaultEpoch).count();
    if (millisecondsValue < lowest || millisecondsValue > highest)
        throw std::out_of_range("TimeHelper.ToDateTime: " + std::to_string(millisecondsValue) +
                                " ms lies outside the years 1..9999");
    return TimeModule::defaultEpoch + milliseconds{millisecondsValue};
}

std::string TimeHelper::ToDateTimeString(int secondsValue) { return FormatLongDate(ToDateTime(secondsValue)); }

std::string TimeHelper::ToDateTimeString(std::int64_t millisecondsValue) {
    return FormatLongDate(ToDateTime(millisecondsValue));
}

std::string TimeHelper::ToLongTimeString(int secondsValue) { return FormatFullDateTime(ToDateTime(secondsValue)); }

std::string TimeHelper::ToLongTimeString(std::int64_t millisecondsValue) {
    return FormatFullDateTime(ToDateTime(millisecondsValue));
}

// ---- en-US patterns -------------------------------------------------------------------------

std::string TimeHelper::FormatLongDate(LocalDateTime dateTime) {
    const Fields f = Split(dateTime);
    std::string out = kWeekdays[f.day.c_encoding()];
    out += ", ";
    out += kMonths[static_cast<unsigned>(f.date.month()) - 1];
    out += ' ';
    out += std::to_string(static_cast<unsigned>(f.date.day()));
    out += ", ";
    out += Pad(static_cast<int>(f.date.year()), 4);
    return out;
}

std::string TimeHelper::FormatFullDateTime(LocalDateTime dateTime) {
    const Fields f = Split(dateTime);
    const int hour24 = static_cast<int>(f.time.hours().count());
    // Hours 0 and 12 both read as 12, and the suffix tells them apart: 0 gives "12 AM", 12 gives
    // "12 PM", 13 gives "1 PM".
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    std::string out = FormatLongDate(dateTime);
    out += ' ';
    out += std::to_string(hour12);
    out += ':';
    out += Pad(f.time.minutes().count(), 2);
    out += ':';
    out += Pad(f.time.seconds().count(), 2);
    out += hour24 < 12 ? " AM" : " PM";
    return out;
}

// ---- Durations ------------------------------------------------------------------------------

std::string TimeHelper::ToHHMMSS(int s) {
    // For 3725 the hours are 1, the remainder 125 gives 2 minutes, and 3725 % 60 leaves 5 seconds.
    return std::to_string(s / 3600) + ":" + Pad(s % 3600 / 60, 2) + ":" + Pad(s % 60, 2);
}

std::string TimeHelper::ToDDHHMMSS(int s) {
    std::array<std::string, 4> parts;
    std::size_t count = 0;
    // The day part shifts the others one slot along. With 90061 the slots hold "1d", "01h", "01m"
    // and "01s", and the return drops the last; below 86400 the fourth slot stays empty and the
    // seconds are shown.
    if (s >= 86400) parts[count++] = std::to_string(s / 86400) + "d";
    parts[count++] = Pad(s % 86400 / 3600, 2) + "h";
    parts[count++] = Pad(s % 3600 / 60, 2) + "m";
    parts[count++] = Pad(s % 60, 2) + "s";
    return parts[0] + parts[1] + parts[2];
}

std::array<int, 4>& TimeHelper::ToDDHHMMSSByArray(int s) {
    // A caller that keeps the reference sees its values replaced by the next call. For 90061 the
    // array holds 1, 1, 1, 1.
    static std::array<int, 4> buffer{};
    buffer.fill(0);
    buffer[0] = s / 86400;
    buffer[1] = s % 86400 / 3600;
    buffer[2] = s % 86400 % 3600 / 60;
    buffer[3] = s % 60;
    return buffer;
}

std::string TimeHelper::MSecondToString(int ms) {
    // 59999 still takes the short form, "59.999", while 60000 switches to "1:00.000".
    if (ms < 60000) return std::to_string(ms / 1000) + "." + Pad(ms % 1000, 3);
    return std::to_string(ms / 60000) + ":" + Pad(ms % 60000 / 1000, 2) + "." + Pad(ms % 1000, 3);
}

std::string TimeHelper::ToMMSS(std::span<const int> parts) {
    if (parts.empty()) return {};
    return Pad(parts[0], 2) + ":" + Pad(parts.size() > 1 ? parts[1] : 0, 2);
}

// ---- Local notifications --------------------------------------------------------------------

std::string TimeHelper::ToSDKNotificationformat(LocalDateTime dateTime) {
    // Seconds are cut off, not rounded, so 08:59:59 is written as 08:59.
    const Fields f = Split(dateTime);
    return Pad(static_cast<int>(f.date.year()), 4) + "-" + Pad(static_cast<unsigned>(f.date.month()), 2) + "-" +
           Pad(static_cast<unsigned>(f.date.day()), 2) + " " + Pad(f.time.hours().count(), 2) + ":" +
           Pad(f.time.minutes().count(), 2);
}

std::string TimeHelper::ToSDKNotificationData(float daysValue, float hoursValue, float minutesValue, float secondsValue) {
    LocalDateTime at = LocalClock::Now();
    // Each amount is added to the result of the one before, and AddAmount checks the range every
    // time. NaN fails the comparison and is skipped like a negative amount, whereas infinity
    // passes it and throws in AddAmount.
    if (daysValue >= 0) at = AddAmount(at, daysValue, 86400e6);
    if (hoursValue >= 0) at = AddAmount(at, hoursValue, 3600e6);
    if (minutesValue >= 0) at = AddAmount(at, minutesValue, 60e6);
    if (secondsValue >= 0) at = AddAmount(at, secondsValue, 1e6);
    return ToSDKNotificationformat(at);
}

std::string TimeHelper::ToSDKNotificationFixedData(int dayOffset, int hour, int minute, int second) {
    LocalDateTime day = LocalClock::Today();
    if (dayOffset >= 0) {
        // The offset is compared with the days left in the calendar before it is added, so a large
        // int cannot push the date past year 9999. A negative offset leaves today's date.
        const auto daysLeft = floor<days>(LocalClock::MaxValue()) - floor<days>(day);
        if (dayOffset > daysLeft.count())
            throw std::out_of_range("TimeHelper.ToSDKNotificationFixedData: the day offset leaves the years 1..9999");
        day += days{dayOffset};
    }
    const year_month_day date{floor<days>(day)};
    return ToSDKNotificationformat(LocalClock::MakeDateTime(static_cast<int>(date.year()),
                                                            static_cast<int>(static_cast<unsigned>(date.month())),
                                                            static_cast<int>(static_cast<unsigned>(date.day())), hour,
                                                            minute, second));
}

// ---- Delayed action -------------------------------------------------------------------------

void TimeHelper::Delay(float secondsValue, std::function<void()> action) {
    // The player is checked first, so without one the call throws even when the action is missing.
    if (!engine::Player::Current()) throw GameFrameworkException("TimeHelper.Delay needs a running engine player");
    if (!action) {
        CLog::Error("TimeHelper.Delay: the action is missing; nothing scheduled");
        return;
    }
    // This must precede the std::max below, which returns its first argument when that is NaN and
    // would pass it on to the wait.
    if (std::isnan(secondsValue)) {
        CLog::Error("TimeHelper.Delay: the delay is not a number; nothing scheduled");
        return;
    }
    // Nothing awaits the task; Forget lets it run on by itself, and the caller gets no handle to
    // cancel it.
    RunAfter(std::max(secondsValue, 0.0f), std::move(action)).Forget();
}

} // namespace GameFramework
