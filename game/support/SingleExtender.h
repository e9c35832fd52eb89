#pragma once

#include <cmath>

namespace Proj_ylm {

/// Clamping and rounding of floats.
struct SingleExtender {
    static float RangeMin(float value, float min) { return value < min ? min : value; }
    static float RangeMax(float value, float max) { return value > max ? max : value; }
    /// The lower bound is tested first, so it wins when the bounds are crossed.
    static float Range(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static bool InRange(float value, float min, float max) { return min <= value && value <= max; }
    /// 0 for NaN; infinities pass.
    static float DefaultIfNaN(float value) { return std::isnan(value) ? 0.0f : value; }
    /// value / step rounded half to even, times step.
    static float Round(float value, float step) { return std::nearbyint(value / step) * step; }
};

} // namespace Proj_ylm
