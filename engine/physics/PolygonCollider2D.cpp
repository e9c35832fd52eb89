/*
 * Keeps a polygon as flat x, y pairs and tests whether a world point falls on it. SetPoints
 * flattens the corners, GetPoints pairs them up again, and OverlapPoint walks those pairs after
 * taking the point into local space.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& corners) {
    points.clear();
    for (const auto& p : corners) {
        points.push_back(p.x);
        points.push_back(p.y);
    }
}

std::vector<Vector2> PolygonCollider2D::GetPoints() const {
    std::vector<Vector2> out;
    // A trailing x without its y is left out: five floats give two corners, matching PointCount.
    for (size_t i = 0; i + 1 < points.size(); i += 2) out.push_back({points[i], points[i + 1]});
    return out;
}

bool PolygonCollider2D::OverlapPoint(const Vector2& worldPoint) const {
    const auto corners = GetPoints();
    if (corners.size() < 3 || !GetTransform()) return false;
    const Vector3 local = GetTransform()->InverseTransformPoint({worldPoint.x, worldPoint.y, GetTransform()->GetPosition().z});
    const float ox = offset.size() > 0 ? offset[0] : 0.0f;
    const float oy = offset.size() > 1 ? offset[1] : 0.0f;
    const float px = local.x - ox, py = local.y - oy;
    constexpr float eps = 1e-5f;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 a = corners[i], b = corners[j];
        // On an edge: inside.
        const float cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
        const bool withinX = px >= std::fmin(a.x, b.x) - eps && px <= std::fmax(a.x, b.x) + eps;
        const bool withinY = py >= std::fmin(a.y, b.y) - eps && py <= std::fmax(a.y, b.y) + eps;
        if (std::fabs(cross) <= eps * std::fmax(1.0f, std::hypot(b.x - a.x, b.y - a.y)) && withinX && withinY) return true;
        // Horizontal edges fail the first comparison, so the divisor is never zero. For the square
        // (0,0) to (2,2) and the point (1,1), just the edge at x = 2 flips `inside`, which ends
        // true.
        if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

} // namespace engine
