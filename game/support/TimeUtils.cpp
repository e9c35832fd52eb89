/*
 * Converts between second counts, clock readings, calendar values and display texts. GetUtcTime,
 * GetDateTime and GetTime add seconds straight onto 1970-01-01 with no zone applied, while split
 * and the short date texts go through LocalClock and so depend on the device's zone. Calendar
 * texts are built from the fields PartsOf extracts, and duration texts use plain integer division.
 * Nothing is kept between calls, apart from the stored preference that picks the clock source.
 */
#include "game/support/TimeUtils.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "framework/kernel/TimeHelper.h"
#include "sdk/tools/SDKToolManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace MVR {

using namespace std::chrono;

namespace {

// Read from the preferences on each call, so changing the switch affects the next clock reading
// without a restart.
bool UseDeviceClock() { return engine::PlayerPrefs::GetInt(TimeUtils::IsLocalKey, 0) != 0; }

/// At least two digits, a leading "-" for negative values.
std::string Two(int value) {
    // The longest result, "-2147483648", takes 12 bytes with its terminator, so 16 are enough.
    char buffer[16];
    // Widened before negating, because the smallest int has no positive counterpart in 32 bits.
    // The sign is written apart from the padding: -5 gives "-05", and 123 stays "123".
    const long long v = value;
    std::snprintf(buffer, sizeof buffer, v < 0 ? "-%02lld" : "%02lld", v < 0 ? -v : v);
    return buffer;
}

struct Parts {
    int year, month, day, hour, minute, second;
    unsigned isoWeekday;  ///< 1 Monday .. 7 Sunday
};

Parts PartsOf(TimeUtils::DateTime t) {
    // floor rounds towards the past, where a cast would round towards zero, so the time of day
    // stays non-negative before 1970 too: one second before the epoch gives 1969-12-31 23:59:59.
    const auto dayStart = floor<days>(t);
    const year_month_day ymd{dayStart};
    const hh_mm_ss<microseconds> time{floor<microseconds>(t - dayStart)};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(time.hours().count()),
            int(time.minutes().count()), int(time.seconds().count()), weekday{dayStart}.iso_encoding()};
}

// Converts the moment itself, so the local offset is the one LocalClock gives for that moment.
// split differs: it converts only second 0.
TimeUtils::DateTime LocalOfSeconds(std::int64_t seconds) {
    return GameFramework::LocalClock::FromWallClock(system_clock::time_point{std::chrono::seconds{seconds}});
}

} // namespace

std::int64_t TimeUtils::GetCurrentTimeZone() {
    if (UseDeviceClock()) return GameFramework::TimeHelper::ToTimestampLong(GameFramework::LocalClock::Now());
    return Sdk::SDKToolManager::GetServerTimeByServerTimeZone();
}

std::int64_t TimeUtils::GetUTCTimeZone() {
    if (UseDeviceClock()) return GameFramework::TimeHelper::ToTimestampLong(UtcNow());
    return Sdk::SDKToolManager::GetServerTimeStaticZeroZone();
}

TimeUtils::DateTime TimeUtils::Epoch() { return DateTime{local_days{year{1970} / 1 / 1}}; }

TimeUtils::DateTime TimeUtils::UtcNow() {
    // The count since the Unix epoch is relabelled as a calendar value without adding an offset,
    // which is what makes the result UTC.
    return DateTime{duration_cast<microseconds>(engine::WallClock::Now().time_since_epoch())};
}

TimeUtils::DateTime TimeUtils::LocalOfUnixMilliseconds(std::int64_t milliseconds) {
    return GameFramework::LocalClock::FromWallClock(system_clock::time_point{std::chrono::milliseconds{milliseconds}});
}

TimeUtils::DateTime TimeUtils::GetUtcTime(std::int64_t seconds) { return Epoch() + std::chrono::seconds{seconds}; }

TimeUtils::DateTime TimeUtils::GetDateTime(std::int64_t seconds) { return Epoch() + std::chrono::seconds{seconds}; }

TimeUtils::DateTime TimeUtils::GetTime(std::string_view text) {
    std::string_view digits = text;
    // std::from_chars accepts a leading "-" but no "+", so one plus sign is removed first: "+5"
    // reads as 5. It skips no blanks either, so " 5" is rejected.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // The whole text must be consumed: "12x" stops at the x and fails here. A number with too many
    // digits is still consumed to its end, so it passes on to the range check below.
    if (digits.empty() || end != digits.data() + digits.size() || error == std::errc::invalid_argument)
        throw std::invalid_argument("TimeUtils.GetTime: not an integer: \"" + std::string(text) + "\"");
    constexpr std::int64_t ticksPerSecond = 10000000;
    // The limit is 922337203685 seconds either way, the largest count whose product with
    // ticksPerSecond still fits 64 bits.
    if (error == std::errc::result_out_of_range || seconds > std::numeric_limits<std::int64_t>::max() / ticksPerSecond ||
        seconds < std::numeric_limits<std::int64_t>::min() / ticksPerSecond)
        throw std::out_of_range("TimeUtils.GetTime: too many ticks: \"" + std::string(text) + "\"");
    return Epoch() + std::chrono::seconds{seconds};
}

TimeUtils::DateTime TimeUtils::split(std::uint32_t seconds, int& yearOut, int& monthOut, int& dayOut, int& hourOut,
                                     int& minuteOut, int& secondOut, int& weekDay) {
    // Only second 0 is converted to local time and the rest is added as plain seconds, so later
    // offset changes have no effect. If the zone was at +1 in 1970 and is at +2 on the date, the
    // hour is one less than toStringHHmm shows.
    const DateTime t = LocalOfSeconds(0) + std::chrono::seconds{seconds};
    const Parts p = PartsOf(t);
    yearOut = p.year;
    monthOut = p.month;
    dayOut = p.day;
    hourOut = p.hour;
    minuteOut = p.minute;
    secondOut = p.second;
    weekDay = static_cast<int>(p.isoWeekday);
    return t;
}

// The cast drops fractions towards zero, so half a second before the epoch counts as 0, not -1.
std::int64_t TimeUtils::ConvertLongDateTime(DateTime t) { return duration_cast<std::chrono::seconds>(t - Epoch()).count(); }

std::string TimeUtils::ConvertDateTime(DateTime t) {
    // A date past 2038 does not fit: the nearest 32-bit value rather than a wrapped one.
    const std::int64_t seconds = ConvertLongDateTime(t);
    // For example, 2040-01-01 is second 2208988800 and comes out as "2147483647".
    const std::int64_t clamped = std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return std::to_string(clamped);
}

std::string TimeUtils::FormatDateTime(DateTime t) {
    const Parts p = PartsOf(t);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return buffer;
}

// No zone is involved: 0 gives "1970-01-01 00:00:00" on every device.
std::string TimeUtils::ToString(std::int64_t seconds) { return FormatDateTime(GetDateTime(seconds)); }

std::string TimeUtils::ToStringYYMMdd() { return FormatDateTime(GameFramework::LocalClock::Now()); }

std::string TimeUtils::toStringHHmm(std::int64_t seconds) {
    const Parts p = PartsOf(LocalOfSeconds(seconds));
    return Two(p.hour) + ":" + Two(p.minute);
}

std::string TimeUtils::toStringMMdd(std::int64_t seconds) {
    const Parts p = PartsOf(LocalOfSeconds(seconds));
    return Two(p.month) + "/" + Two(p.day);
}

std::string TimeUtils::getDateFormat(std::int64_t seconds) {
    const Parts p = PartsOf(LocalOfSeconds(seconds));
    return std::to_string(p.month) + "月" + std::to_string(p.day) + "日";
}

// 3661 seconds give "61:01", since hours are not split off.
std::string TimeUtils::secondsToString(int seconds) { return Two(seconds / 60) + ":" + Two(seconds % 60); }

std::string TimeUtils::secondsToString1(int seconds) { return Two(seconds / 60) + "分" + Two(seconds % 60) + "秒"; }

std::string TimeUtils::secondsToString2(int seconds) {
    return Two(seconds / 3600) + ":" + Two(seconds % 3600 / 60) + ":" + Two(seconds % 60);
}

std::string TimeUtils::secondsToString3(int seconds) {
    // Each unit is rounded down: 3599 gives "59分" and 86399 gives "23时". Days are not padded, so
    // 86400 gives "1天".
    if (seconds < 60) return Two(seconds) + "秒";
    if (seconds < 3600) return Two(seconds / 60) + "分";
    if (seconds < 86400) return Two(seconds / 3600) + "时";
    return std::to_string(seconds / 86400) + "天";
}

std::string TimeUtils::secondsToString4(int seconds) {
    std::string text;
    if (seconds >= 86400) text = std::to_string(seconds / 86400) + "天";
    // 90061 seconds leave 3661 after the day, giving "1天01时01分01秒". Below one day the text starts
    // with the hours.
    const int rest = seconds % 86400;
    return text + Two(rest / 3600) + "时" + Two(rest % 3600 / 60) + "分" + Two(rest % 60) + "秒";
}

} // namespace MVR
