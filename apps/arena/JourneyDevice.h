#pragma once

#include "engine/time/WallClock.h"

#include <string>
#include <vector>

namespace Arena {

/// The journey's hold on the phone side: the next answers it gives, and its clock.
class JourneyDevice {
public:
    /// Sets the answers named by the words after "device"; an error text when the phone side
    /// cannot take them.
    static std::string Apply(const std::vector<std::string>& words);
    /// Moves the device's clock to `to` (never backwards); it runs on from there.
    static void MoveClock(engine::WallClock::TimePoint to);
};

} // namespace Arena
