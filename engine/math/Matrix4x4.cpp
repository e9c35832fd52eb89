/*
 * Builds rotation, object and projection matrices, and multiplies, inverts and decomposes them.
 * LookAt goes through TRS, which starts from Rotate, while GetRotation and GetLossyScale read the
 * parts back from the columns. Determinant and Inverse convert to glm doubles first; the other
 * operations stay in float.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <glm/glm.hpp>

#include <cmath>

namespace engine {

namespace {
glm::dmat4 ToGlm(const Matrix4x4& a) {
    glm::dmat4 r;  // glm is column-major too: r[col][row]
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) r[col][row] = a(row, col);
    return r;
}
} // namespace

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // The diagonal terms rely on q having length 1. A 90 degree turn about Y has y = w = 0.7071,
    // so r(0, 2) = 2 * wy = 1 and +z maps to +x.
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = 1.0f - 2.0f * (yy + zz); r(0, 1) = 2.0f * (xy - wz);        r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);        r(1, 1) = 1.0f - 2.0f * (xx + zz); r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);        r(2, 1) = 2.0f * (yz + wx);        r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 r = Rotate(rot);
    const float s[3] = {scale.x, scale.y, scale.z};
    // Scaling columns equals multiplying by the scale on the right, so it acts before the
    // rotation; scaling rows would apply it afterwards.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) r(row, col) *= s[col];
    r.m[12] = pos.x;
    r.m[13] = pos.y;
    r.m[14] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float cot = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    // Starts from Zero, not the identity, because r(3, 3) must be 0 for w to become -z.
    Matrix4x4 r = Zero();
    r(0, 0) = cot / aspect;
    r(1, 1) = cot;
    // With near 1 and far 3 this row is -2, -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 =
    // 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    // Recentres the box: left 0, right 800 gives offset -1 and scale 1/400, so 0 maps to -1 and
    // 800 to 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // In double: float cancellation would cost digits on large translations.
    glm::dmat4 a = ToGlm(*this);
    double det = glm::determinant(a);
    // Only an exact zero counts as singular, so a tiny determinant is still inverted. NaN or
    // infinity also ends in Zero().
    if (det == 0.0 || !std::isfinite(det)) return Zero();
    glm::dmat4 inv = glm::inverse(a);
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) r(row, col) = static_cast<float>(inv[col][row]);
    return r;
}

float Matrix4x4::Determinant() const { return static_cast<float>(glm::determinant(ToGlm(*this))); }

Quaternion Matrix4x4::GetRotation() const {
    Vector3 forward = GetColumn(2).ToVector3();
    Vector3 up = GetColumn(1).ToVector3();
    // LookRotation normalizes its axes, so positive scale drops out here. Column 0 is never read,
    // and a zero forward column gives the identity.
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::GetLossyScale() const {
    return {GetColumn(0).ToVector3().Magnitude(), GetColumn(1).ToVector3().Magnitude(),
            GetColumn(2).ToVector3().Magnitude()};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4(p, 1.0f);
    // An affine matrix gives w = 1, leaving the point unchanged; w = 0 gives infinities or NaN.
    float invW = 1.0f / v.w;
    return {v.x * invW, v.y * invW, v.z * invW};
}

bool Matrix4x4::Approximately(const Matrix4x4& a, const Matrix4x4& b, float eps) {
    // The comparison is negated so that a NaN element counts as different; a difference of exactly
    // eps fails too.
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(a.m[i] - b.m[i]) < eps)) return false;
    return true;
}

} // namespace engine
