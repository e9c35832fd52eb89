#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace GameFramework {

/// Truncation toward zero of `value` into `Int`, saturating at the limits of `Int` (NaN gives
/// 0), so time values far out of range never reach an undefined conversion.
template <class Int>
inline Int TruncateSaturating(double value) {
    if (std::isnan(value)) return 0;
    // Both bounds are exact in double: -2^(n-1) and 2^(n-1).
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double upper = -lower;
    if (value <= lower) return std::numeric_limits<Int>::min();
    if (value >= upper) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

/// `value` clamped into the range of int.
inline int ClampToInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace GameFramework
