#pragma once

#include "framework/kernel/LocalClock.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace GameFramework {

/// Stateless time conversions and formatting for screens, logs and local notifications, and
/// a delayed action. Timestamps count from `TimeModule::defaultEpoch` (1970-01-01 08:00:00
/// local) and ignore the module's reference time and server offset. Dates are written in the
/// app's culture, en-US. Main thread only (ToDDHHMMSSByArray shares one buffer).
class TimeHelper {
public:
    TimeHelper() = delete;

    // Timestamps
    /// Whole seconds from the epoch, truncated toward zero; std::out_of_range beyond int.
    static int ToTimestamp(LocalDateTime dateTime);
    /// Whole milliseconds from the epoch, truncated toward zero.
    static std::int64_t ToTimestampLong(LocalDateTime dateTime);
    /// The epoch plus `seconds`.
    static LocalDateTime ToDateTime(int seconds);
    /// The epoch plus `milliseconds`; std::out_of_range outside the years 1..9999.
    static LocalDateTime ToDateTime(std::int64_t milliseconds);
    /// Long date of ToDateTime, e.g. "Thursday, January 1, 1970".
    static std::string ToDateTimeString(int seconds);
    static std::string ToDateTimeString(std::int64_t milliseconds);
    /// Full date and time (pattern "F") of ToDateTime, e.g. "Thursday, January 1, 1970 8:00:00 AM".
    static std::string ToLongTimeString(int seconds);
    static std::string ToLongTimeString(std::int64_t milliseconds);

    // en-US date patterns
    /// Long date pattern "dddd, MMMM d, yyyy".
    static std::string FormatLongDate(LocalDateTime dateTime);
    /// Full date-time pattern "F": the long date, a space, and the long time "h:mm:ss tt".
    static std::string FormatFullDateTime(LocalDateTime dateTime);

    // Durations
    /// "H:MM:SS" with unpadded hours: 3725 -> "1:02:05", 90061 -> "25:01:01".
    static std::string ToHHMMSS(int seconds);
    /// The first three of days "Nd" (only from one day on), "HHh", "MMm", "SSs":
    /// 3725 -> "01h02m05s", 90061 -> "1d01h01m".
    static std::string ToDDHHMMSS(int seconds);
    /// Days, hours, minutes and seconds in one shared buffer: every call returns the same
    /// array, so copy the values before the next call.
    static std::array<int, 4>& ToDDHHMMSSByArray(int seconds);
    /// "S.mmm" below a minute, else "M:SS.mmm": 5007 -> "5.007", 61234 -> "1:01.234".
    static std::string MSecondToString(int milliseconds);
    /// "MM:SS" of the first two entries; empty for no entries. A single entry reads as minutes
    /// with 0 seconds.
    static std::string ToMMSS(std::span<const int> parts);

    // Local-notification times ("yyyy-MM-dd HH:mm")
    static std::string ToSDKNotificationformat(LocalDateTime dateTime);
    /// Local now plus each amount that is 0 or more (negative ones are skipped; fractions
    /// count); std::out_of_range when the result leaves the years 1..9999.
    static std::string ToSDKNotificationData(float days, float hours, float minutes, float seconds);
    /// Local today, plus `dayOffset` days when it is 0 or more, at the given time of day;
    /// std::out_of_range for an hour, minute or second outside the clock's range.
    static std::string ToSDKNotificationFixedData(int dayOffset, int hour, int minute, int second);

    // Delayed action
    /// Returns at once; calls `action` on the main thread after `seconds` of scaled game time
    /// (the wait stops while the time scale is 0). A throwing action goes to the engine's
    /// error log. Needs a running engine player (else GameFrameworkException); a missing
    /// action or a NaN delay is logged and ignored, a negative delay counts as 0.
    static void Delay(float seconds, std::function<void()> action);
};

} // namespace GameFramework
