#pragma once

#include <cmath>
#include <limits>

namespace Proj_ylm {

/// Angle and zero tests of the game core.
struct MathUtilities {
    /// The angle in [0, 360).
    static float uniformAngle360(float angle) { return angle - std::floor(angle / 360.0f) * 360.0f; }
    /// True only for zero and the smallest positive float.
    static bool EqualsZero(float value) { return std::fabs(value) <= std::numeric_limits<float>::denorm_min(); }
};

} // namespace Proj_ylm
