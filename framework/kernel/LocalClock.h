#pragma once

#include "engine/time/WallClock.h"

#include <chrono>

namespace GameFramework {

/// A local date and time without zone, to the microsecond (the framework's date-time).
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

/// Reads the device's local wall clock through `engine::WallClock`, so tests that inject a
/// source see their own time, and builds local date-times from calendar fields.
class LocalClock {
public:
    LocalClock() = delete;

    /// The local date and time now, without zone.
    static LocalDateTime Now();
    /// Today's local date at 00:00:00.
    static LocalDateTime Today();
    /// The local calendar reading of a wall-clock instant, in the process's time zone.
    static LocalDateTime FromWallClock(engine::WallClock::TimePoint instant);
    /// The date-time of the given fields; throws std::out_of_range for a field outside its
    /// range (month 1..12, day within the month, hour 0..23, minute and second 0..59) or a
    /// year outside 1..9999.
    static LocalDateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Throws std::out_of_range when `value` lies outside 0001-01-01 .. 9999-12-31 23:59:59.999999;
    /// `what` names the operation in the message.
    static void CheckRange(LocalDateTime value, const char* what);

    /// Earliest and latest date-time the framework accepts.
    static LocalDateTime MinValue();
    static LocalDateTime MaxValue();
};

} // namespace GameFramework
