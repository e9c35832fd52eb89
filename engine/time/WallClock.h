#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

/// The device's wall clock; tests inject their own source.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    /// Milliseconds since the Unix epoch (UTC).
    static std::int64_t NowUnixMilliseconds();
    /// Local calendar time of a point, in the process's time zone.
    static std::tm ToLocal(TimePoint t);
    /// Replaces the source; an empty source restores the system clock.
    static void SetSource(Source source);
};

} // namespace engine
