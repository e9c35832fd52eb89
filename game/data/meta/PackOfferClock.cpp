/*
 * Does the millisecond arithmetic for timed offers: time left after an absence, date comparison
 * and strict timestamp parsing.
 */
#include "game/data/meta/PackOfferClock.h"

#include <algorithm>
#include <charconv>

namespace Proj_ylm {

namespace {

constexpr std::int64_t kDayMs = 86400000;

// Rounds down for negative times too: -1 gives day -1, where plain division would give 0.
std::int64_t DayNumber(std::int64_t ms) { return ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs; }

} // namespace

int PackOfferClock::SubtractOffline(int secondsLeft, std::int64_t nowMs, std::int64_t offlineMs) {
    if (secondsLeft <= 0) return secondsLeft;
    // Part seconds are dropped: 90500 ms away takes 90 from 300 and leaves 210.
    const std::int64_t away = std::max<std::int64_t>(0, nowMs - offlineMs) / 1000;
    return static_cast<int>(std::max<std::int64_t>(0, secondsLeft - away));
}

bool PackOfferClock::IsLaterDate(std::int64_t earlierMs, std::int64_t laterMs) { return DayNumber(laterMs) > DayNumber(earlierMs); }

bool PackOfferClock::ParseMs(std::string_view text, std::int64_t& out) {
    // "12x" returns false but still writes 12 to out.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace Proj_ylm
