/*
 * Converts between date-times and millisecond counts and words the time left until an end. The
 * conversions measure from the epoch that TimeUtils supplies, and the remaining time is taken
 * against its game clock.
 */
#include "game/core/TimeUtilities.h"

#include "game/support/TimeUtils.h"

namespace Proj_ylm {

using namespace std::chrono;

std::int64_t TimeUtilities::GetTimestamp(DateTime dateTime) {
    return duration_cast<milliseconds>(dateTime - MVR::TimeUtils::Epoch()).count();
}

std::int64_t TimeUtilities::GetNowTimestamp() { return GetTimestamp(MVR::TimeUtils::UtcNow()); }

TimeUtilities::DateTime TimeUtilities::UnixMillisecondsToDateTime(std::int64_t ms, bool local) {
    if (local) return MVR::TimeUtils::LocalOfUnixMilliseconds(ms);
    return MVR::TimeUtils::Epoch() + milliseconds{ms};
}

TimeUtilities::DateTime TimeUtilities::GetDateTime(int year, int month, int day, int hour, int minute, int second) {
    return GameFramework::LocalClock::MakeDateTime(year, month, day, hour, minute, second);
}

std::string TimeUtilities::GetRemainingTime(std::int64_t endTimestamp) {
    // An end already passed would otherwise read as negative hours and minutes.
    const std::int64_t left = std::max<std::int64_t>(0, endTimestamp - MVR::TimeUtils::GetCurrentTimeZone());
    // Each unit is cut off, not rounded: 93600000 ms gives 1 day and 2 hours, 5400000 ms gives 1
    // hour and 30 minutes, and 59999 ms reads as 0 hours and 0 minutes.
    const std::int64_t daysLeft = left / 86400000;
    const std::int64_t hoursLeft = left % 86400000 / 3600000;
    if (daysLeft >= 1) return std::to_string(daysLeft) + "天" + std::to_string(hoursLeft) + "小时";
    return std::to_string(hoursLeft) + "小时" + std::to_string(left % 3600000 / 60000) + "分钟";
}

} // namespace Proj_ylm
