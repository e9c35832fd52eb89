#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// 4x4 float matrix, stored column-major: element (row, col) is m[col * 4 + row], and the
/// translation of an affine matrix is column 3 (m[12], m[13], m[14]). Matrices act on column
/// vectors, so (A * B) * p applies B first. Default-constructed it is the identity.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
            column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() { return {Vector4::Zero(), Vector4::Zero(), Vector4::Zero(), Vector4::Zero()}; }

    /// Element at (row, col), both 0..3.
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int col, const Vector4& v) {
        m[col * 4] = v.x; m[col * 4 + 1] = v.y; m[col * 4 + 2] = v.z; m[col * 4 + 3] = v.w;
    }
    constexpr void SetRow(int row, const Vector4& v) { m[row] = v.x; m[4 + row] = v.y; m[8 + row] = v.z; m[12 + row] = v.w; }

    /// Translation by t.
    static constexpr Matrix4x4 Translate(const Vector3& t) {
        Matrix4x4 r;
        r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
        return r;
    }
    /// Rotation by q (a unit quaternion).
    static Matrix4x4 Rotate(const Quaternion& q);
    /// Scaling by s along the axes.
    static constexpr Matrix4x4 Scale(const Vector3& s) {
        Matrix4x4 r;
        r.m[0] = s.x; r.m[5] = s.y; r.m[10] = s.z;
        return r;
    }
    /// Translate(pos) * Rotate(rot) * Scale(scale): scales, then rotates, then moves, like a
    /// Transform's local-to-parent matrix.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    /// TRS(from, LookRotation(to - from, up), One): an object at `from` facing `to`.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::Up());

    /// OpenGL-style perspective projection: view space looks down -z (as the camera's
    /// world-to-camera matrix gives), z = -near maps to NDC -1 and z = -far to +1;
    /// fovDeg is the vertical field of view, aspect is width / height.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    /// OpenGL-style orthographic projection (glOrtho): the box maps to the cube [-1, 1]^3,
    /// z = -near to -1 and z = -far to +1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    /// The inverse; Zero() for a singular matrix.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.Inverse(); }
    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
        return r;
    }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& a) { return a.Transpose(); }
    float Determinant() const;
    static float Determinant(const Matrix4x4& a) { return a.Determinant(); }
    bool IsIdentity() const { return *this == Identity(); }

    /// Translation part (column 3).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    /// Rotation of a TRS matrix (scale removed; assumes no shear and positive scale).
    Quaternion GetRotation() const;
    /// Lengths of the first three columns: the scale of a TRS matrix, ignoring its signs.
    Vector3 GetLossyScale() const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    constexpr Vector4 operator*(const Vector4& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
                m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }
    /// Transforms a point with the full matrix, divided by the resulting w (projections).
    Vector3 MultiplyPoint(const Vector3& p) const;
    /// Transforms a point by an affine matrix (the bottom row is taken as 0 0 0 1): faster.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Transforms a direction: rotation and scale, no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
                m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    /// Exact element equality (use Approximately for tolerance).
    constexpr bool operator==(const Matrix4x4& o) const = default;
    /// Every element within eps.
    static bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-4f);
};

} // namespace engine
