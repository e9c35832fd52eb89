#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

/// The engine's process-wide pseudo-random generator. Integer ranges include the lower bound
/// and exclude the upper one; float ranges include both. Main thread only.
class Random {
public:
    Random() = delete;

    /// Restarts the generator from `seed`, so a sequence of draws repeats.
    static void InitState(std::uint32_t seed);

    /// Uniform in [min, max); `min` itself when max <= min.
    static int Range(int min, int max);
    /// Uniform in [min, max] (the bounds may come in either order).
    static float Range(float min, float max);
    /// Uniform in [0, 1].
    static float Value();
    /// A point uniform inside the circle of radius 1.
    static Vector2 InsideUnitCircle();
};

} // namespace engine
