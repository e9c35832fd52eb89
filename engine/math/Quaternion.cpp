#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = Mathf::Deg2Rad;
constexpr float kRadToDeg = Mathf::Rad2Deg;

float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vector3 VectorPart(const Quaternion& q) { return {q.x, q.y, q.z}; }

// Rotation whose matrix has the orthonormal columns x, y, z (Shepperd's method).
Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
    float m00 = x.x, m10 = x.y, m20 = x.z;
    float m01 = y.x, m11 = y.y, m21 = y.z;
    float m02 = z.x, m12 = z.y, m22 = z.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Rotation about Z first, then X, then Y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(xDeg, Vector3::Right());
    Quaternion qy = AngleAxis(yDeg, Vector3::Up());
    Quaternion qz = AngleAxis(zDeg, Vector3::Forward());
    return qy * qx * qz;
}

bool Quaternion::Approximately(const Quaternion& a, const Quaternion& b, float eps) {
    return std::fabs(std::fabs(Dot(a, b)) - 1.0f) < eps;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz, whose matrix has
    //   m12 = -sin(x), m10 = cos(x) sin(z), m11 = cos(x) cos(z).
    float sinX = 2.0f * (w * x - y * z);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = std::atan2(sinX, cosX);  // keeps precision near +-90, unlike asin
    // Gimbal lock: z is undetermined, so read it as 0 and fold the whole yaw into y.
    float ez = cosX > 1e-6f ? std::atan2(m10, m11) : 0.0f;
    // y from what is left once x and z are undone: qy = q * qz^-1 * qx^-1. Reading y from the
    // matrix instead loses precision (up to degrees) when cos(x) is small.
    Quaternion qy = *this * Inverse(AngleAxis(ez * kRadToDeg, Vector3::Forward())) *
                    Inverse(AngleAxis(ex * kRadToDeg, Vector3::Right()));
    float ey = 2.0f * std::atan2(qy.y, qy.w);
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalized();
    Vector3 v = VectorPart(q);
    float s = v.Magnitude();
    degrees = 2.0f * std::atan2(s, q.w) * kRadToDeg;
    axis = s > 1e-7f ? v / s : Vector3::Right();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    float forwardLength = forward.Magnitude();
    if (forwardLength < 1e-5f) return Identity();
    Vector3 zAxis = forward / forwardLength;
    Vector3 xAxis = Vector3::Cross(up, zAxis);  // Cross(Up, Forward) == Right
    float xLength = xAxis.Magnitude();
    if (xLength <= 1e-5f * up.Magnitude()) return FromToRotation(Vector3::Forward(), zAxis);
    xAxis /= xLength;
    Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = from.Normalized();
    Vector3 t = to.Normalized();
    if (f == Vector3::Zero() || t == Vector3::Zero()) return Identity();
    float d = Vector3::Dot(f, t);
    Vector3 c = Vector3::Cross(f, t);
    if (d < 0.0f && c.SqrMagnitude() < 1e-12f) {
        // Opposite: half a turn about the part of Up (or Right) perpendicular to f.
        Vector3 axis = Vector3::Up() - f * f.y;
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Right() - f * f.x;
        return AngleAxis(180.0f, axis);
    }
    // Half-angle form: (sin(a) n, 1 + cos(a)) is the rotation by a about n, unnormalized.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion qa = Normalize(a);
    Quaternion qb = Normalize(b);
    // a * r^t with r = a^-1 * b taken the short way round.
    Quaternion r = Inverse(qa) * qb;
    if (r.w < 0.0f) r = {-r.x, -r.y, -r.z, -r.w};
    Vector3 v = VectorPart(r);
    float s = v.Magnitude();
    if (s < 1e-7f) return qa;
    float half = std::atan2(s, r.w) * t;  // half of the angle to turn
    Vector3 n = v / s;
    float sh = std::sin(half);
    return Normalize(qa * Quaternion{n.x * sh, n.y * sh, n.z * sh, std::cos(half)});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float ka = 1.0f - t;
    float kb = t * sign;
    return Normalize({a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    float t = Mathf::Min(1.0f, maxDegreesDelta / angle);
    if (t == 1.0f) return to;
    return SlerpUnclamped(from, to, t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The relative rotation's half angle, by atan2 for precision at small angles. The scale of
    // a and b cancels out.
    Quaternion r = Inverse(a) * b;
    return 2.0f * std::atan2(VectorPart(r).Magnitude(), std::fabs(r.w)) * kRadToDeg;
}

} // namespace engine
