/*
 * Builds zone-free local date-times from the wall clock or from calendar fields. Now() and Today()
 * both go through FromWallClock, while MakeDateTime checks each field before composing the value.
 */
#include "framework/kernel/LocalClock.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace GameFramework {

using namespace std::chrono;

LocalDateTime LocalClock::Now() { return FromWallClock(engine::WallClock::Now()); }

LocalDateTime LocalClock::Today() { return floor<days>(Now()); }

LocalDateTime LocalClock::FromWallClock(engine::WallClock::TimePoint instant) {
    // Floor, not truncation: an instant before 1970 belongs to the second before it.
    const auto second = floor<seconds>(instant);
    // The calendar fields hold whole seconds only, so the part below a second is kept aside and
    // added back at the end.
    const std::tm local = engine::WallClock::ToLocal(second);
    const auto fraction = duration_cast<microseconds>(instant - second);
    // std::tm counts years from 1900 and months from 0: 124, 0, 15 becomes 2024-01-15.
    const local_days date{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return LocalDateTime{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} + fraction;
}

LocalDateTime LocalClock::MakeDateTime(int yearValue, int month, int day, int hour, int minute, int second) {
    auto fail = [&](const char* field, int value, const char* range) {
        throw std::out_of_range(std::string("date-time field ") + field + " = " + std::to_string(value) +
                                " is outside " + range);
    };
    if (yearValue < 1 || yearValue > 9999) fail("year", yearValue, "1..9999");
    if (month < 1 || month > 12) fail("month", month, "1..12");
    // A day below 1 is turned into 0, which ok() rejects, because a negative value must not be
    // cast to unsigned. ok() also knows leap years: 2023-02-29 fails, 2024-02-29 passes.
    const year_month_day ymd{year{yearValue} / static_cast<unsigned>(month) / static_cast<unsigned>(day < 1 ? 0 : day)};
    if (day < 1 || !ymd.ok()) fail("day", day, "the days of its month");
    if (hour < 0 || hour > 23) fail("hour", hour, "0..23");
    if (minute < 0 || minute > 59) fail("minute", minute, "0..59");
    if (second < 0 || second > 59) fail("second", second, "0..59");
    return LocalDateTime{local_days{ymd}} + hours{hour} + minutes{minute} + seconds{second};
}

LocalDateTime LocalClock::MinValue() { return LocalDateTime{local_days{year{1} / 1 / 1}}; }

// One microsecond before year 10000, the last value the type can express in 9999.
LocalDateTime LocalClock::MaxValue() { return LocalDateTime{local_days{year{10000} / 1 / 1}} - microseconds{1}; }

// Both limits are themselves accepted.
void LocalClock::CheckRange(LocalDateTime value, const char* what) {
    if (value < MinValue() || value > MaxValue())
        throw std::out_of_range(std::string(what) + ": the date-time lies outside the years 1..9999");
}

} // namespace GameFramework
