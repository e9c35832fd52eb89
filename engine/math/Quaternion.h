#pragma once

#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

/// Unit quaternion rotation. Euler angles are in degrees, applied Z, then X, then Y.
/// Positive angles turn by the left-hand rule: AngleAxis(90, Up) * Forward == Right.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    /// Rotation by `degrees` about `axis` (any length); identity for a zero axis.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// Rotation about Z by zDeg, then about X by xDeg, then about Y by yDeg (qy * qx * qz).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
    /// The conjugate: the inverse rotation of a unit quaternion.
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Same rotation within eps (q and -q count as equal).
    static bool Approximately(const Quaternion& a, const Quaternion& b, float eps = 1e-4f);

    /// Rotation that maps +z onto `forward` and +y onto `up` made perpendicular to it.
    /// When up is parallel to forward: the shortest rotation from +z to forward.
    /// Identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    /// Shortest rotation that turns direction `from` onto direction `to` (identity if either is
    /// zero). For opposite directions it turns 180 degrees about an axis as close to Up as
    /// possible (about Right for vertical directions).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// Spherical interpolation along the shorter arc at constant angular speed, t clamped to
    /// [0, 1]. The result is normalized.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// Slerp with t unclamped: t outside [0, 1] extrapolates along the same arc.
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalized linear interpolation along the shorter arc, t clamped to [0, 1]. Cheaper
    /// than Slerp; the angular speed is not constant.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns `from` towards `to` by at most maxDegreesDelta degrees, landing exactly on `to`.
    /// A negative delta turns away from `to`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    /// Angle in degrees, in [0, 180], of the rotation that takes a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);

    /// q scaled to unit length; identity when q is (nearly) zero.
    static Quaternion Normalize(const Quaternion& q) {
        float m = std::sqrt(Dot(q, q));
        if (m < 1e-6f) return Identity();
        return {q.x / m, q.y / m, q.z / m, q.w / m};
    }
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    /// Euler angles in degrees, each in [0, 360). x is the pitch in [0, 90] or [270, 360);
    /// at +-90 degrees pitch (gimbal lock) z reads 0 and the whole yaw goes into y.
    Vector3 EulerAngles() const;
    /// The rotation as an angle in degrees, in [0, 360], about a unit axis (Right for identity).
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // In the header: transforms compose these on every world position and rotation they give.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x,
                w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    /// Exact component equality (use Approximately for tolerance).
    constexpr bool operator==(const Quaternion& o) const = default;
};

} // namespace engine
