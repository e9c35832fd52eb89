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
    /// The answers set by "device fact" steps in this run, as a JSON object (they stay across a restart).
    static std::string SetFacts();
    /// Sets again the answers of `facts` (a JSON object as `SetFacts` gives); false when it is none.
    static bool RestoreFacts(const std::string& facts);
    /// Moves the device's clock to `to` (never backwards); it runs on from there.
    static void MoveClock(engine::WallClock::TimePoint to);
};

} // namespace Arena
