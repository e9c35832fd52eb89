#include "apps/arena/JourneyDevice.h"

#include <chrono>

namespace Arena {

namespace {
std::chrono::system_clock::duration g_offset{};
}

std::string JourneyDevice::Apply(const std::vector<std::string>& words) {
    return "the phone side takes no '" + (words.empty() ? std::string() : words[0]) + "' answers";
}

void JourneyDevice::MoveClock(engine::WallClock::TimePoint to) {
    const auto now = std::chrono::system_clock::now() + g_offset;
    if (to <= now) return;
    g_offset += to - now;
    const auto offset = g_offset;
    engine::WallClock::SetSource([offset] { return std::chrono::system_clock::now() + offset; });
}

} // namespace Arena
