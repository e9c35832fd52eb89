#pragma once

#include "framework/data/RandomHelper.h"

namespace Proj_ylm {

/// Random draws of the game, on the framework's one seeded generator: whole numbers include
/// the lower and exclude the upper bound, floats lie in [lo, hi].
struct GameRandom {
    /// A whole number in [lo, hi); lo when the range is empty.
    static int Range(int lo, int hi) { return hi <= lo ? lo : GameFramework::RandomHelper::Random(lo, hi - 1); }
    static float Range(float lo, float hi) {
        constexpr int steps = 1 << 20;
        return lo + (hi - lo) * static_cast<float>(GameFramework::RandomHelper::Random(0, steps)) / steps;
    }
};

} // namespace Proj_ylm
