#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

/// A flat polygon in the object's local x-y plane, for point tests (UI hit shapes).
/// `points` holds x, y per corner; `offset` shifts the polygon in local space.
class PolygonCollider2D final : public Behaviour {
    ENGINE_TYPE("engine.PolygonCollider2D")

public:
    void SetPoints(const std::vector<Vector2>& corners);
    std::vector<Vector2> GetPoints() const;
    int PointCount() const { return static_cast<int>(points.size() / 2); }

    /// True when the world point, taken into the object's local plane, lies inside the polygon
    /// (even-odd rule; edges count as inside). Fewer than three corners never overlap.
    bool OverlapPoint(const Vector2& worldPoint) const;

    std::vector<float> points;
    std::vector<float> offset{0.0f, 0.0f};
};

} // namespace engine
