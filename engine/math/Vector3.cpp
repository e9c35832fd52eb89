/*
 * Vector3 operations that interpolate, step, clamp, project and measure angles, without shared
 * state. Slerp clamps t and hands over to SlerpUnclamped, which treats direction and length
 * separately. SignedAngle takes its size from Angle and its sign from the axis.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lenA = a.Magnitude();
    float lenB = b.Magnitude();
    // A near-zero vector has no usable direction to turn from or to, so the blend is linear.
    if (lenA < 1e-6f || lenB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lenA;
    Vector3 dirB = b / lenB;
    float length = Mathf::LerpUnclamped(lenA, lenB, t);

    float cosTheta = Dot(dirA, dirB);
    Vector3 perp = dirB - dirA * cosTheta;  // length sin(theta)
    float sinTheta = perp.Magnitude();
    if (sinTheta < 1e-6f) {
        // Nearly equal directions leave perp too short to normalise; a renormalised linear blend
        // stands in for the turn.
        if (cosTheta > 0.0f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
        // Opposite directions: any great circle will do; prefer one through Up.
        perp = Cross(dirA, Cross(Up(), dirA));
        // A vertical dirA leaves nothing of Up at right angles to it, so Right supplies the
        // turning plane.
        if (perp.SqrMagnitude() < 1e-6f) perp = Cross(dirA, Cross(Right(), dirA));
        perp.Normalize();
    } else {
        perp /= sinTheta;
    }
    // dirA and perp are now perpendicular unit vectors, so cosine and sine trace the arc. From (1,
    // 0, 0) to (0, 0, 3) at t = 0.5, the angle is 45 degrees and the length 2, giving about (1.41,
    // 0, 1.41).
    float angle = std::atan2(sinTheta, cosTheta) * t;
    return (dirA * std::cos(angle) + perp * std::sin(angle)) * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqrDist = to.SqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to * (maxDistanceDelta / std::sqrt(sqrDist));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.SqrMagnitude();
    if (sqr < Mathf::Epsilon) return Zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) return 0.0f;
    // atan2 keeps full precision near 0 and 180 degrees, where acos(dot) does not.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product counts, so axis need not be a unit vector.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

} // namespace engine
