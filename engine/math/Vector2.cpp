/*
 * Vector2 operations that compare squared lengths, taking a square root only when a vector must be
 * rescaled, and that measure angles from cross and dot products.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float sqrDist = to.SqrMagnitude();
    // Equal points return here, so the division below never sees a zero distance. A negative
    // maxDistanceDelta skips the squared test, which would lose its sign, and steps away from
    // target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to * (maxDistanceDelta / std::sqrt(sqrDist));
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vector2 Vector2::Project(const Vector2& v, const Vector2& onNormal) {
    float sqr = onNormal.SqrMagnitude();
    if (sqr < Mathf::Epsilon) return Zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4) on (2, 0) scales by 6 /
    // 4 and gives (3, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) return 0.0f;
    float cross = from.x * to.y - from.y * to.x;
    // atan2 keeps full precision near 0 and 180 degrees, where acos(dot) does not.
    return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

} // namespace engine
