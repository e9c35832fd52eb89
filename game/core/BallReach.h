#pragma once

#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace Proj_ylm {

/// How far the ball is from a role, as the hit rules of the roles measure it.
struct BallReach {
    /// `d` for a role at `role`: a role standing on the floor is measured as if level with the
    /// ball (which never flies below 1); never negative, not-a-number counts as 0.
    static float HeightAdjusted(float d, const engine::Vector3& role) {
        if (role.y <= 1) d -= 1 - role.y;
        return std::isnan(d) ? 0.0f : std::max(0.0f, d);
    }
    /// Smallest distance from `p` to the segment a-b (the ball's path over one frame).
    static float SegmentDistance(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& p) {
        const engine::Vector3 ab = b - a;
        const float len2 = ab.SqrMagnitude();
        const float t = len2 > 1e-12f ? std::clamp(engine::Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return engine::Vector3::Distance(a + ab * t, p);
    }
};

} // namespace Proj_ylm
