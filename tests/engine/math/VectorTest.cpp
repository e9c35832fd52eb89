/*
 * Pins down the arithmetic, angle, projection and interpolation rules of the two-, three- and
 * four-component vectors. Results that must be reached without rounding, such as a clamped end
 * point or a zero fallback, use exact equality; the others go through Near or a float tolerance.
 * The signed-angle test also runs through Quaternion, so vectors and rotations have to agree on
 * which way a positive angle turns. The tests are independent and can run in any order.
 */
#include "MathTestUtil.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

// ---- Vector2 ----

TEST(Vector2Test, NormalizeAndNormalized) {
    EXPECT_TRUE(Near(Vector2(3, 4).Normalized(), {0.6f, 0.8f}));
    // A length of 1e-6 is too short to give a direction, so the answer is exactly zero instead of
    // a scaled-up unit vector.
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    Vector2 v(0, -5);
    v.Normalize();
    EXPECT_TRUE(Near(v, Vector2::Down()));
    EXPECT_FLOAT_EQ(Vector2(-2, 7).Normalized().Magnitude(), 1.0f);
}

TEST(Vector2Test, Arithmetic) {
    Vector2 v(1, 2);
    v *= 3;
    EXPECT_EQ(v, Vector2(3, 6));
    v /= 2;
    EXPECT_EQ(v, Vector2(1.5f, 3));
    EXPECT_EQ(2.0f * Vector2(1, -1), Vector2(2, -2));
    EXPECT_EQ(Vector2::Scale({2, 3}, {4, -1}), Vector2(8, -3));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(Vector2Test, AngleAndSignedAngle) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::Right(), {1, 1}), 45.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle({2, 0}, {-3, 0}), 180.0f);
    // A zero vector has no direction; the angle is defined as 0, not NaN.
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);

    // Counter-clockwise is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
    // Counter-clockwise this is 225 degrees, reported as the shorter turn of -135.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), {-1, -1}), -135.0f);
    // Exactly opposite directions could be either sign; the positive one is expected.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Left()), 180.0f);
}

TEST(Vector2Test, ClampMagnitudeMoveTowardsProjectReflect) {
    // Length 5 is cut to 2, a factor of 0.4, which gives 1.2 and 1.6.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({3, 4}, 2), {1.2f, 1.6f}));
    EXPECT_EQ(Vector2::ClampMagnitude({3, 4}, 10), Vector2(3, 4));

    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {3, 4}, 1), {0.6f, 0.8f}));
    // The target is 5 away, so a step of 5 or more must return the target itself, without
    // overshoot or rounding.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 5), Vector2(3, 4));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 50), Vector2(3, 4));

    EXPECT_TRUE(Near(Vector2::Project({2, 3}, {0, 5}), {0, 3}));
    // The axis has squared length 0, so dividing by it has to be avoided; the projection is zero.
    EXPECT_EQ(Vector2::Project({2, 3}, Vector2::Zero()), Vector2::Zero());
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::Up()), {1, 1}));
}

TEST(Vector2Test, MinMaxLerp) {
    EXPECT_EQ(Vector2::Min({1, 5}, {3, 2}), Vector2(1, 2));
    EXPECT_EQ(Vector2::Max({1, 5}, {3, 2}), Vector2(3, 5));
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {10, 20}, 0.25f), {2.5f, 5}));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 3), Vector2(10, 20));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, -1), Vector2(0, 0));
    EXPECT_TRUE(Near(Vector2::LerpUnclamped({0, 0}, {10, 20}, 1.5f), {15, 30}));
    EXPECT_TRUE(Near(Vector2::LerpUnclamped({0, 0}, {10, 20}, -0.5f), {-5, -10}));
}

// ---- Vector3 ----

TEST(Vector3Test, NormalizeInPlace) {
    Vector3 v(0, 3, 4);
    v.Normalize();
    EXPECT_TRUE(Near(v, {0, 0.6f, 0.8f}));
    // Default construction gives the zero vector, and normalizing it must leave it unchanged.
    Vector3 zero;
    zero.Normalize();
    EXPECT_EQ(zero, Vector3::Zero());
}

TEST(Vector3Test, Angle) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f);
    // Parallel vectors of different length must give exactly 0, with no rounding residue.
    EXPECT_EQ(Vector3::Angle({1, 2, 3}, {2, 4, 6}), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_NEAR(Vector3::Angle({1, 1, 0}, {1, 0, 0}), 45.0f, 1e-5f);
    // Small angles keep their precision.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-3f, 0}), 0.0572957f, 1e-6f);
}

TEST(Vector3Test, SignedAngleFollowsLeftHandedRotation) {
    // With forward as z, right as x and up as y, turning from forward to right about up is
    // positive; swapping the ends or flipping the axis flips the sign.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f);
    // The axis needn't be perpendicular; only the side it is on matters.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), {0.3f, 1, 0.2f}), 90.0f);

    // Turning `from` by SignedAngle about the axis gives `to`.
    const Vector3 axis = Vector3(0.2f, 1.0f, -0.4f).Normalized();
    // The start is flattened onto the plane across the axis. With a part along the axis, the angle
    // between start and end would be smaller than the rotation, and the comparison with deg would
    // fail.
    const Vector3 from = Vector3::ProjectOnPlane({1, 0.5f, 0.3f}, axis).Normalized();
    // The angles stay within 180 either way, because a signed angle cannot tell 190 from -170.
    for (float deg : {-170.0f, -90.0f, -20.0f, 5.0f, 60.0f, 135.0f}) {
        Vector3 to = Quaternion::AngleAxis(deg, axis) * from;
        float angle = Vector3::SignedAngle(from, to, axis);
        EXPECT_NEAR(angle, deg, 1e-3f);
        EXPECT_TRUE(Near(Quaternion::AngleAxis(angle, axis) * from, to, 1e-5f));
    }
}

TEST(Vector3Test, ClampMagnitude) {
    Vector3 v = Vector3::ClampMagnitude({0, 3, 4}, 2);
    EXPECT_FLOAT_EQ(v.Magnitude(), 2.0f);
    EXPECT_TRUE(Near(v.Normalized(), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 5), Vector3(0, 3, 4));
}

TEST(Vector3Test, MoveTowardsLandsExactlyOnTarget) {
    const Vector3 target(3, -4, 12);  // 13 away
    Vector3 p;
    int steps = 0;
    // Exact inequality can end the loop only because the last step returns the target itself; the
    // cap of 100 stops it if that breaks.
    while (p != target && steps < 100) {
        Vector3 next = Vector3::MoveTowards(p, target, 2.0f);
        EXPECT_LE(Vector3::Distance(p, next), 2.0f + 1e-5f);
        p = next;
        ++steps;
    }
    EXPECT_EQ(p, target);
    // 13 / 2 = 6.5: six full steps and a last one of length 1.
    EXPECT_EQ(steps, 7);
    EXPECT_TRUE(Near(Vector3::MoveTowards({}, {10, 0, 0}, -1), {-1, 0, 0}));  // negative: away
}

TEST(Vector3Test, ProjectAndReflect) {
    EXPECT_TRUE(Near(Vector3::Project({1, 2, 3}, {0, 2, 0}), {0, 2, 0}));
    // The axis need not be unit length: the dot product 1 over the squared length 2 gives half the
    // axis.
    EXPECT_TRUE(Near(Vector3::Project({1, 1, 0}, {1, 0, 1}), {0.5f, 0, 0.5f}));
    EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::Zero()), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Up()), {1, 0, 3}));

    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Reflect({0, 0, 5}, Vector3::Back()), {0, 0, -5}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, 2, 3}, Vector3::Right()), {-1, 2, 3}));
}

TEST(Vector3Test, MinMaxScale) {
    EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 2, -1}), Vector3(1, 2, -2));
    EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 2, -1}), Vector3(3, 5, -1));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 0, -1}), Vector3(2, 0, -3));
}

TEST(Vector3Test, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), Vector3(2, 4, 6));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2.0f), {4, 8, 12}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({1, 1, 1}, {2, 2, 2}, -1.0f), {0, 0, 0}));
}

TEST(Vector3Test, SlerpTurnsDirectionAndLerpsLength) {
    // Each component of a unit vector half-way between two axes, about 0.7071.
    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 0.5f), {h, 0, h}));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 0.0f), Vector3::Forward()));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 1.0f), Vector3::Right()));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 7.0f), Vector3::Right()));  // clamped

    // Length and direction are blended separately: 2 and 4 give 3, at 45 degrees. A straight Lerp
    // would give (2, 0, 1), about 2.24 long.
    Vector3 mid = Vector3::Slerp(Vector3::Forward() * 2.0f, Vector3::Right() * 4.0f, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 3.0f, 1e-5f);
    EXPECT_TRUE(Near(mid.Normalized(), {h, 0, h}));

    // Constant angular rate.
    const Vector3 a(1, 2, 3), b(-2, 0.5f, 1);
    // The two vectors differ in length, yet the angle covered must still grow in proportion to t.
    const float total = Vector3::Angle(a, b);
    for (float t : {0.1f, 0.25f, 0.6f, 0.9f}) {
        Vector3 s = Vector3::Slerp(a, b, t);
        EXPECT_NEAR(Vector3::Angle(a, s), total * t, 1e-3f);
        EXPECT_NEAR(Vector3::Angle(s, b), total * (1 - t), 1e-3f);
    }
    // Twice the quarter turn carries on past right to back.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::Forward(), Vector3::Right(), 2.0f), Vector3::Back()));

    // Opposite directions still give a unit vector half-way round.
    Vector3 half = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
    // Many half-way directions exist between opposite vectors, so only the length and the right
    // angle are checked, not the side chosen.
    EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::Forward()), 0.0f, 1e-5f);

    // A zero end falls back to Lerp.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Zero(), {0, 0, 4}, 0.25f), {0, 0, 1}));
}

// ---- Vector4 ----

TEST(Vector4Test, ArithmeticDotLerpMagnitude) {
    const Vector4 a(1, 2, 3, 4), b(4, 3, 2, 1);
    EXPECT_EQ(a + b, Vector4(5, 5, 5, 5));
    EXPECT_EQ(a - b, Vector4(-3, -1, 1, 3));
    EXPECT_EQ(-a, Vector4(-1, -2, -3, -4));
    EXPECT_EQ(a * 2.0f, Vector4(2, 4, 6, 8));
    EXPECT_EQ(2.0f * a, Vector4(2, 4, 6, 8));
    EXPECT_EQ(a / 2.0f, Vector4(0.5f, 1, 1.5f, 2));
    Vector4 c = a;
    c += b;
    c -= Vector4(1, 1, 1, 1);
    c *= 2;
    // 5 in each component after adding b, 4 after subtracting 1, 8 after doubling.
    EXPECT_EQ(c, Vector4(8, 8, 8, 8));
    EXPECT_EQ(Vector4::Dot(a, b), 20.0f);
    EXPECT_EQ(Vector4::Scale(a, b), Vector4(4, 6, 6, 4));
    EXPECT_FLOAT_EQ(Vector4(1, 2, 2, 4).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 2, 2, 4).SqrMagnitude(), 25.0f);
    EXPECT_TRUE(Near(Vector4(1, 2, 2, 4).Normalized(), {0.2f, 0.4f, 0.4f, 0.8f}));
    EXPECT_TRUE(Near(Vector4::Lerp(a, b, 0.5f), {2.5f, 2.5f, 2.5f, 2.5f}));
    EXPECT_EQ(Vector4::Lerp(a, b, 2.0f), b);
    // a + 2 * (b - a): 1 + 6, 2 + 2, 3 - 2 and 4 - 6.
    EXPECT_TRUE(Near(Vector4::LerpUnclamped(a, b, 2.0f), {7, 4, 1, -2}));
    EXPECT_FLOAT_EQ(Vector4::Distance(a, b), std::sqrt(20.0f));
}

TEST(Vector4Test, FromAndToVector3) {
    Vector4 p(Vector3(1, 2, 3), 1.0f);
    EXPECT_EQ(p, Vector4(1, 2, 3, 1));
    EXPECT_EQ(p.ToVector3(), Vector3(1, 2, 3));
}
