#pragma once

#include <cstdint>
#include <string_view>

namespace Proj_ylm {

/// The time rules the timed offers share.
struct PackOfferClock {
    /// Seconds left after the time since `offlineMs` (UTC milliseconds) is taken off; never
    /// below 0, and a clock that went backwards takes nothing off.
    static int SubtractOffline(int secondsLeft, std::int64_t nowMs, std::int64_t offlineMs);
    /// Whether `laterMs` falls on a later calendar date than `earlierMs` (a clock set back to an
    /// earlier date gives false).
    static bool IsLaterDate(std::int64_t earlierMs, std::int64_t laterMs);
    /// A saved millisecond timestamp; false for damaged text.
    static bool ParseMs(std::string_view text, std::int64_t& out);
};

} // namespace Proj_ylm
