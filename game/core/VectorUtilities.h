#pragma once

#include "engine/math/Vector2.h"

#include <cmath>

namespace Proj_ylm {

/// Vector helpers of the game core.
struct VectorUtilities {
    /// Heading of a planar direction in degrees: 0 along +y, 90 along +x.
    static float calcYaw(const engine::Vector2& v) { return std::atan2(v.x, v.y) * 57.29578f; }
};

} // namespace Proj_ylm
