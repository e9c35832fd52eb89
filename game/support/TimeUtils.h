#pragma once

#include "framework/kernel/LocalClock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace MVR {

/// The game's clock readings and its date and duration texts. Timestamps are whole seconds
/// since 1970-01-01 00:00:00; date-times are plain calendar values. The two clock readings come
/// from the SDK's server time unless the stored preference "isLocal" is non-zero, which selects
/// the device clock. Main thread.
class TimeUtils {
public:
    using DateTime = GameFramework::LocalDateTime;

    /// Preference key of the tester switch that selects the device clock.
    static constexpr std::string_view IsLocalKey = "isLocal";

    TimeUtils() = delete;

    // Clock readings (milliseconds)
    /// Device: milliseconds from 1970-01-01 08:00 to the local date-time now; else the SDK's
    /// server time in the server's zone.
    static std::int64_t GetCurrentTimeZone();
    /// Device: milliseconds from 1970-01-01 08:00 to the UTC date-time now; else the SDK's
    /// server time for zone zero.
    static std::int64_t GetUTCTimeZone();

    // Timestamp to date-time
    static DateTime GetUtcTime(std::int64_t seconds);
    static DateTime GetDateTime(std::int64_t seconds);
    /// The epoch plus the seconds written in `text`; std::invalid_argument for text that is no
    /// decimal integer, std::out_of_range when the seconds overflow a count of 100 ns ticks.
    static DateTime GetTime(std::string_view text);
    /// The local date-time of the epoch (with the offset in force then) plus `seconds`, and its
    /// parts; weekDay is 1 for Monday to 7 for Sunday.
    static DateTime split(std::uint32_t seconds, int& year, int& month, int& day, int& hour, int& minute,
                          int& second, int& weekDay);

    // Date-time to timestamp
    /// Whole seconds from the epoch to `t` as decimal text of a 32-bit integer (saturated).
    static std::string ConvertDateTime(DateTime t);
    static std::string ConvertUtcDateTime(DateTime t) { return ConvertDateTime(t); }
    static std::int64_t ConvertLongDateTime(DateTime t);
    static std::int64_t ConvertLongUtcDateTime(DateTime t) { return ConvertLongDateTime(t); }
    static int SecondsToDay(int seconds) { return seconds / 86400; }

    // Date texts
    /// The epoch plus `seconds` as "yyyy-MM-dd HH:mm:ss".
    static std::string ToString(std::int64_t seconds);
    /// The local date-time now as "yyyy-MM-dd HH:mm:ss".
    static std::string ToStringYYMMdd();
    /// The local date-time of the timestamp as "HH:mm".
    static std::string toStringHHmm(std::int64_t seconds);
    /// The local date-time of the timestamp as "MM/dd".
    static std::string toStringMMdd(std::int64_t seconds);
    /// The local month and day as "3月5日".
    static std::string getDateFormat(std::int64_t seconds);

    // Duration texts (numbers with at least two digits)
    /// "MM:SS", minutes not capped.
    static std::string secondsToString(int seconds);
    /// "MM分SS秒".
    static std::string secondsToString1(int seconds);
    /// "HH:MM:SS".
    static std::string secondsToString2(int seconds);
    /// The largest unit only: "SS秒", "MM分", "HH时" or "N天".
    static std::string secondsToString3(int seconds);
    /// "N天" from one day on, then "HH时MM分SS秒".
    static std::string secondsToString4(int seconds);

    // Helpers shared with the core's time utilities
    /// 1970-01-01 00:00:00.
    static DateTime Epoch();
    /// The UTC date-time now as a plain value.
    static DateTime UtcNow();
    /// The local date-time of a moment given as milliseconds since the Unix epoch.
    static DateTime LocalOfUnixMilliseconds(std::int64_t milliseconds);
    /// "yyyy-MM-dd HH:mm:ss".
    static std::string FormatDateTime(DateTime t);
};

} // namespace MVR
