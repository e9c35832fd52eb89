/*
 * Fixes the rotation conventions of Quaternion and then builds on them. The first tests establish
 * the turning direction and the Euler order on basis vectors, and later ones use Euler and
 * AngleAxis as trusted references for LookRotation, FromToRotation and interpolation. A quaternion
 * and its negation describe the same rotation, so most checks compare rotations or rotated
 * vectors, while exact equality is kept for identity fallbacks and for steps that must land on
 * their target. Randomized tests use fixed seeds, and angles are in degrees.
 */
#include "MathTestUtil.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameAngle;
using mathtest::SameRotation;

namespace {
const Vector3 kRight = Vector3::Right(), kUp = Vector3::Up(), kForward = Vector3::Forward();
}

// ---- Conventions ----

TEST(QuaternionTest, YawTurnsForwardToRightLeftHanded) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * kForward, kRight));
    // The same quarter turn carries Right on to Back, which settles the sense of rotation for a
    // second axis.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * kRight, Vector3::Back()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, kUp) * kForward, kRight));
    // Positive pitch looks down, positive roll turns Right to Up.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * kForward, Vector3::Down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * kRight, kUp));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Z first: Right -> Up; then X: Up -> Forward; then Y: Forward -> Right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * kRight, kForward));
    // Follows the chain above one step further: Right to Up by roll, Up to Forward by pitch,
    // Forward to Right by yaw. All three turns cancel out for this vector.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * kRight, kRight));

    // Three unequal angles with mixed signs, so swapping any two factors of the product would give
    // a different rotation.
    const float x = 25, y = -70, z = 140;
    Quaternion q = Quaternion::Euler(x, y, z);
    // In a quaternion product the right factor acts first, so roll stands last and yaw first.
    EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(y, kUp) * Quaternion::AngleAxis(x, kRight) *
                                    Quaternion::AngleAxis(z, kForward)));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(x, y, z)), q));
    const Vector3 v(0.3f, -1.2f, 2.0f);
    // The brackets apply one turn at a time to the vector, checking that the product and repeated
    // rotation agree.
    Vector3 stepwise = Quaternion::AngleAxis(y, kUp) * (Quaternion::AngleAxis(x, kRight) * (Quaternion::AngleAxis(z, kForward) * v));
    EXPECT_TRUE(Near(q * v, stepwise));
}

TEST(QuaternionTest, EulerAnglesReadsBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Once wrapped, these pitches stay within 90 degrees of level, so the triple read back is the
    // wrapped input: -10 becomes 350 and 735 becomes 15. Steeper pitches have another equivalent
    // triple and are tested separately.
    const Case cases[] = {
        {{350, 10, 0}, {350, 10, 0}},     {{10, 20, 30}, {10, 20, 30}},     {{0, 0, 0}, {0, 0, 0}},
        {{-10, -20, -30}, {350, 340, 330}}, {{45, 270, 180}, {45, 270, 180}}, {{300, 200, 100}, {300, 200, 100}},
        {{0, 90, 0}, {0, 90, 0}},         {{0, 0, 359}, {0, 0, 359}},       {{89, 45, 10}, {89, 45, 10}},
        {{271, 10, 350}, {271, 10, 350}}, {{0, 720 + 15, 0}, {0, 15, 0}},   {{0, 180, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        SCOPED_TRACE(::testing::Message() << "Euler" << mathtest::Str(c.in) << " reads " << mathtest::Str(e));
        // A plain difference, not one that wraps, so an angle of 0 has to read as 0; a value just
        // below 360 would fail.
        EXPECT_NEAR(e.x, c.out.x, 1e-3f);
        EXPECT_NEAR(e.y, c.out.y, 1e-3f);
        EXPECT_NEAR(e.z, c.out.z, 1e-3f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
}

TEST(QuaternionTest, EulerAnglesPitchBeyond90ReadsAsEquivalentTriple) {
    // x = 100 is x = 80 with y and z turned half round.
    Vector3 e = Quaternion::Euler(100, 0, 0).EulerAngles();
    // Pitch is reported between -90 and 90, wrapped into 0 to 360, so 100 cannot come back as
    // itself.
    EXPECT_NEAR(e.x, 80, 1e-3f);
    EXPECT_TRUE(SameAngle(e.y, 180));
    EXPECT_TRUE(SameAngle(e.z, 180));
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockPutsYawInY) {
    for (float x : {90.0f, 270.0f}) {
        // Straight down or up, yaw and roll turn about the same vertical line, so only their
        // combination survives. At 90 the roll works against the yaw, 30 - 20 = 10; at 270 it
        // adds, 30 + 20 = 50.
        Quaternion q = Quaternion::Euler(x, 30, 20);
        Vector3 e = q.EulerAngles();
        EXPECT_NEAR(e.x, x, 1e-2f);
        // Roll is fixed at 0 and y carries the combined turn, which makes the answer unique.
        EXPECT_TRUE(SameAngle(e.z, 0)) << e.z;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-4f));
    }
    Vector3 e = Quaternion::Euler(90, 30, 0).EulerAngles();
    // With no roll put in, the yaw comes back unchanged.
    EXPECT_TRUE(SameAngle(e.y, 30, 1e-2f));
}

TEST(QuaternionTest, EulerAnglesRoundTripNearGimbalLock) {
    // Pitches within a degree of +-90 used to lose up to 1.6 degrees of rotation.
    for (float x = 85.0f; x <= 95.0f; x += 0.05f) {
        for (float y : {0.0f, 37.0f, 238.0f}) {
            for (float z : {0.0f, 23.0f, 301.0f}) {
                // The sign covers both poles, looking down and looking up.
                for (float sign : {1.0f, -1.0f}) {
                    Quaternion q = Quaternion::Euler(sign * x, y, z);
                    // Rotations are compared rather than triples, because close to the pole many
                    // triples describe nearly the same rotation. The sweep adds 0.05 repeatedly
                    // and need not hit 90 exactly; the previous test covers that value.
                    ASSERT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-5f))
                        << "x " << sign * x << " y " << y << " z " << z;
                }
            }
        }
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripRandom) {
    std::mt19937 rng(1234);
    // Two full turns either way, so inputs need wrapping and many pitches go past the vertical.
    std::uniform_real_distribution<float> deg(-720.0f, 720.0f);
    for (int i = 0; i < 5000; ++i) {
        Vector3 in(deg(rng), deg(rng), deg(rng));
        Quaternion q = Quaternion::Euler(in);
        Vector3 e = q.EulerAngles();
        for (float c : {e.x, e.y, e.z}) {
            ASSERT_GE(c, 0.0f);
            // The upper bound is strict. Adding 360 to a tiny negative angle such as -1e-6 rounds
            // to exactly 360.0f, which must be read as 0 instead.
            ASSERT_LT(c, 360.0f);
        }
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 2e-5f)) << mathtest::Str(in);
    }
}

TEST(QuaternionTest, AngleAxisOfZeroAxisIsIdentity) {
    // A zero axis cannot be normalized, so the result is exactly the identity and the angle is
    // ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    // The axis may have any nonzero length; here it is 5 and still gives a plain quarter turn.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionTest, InverseUndoes) {
    Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    const Vector3 v(1, 2, 3);
    // The right factor in brackets turns the vector first, then the inverse brings it back.
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
}

TEST(QuaternionTest, EqualityIsExact) {
    EXPECT_EQ(Quaternion(), Quaternion::Identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 1), Quaternion::Identity());
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion minus{-q.x, -q.y, -q.z, -q.w};
    // Equality compares components, so a negated quaternion differs although it rotates the same
    // way; Approximately accepts both signs.
    EXPECT_FALSE(q == minus);
    EXPECT_TRUE(Quaternion::Approximately(q, minus));
    // Moves w by a single float step, which shows that equality has no tolerance.
    EXPECT_FALSE(q == Quaternion(q.x, q.y, q.z, std::nextafter(q.w, 2.0f)));
}

// ---- LookRotation ----

TEST(QuaternionTest, LookRotationBasics) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kForward), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kRight), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameAngle(Quaternion::LookRotation(Vector3::Back()).EulerAngles().y, 180));
    // The direction has length sqrt(2), and its equal drop and advance make a pitch of 45 degrees
    // downwards.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
    // Roll: up = Left turns the head to the left.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kForward, Vector3::Left()), Quaternion::Euler(0, 0, 90)));
}

TEST(QuaternionTest, LookRotationMapsForwardAndKeepsUpClose) {
    const float r = std::sqrt(0.5f);
    Quaternion q = Quaternion::LookRotation({1, 1, 0});
    EXPECT_TRUE(Near(q * kForward, {r, r, 0}));
    // Removing the forward part from Up gives (0, 1, 0) - 0.5 * (1, 1, 0) = (-0.5, 0.5, 0), which
    // normalizes to (-r, r, 0).
    EXPECT_TRUE(Near(q * kUp, {-r, r, 0}));
    EXPECT_TRUE(Near(q * kRight, {0, 0, -1}));

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 0; i < 500; ++i) {
        Vector3 forward(u(rng), u(rng), u(rng));
        Vector3 up(u(rng), u(rng), u(rng));
        // Skips directions too short to normalize well and up vectors nearly parallel to forward,
        // where the sideways axis is poorly defined. The degenerate cases have their own test.
        if (forward.Magnitude() < 0.1f || Vector3::Cross(forward.Normalized(), up).Magnitude() < 0.1f) continue;
        // Tripling the direction shows that its length doesn't affect the rotation.
        Quaternion look = Quaternion::LookRotation(forward * 3.0f, up);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(look, look)), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(look * kForward, forward.Normalized(), 1e-5f));
        Vector3 newUp = look * kUp;
        EXPECT_NEAR(Vector3::Dot(newUp, forward.Normalized()), 0.0f, 1e-5f);
        // The closest unit vector to `up` that is perpendicular to forward.
        EXPECT_TRUE(Near(newUp, Vector3::ProjectOnPlane(up, forward).Normalized(), 1e-5f));
        // Right is up cross forward, in that order; swapping the operands would point it left.
        EXPECT_TRUE(Near(look * kRight, Vector3::Cross(up, forward).Normalized(), 1e-5f));
    }
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    // A zero direction gives no heading, so the exact identity comes back.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up parallel to forward: the shortest turn from +z.
    EXPECT_TRUE(Near(Quaternion::LookRotation(kUp) * kForward, kUp));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Down(), kUp) * kForward, Vector3::Down()));
    // A zero up vector has no perpendicular part either, yet forward must still reach its target.
    EXPECT_TRUE(Near(Quaternion::LookRotation(kRight, Vector3::Zero()) * kForward, kRight));
}

// ---- FromToRotation ----

TEST(QuaternionTest, FromToRotationExpectedCases) {
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(kForward, kRight), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(kUp, kForward), Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(kRight, kUp), Quaternion::Euler(0, 0, 90)));
    // Parallel vectors of different length need no turn, since only direction counts.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation({1, 2, 3}, {2, 4, 6}), Quaternion::Identity()));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), kUp), Quaternion::Identity());
    // Either argument being zero leaves the turn undefined, and both cases fall back to the
    // identity.
    EXPECT_EQ(Quaternion::FromToRotation(kUp, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, FromToRotationOppositeDirections) {
    // Half a turn about Up for horizontal directions, about Right for vertical ones.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(kForward, Vector3::Back()), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(kUp, Vector3::Down()) * kUp, Vector3::Down()));
    // For opposite vectors the cross product is zero and any perpendicular axis would do. The test
    // pins the choice, so results stay predictable.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(kUp, Vector3::Down()), Quaternion::AngleAxis(180, kRight)));
    const Vector3 d(1, 0.3f, -2);
    EXPECT_TRUE(Near(Quaternion::FromToRotation(d, -d) * d.Normalized(), -d.Normalized()));
}

TEST(QuaternionTest, FromToRotationIsTheShortestTurn) {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> u(-2.0f, 2.0f);
    for (int i = 0; i < 500; ++i) {
        Vector3 from(u(rng), u(rng), u(rng)), to(u(rng), u(rng), u(rng));
        // Very short vectors are skipped, keeping the directions well conditioned for the tight
        // tolerance.
        if (from.Magnitude() < 0.1f || to.Magnitude() < 0.1f) continue;
        Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.Normalized(), to.Normalized(), 1e-5f));
        // A rotation between two directions can't be smaller than the angle between them, so
        // equality proves there is no extra twist.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(from, to), 1e-3f);
        // The axis is perpendicular to both.
        Vector3 axis;
        float angle;
        q.ToAngleAxis(angle, axis);
        // Near 0 and 180 degrees the two directions are almost collinear, so their common
        // perpendicular is sensitive to rounding.
        if (angle > 1.0f && angle < 179.0f) {
            EXPECT_NEAR(Vector3::Dot(axis, from.Normalized()), 0.0f, 1e-4f);
        }
    }
    // Nearly opposite still lands on target.
    const Vector3 nearlyBack(1e-3f, 0, -1);
    EXPECT_TRUE(Near(Quaternion::FromToRotation(kForward, nearlyBack) * kForward, nearlyBack.Normalized(), 1e-4f));
}

// ---- Interpolation ----

TEST(QuaternionTest, SlerpConstantSpeedShortestPath) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));   // clamped
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));  // clamped
    // Twice the 90 degree turn gives 180, because the unclamped form continues at the same speed
    // beyond the target.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0)));

    // 350 -> 10 goes through 0, not through 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                             Quaternion::Identity()));
    // -b is the same rotation and gives the same path.
    Quaternion c = Quaternion::Euler(20, 30, 40), d = Quaternion::Euler(-60, 100, 5);
    Quaternion minusD{-d.x, -d.y, -d.z, -d.w};
    const float total = Quaternion::Angle(c, d);
    for (float t : {0.2f, 0.5f, 0.7f}) {
        Quaternion s = Quaternion::Slerp(c, d, t);
        // Slerp has to take the nearer of the two signs; otherwise the negated end would send it
        // the long way round.
        EXPECT_TRUE(SameRotation(s, Quaternion::Slerp(c, minusD, t)));
        // Constant speed means the angle covered is the same fraction of the total as t, and the
        // next check confirms that the rest remains.
        EXPECT_NEAR(Quaternion::Angle(c, s), total * t, 1e-2f);
        EXPECT_NEAR(Quaternion::Angle(s, d), total * (1 - t), 1e-2f);
        EXPECT_NEAR(Quaternion::Dot(s, s), 1.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LerpNormalizedShortestPath) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    // Symmetric half-way point matches Slerp.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // At t = 1, and beyond it with clamping, the end rotation is reached.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 1.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 5.0f), b));
    // Not compared with a 27 degree yaw: blending components and normalizing isn't constant speed,
    // and t = 0.3 gives about 26.2 degrees here. Only the unit length and the path are checked.
    Quaternion l = Quaternion::Lerp(a, b, 0.3f);
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                             Quaternion::Identity()));
    Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, minusB, 0.3f), l));
    // Unclamped extrapolates along the same arc (not at constant speed: ~29.9 degrees here).
    Quaternion far = Quaternion::LerpUnclamped(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 20, 0), 2.0f);
    EXPECT_NEAR(Quaternion::Angle(far, Quaternion::Euler(0, 30, 0)), 0.0f, 0.2f);
    // The extrapolated rotation must still turn about Up alone, so Up is left in place.
    EXPECT_TRUE(Near(far * kUp, kUp));
}

TEST(QuaternionTest, RotateTowards) {
    Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    // The step of 200 exceeds the 90 degrees left, so the target itself is returned and exact
    // equality holds.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);  // exactly on target
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
    // A negative step turns away from the target along the same axis.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, -30), Quaternion::Euler(0, -30, 0)));

    Quaternion q = Quaternion::Euler(10, 20, 30), target = Quaternion::Euler(-40, 170, 5);
    int steps = 0;
    float remaining = Quaternion::Angle(q, target);
    // The loop ends on exact equality, which depends on the final step returning the target
    // itself. The limit of 100 keeps a failure from looping forever.
    while (!(q == target) && steps < 100) {
        q = Quaternion::RotateTowards(q, target, 10);
        float now = Quaternion::Angle(q, target);
        // Steps before the last must shrink the gap by a full 10 degrees; the last one may be
        // shorter.
        if (!(q == target)) {
            EXPECT_NEAR(remaining - now, 10.0f, 1e-2f);
        }
        remaining = now;
        ++steps;
    }
    EXPECT_EQ(q, target);
    // Two rotations are at most 180 degrees apart, so steps of 10 need about 18 at most.
    EXPECT_LT(steps, 20);
}

TEST(QuaternionTest, AngleInDegrees) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 180, 0)), 180.0f, 1e-3f);
    // The result is the shorter way round, so 270 degrees reads as 90.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    Quaternion q = Quaternion::Euler(30, 40, 50);
    // Demands exactly 0. Rounding can put the dot product just below 1, and an arccosine there
    // would report several hundredths of a degree. At the other end, a 0.01 degree turn has a w
    // that rounds to 1, so a tiny angle can't be recovered from w alone.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
    // Small angles are not rounded to zero.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.01f, kUp)), 0.01f, 1e-5f);
}

TEST(QuaternionTest, NormalizedAndAngleAxis) {
    // The length is sqrt(4) = 2, so each component becomes 0.5.
    Quaternion q = Quaternion(1, 1, 1, 1).Normalized();
    EXPECT_NEAR(q.x, 0.5f, 1e-6f);
    EXPECT_NEAR(q.w, 0.5f, 1e-6f);
    // A zero quaternion has no direction to keep, so normalizing gives the identity instead of
    // dividing by 0.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    Quaternion p(0, 0, 0, 3);
    // This form changes the object itself, whereas Normalized above returns the result.
    p.Normalize();
    EXPECT_EQ(p, Quaternion::Identity());

    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(75, {1, 2, -2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-4f);
    // The axis passed in has length 3, and the one read back is of unit length.
    EXPECT_TRUE(Near(axis, Vector3(1, 2, -2) / 3.0f));
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // With no turn any axis would be valid; the contract names Right, so callers still receive a
    // usable unit vector.
    EXPECT_EQ(axis, kRight);
}
