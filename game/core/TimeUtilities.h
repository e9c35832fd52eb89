#pragma once

#include "framework/kernel/LocalClock.h"

#include <cstdint>
#include <string>

namespace Proj_ylm {

/// Millisecond timestamps of the game core, counted from 1970-01-01 00:00:00 UTC.
class TimeUtilities {
public:
    using DateTime = GameFramework::LocalDateTime;

    TimeUtilities() = delete;

    /// Whole milliseconds from the epoch to `dateTime`, taken as a plain value.
    static std::int64_t GetTimestamp(DateTime dateTime);
    /// GetTimestamp of the UTC date-time now.
    static std::int64_t GetNowTimestamp();
    static std::int64_t UnixMillisecondsToDay(std::int64_t ms) { return ms / 86400000; }
    /// The date-time of the timestamp, local or UTC.
    static DateTime UnixMillisecondsToDateTime(std::int64_t ms, bool local);
    /// That date and time; std::out_of_range for a field outside its range.
    static DateTime GetDateTime(int year, int month, int day, int hour, int minute, int second);
    /// Time from now (the game clock of MVR::TimeUtils) to `endTimestamp`: "{days}天{hours}小时"
    /// with at least one day left, else "{hours}小时{minutes}分钟"; a past end counts as none left.
    static std::string GetRemainingTime(std::int64_t endTimestamp);
};

} // namespace Proj_ylm
