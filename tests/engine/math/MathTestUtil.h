/*
 * Gives the math tests readable failure output and comparisons with a tolerance. The printers
 * teach GoogleTest to write the engine's types, and the comparisons return an AssertionResult
 * whose failure message is built from those printers through Str. Used inside EXPECT_TRUE, a
 * failed comparison therefore shows both values and the tolerance.
 */
#pragma once
// Tolerance assertions and printers for the math tests.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print. They are inline because several test files may include this
// header.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The channels are bytes, which a stream would write as characters; int() makes them numbers.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "Color32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
// Rows are separated by "; " and columns by a space, whatever order the matrix stores them in.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    *os << "Matrix4x4[";
    for (int row = 0; row < 4; ++row) {
        *os << (row ? "; " : "");
        for (int col = 0; col < 4; ++col) *os << (col ? " " : "") << m(row, col);
    }
    *os << "]";
}

} // namespace engine

namespace mathtest {

template <class T>
std::string Str(const T& v) {
    return ::testing::PrintToString(v);
}

// The tolerance applies to each component separately, not to the distance, and a difference equal
// to eps still passes. A NaN component fails, since a comparison with NaN is false.
inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b, float eps = 1e-5f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Str(a) << " vs " << Str(b) << " (eps " << eps << ")";
}

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-5f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Str(a) << " vs " << Str(b) << " (eps " << eps << ")";
}

inline ::testing::AssertionResult Near(const engine::Vector4& a, const engine::Vector4& b, float eps = 1e-5f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps &&
        std::fabs(a.w - b.w) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Str(a) << " vs " << Str(b) << " (eps " << eps << ")";
}

// The meaning of the tolerance is left to Color::Approximately here.
inline ::testing::AssertionResult Near(const engine::Color& a, const engine::Color& b, float eps = 1e-5f) {
    if (engine::Color::Approximately(a, b, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Str(a) << " vs " << Str(b) << " (eps " << eps << ")";
}

inline ::testing::AssertionResult Near(const engine::Matrix4x4& a, const engine::Matrix4x4& b, float eps = 1e-5f) {
    if (engine::Matrix4x4::Approximately(a, b, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Str(a) << "\n vs " << Str(b) << " (eps " << eps << ")";
}

/// Same rotation: q and -q are equal. Compared by what they do to the three axes.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float eps = 1e-5f) {
    using engine::Vector3;
    // A rotation is linear, so agreeing on three independent axes means agreeing on every vector.
    // The sign of q cancels because q enters the rotation twice.
    for (const Vector3& v : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        if (!Near(a * v, b * v, eps))
            return ::testing::AssertionFailure() << Str(a) << " vs " << Str(b) << ": axis " << Str(v) << " goes to "
                                                 << Str(a * v) << " vs " << Str(b * v);
    }
    return ::testing::AssertionSuccess();
}

/// Angles equal modulo 360 degrees.
inline ::testing::AssertionResult SameAngle(float a, float b, float eps = 1e-3f) {
    // The remainder lies in 0 to 360, so 359 and -1, which are 360 apart, give 0.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    // Takes the shorter way round: 350 and 5 differ by 345, which becomes 15. Without it, angles
    // on either side of 0 would look almost a full turn apart.
    if (d > 180.0f) d = 360.0f - d;
    if (d <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (mod 360, eps " << eps << ")";
}

} // namespace mathtest
