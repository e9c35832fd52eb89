/*
 * Pins the scalar helpers of Mathf to hand-computed results, with exact comparison where the
 * contract is exact and a tolerance where rounding is expected. Most tests are stateless calls on
 * literals or small case tables. The SmoothDamp tests instead run a simulation: each step feeds
 * the returned position and the velocity, updated through its argument, into the next call. Angles
 * are in degrees, and stepping functions may return values outside 0 to 360.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Mathf;

TEST(MathfTest, Constants) {
    EXPECT_FLOAT_EQ(Mathf::PI, 3.14159265f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * Mathf::Rad2Deg, 1.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // The smallest subnormal float, not the machine epsilon of about 1.19e-7; adding it to 1.0f
    // changes nothing.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(MathfTest, ClampAndLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 3.0f), 1.5f);
    EXPECT_EQ(Mathf::Clamp(7, 1, 4), 4);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);

    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    // The unclamped form extrapolates: 2 + (4 - 2) * 2 = 6, where Lerp above stops at 4.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);

    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // A reversed range still works: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, -10.0f), 0.0f);
    // A range of zero width would divide 0 by 0; the contract is 0, not NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);

    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // Here t is clamped to 1 first. Putting 2 straight into 3t² - 2t³ would give -4, and so -40.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, MoveTowards) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.0f, 0.0f, 3.0f), 7.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);  // lands exactly, no overshoot
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, 10.0f, -1.0f), 4.0f);  // negative: away
}

TEST(MathfTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the operands: floats near 1e6 are 0.0625 apart, so 0.5 is only
    // eight steps.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    // Near zero a relative tolerance vanishes, so a tiny absolute one remains. It must admit
    // Epsilon yet reject 1e-30.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SignZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so copying the sign bit would wrongly give -1 here.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-20f), -1.0f);
}

TEST(MathfTest, RoundToIntTiesGoToEven) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 0.49999997f catches rounding
    // by adding 0.5 and flooring, because that float sum becomes 1. 10000001 is below 2^24, so a
    // float holds it exactly.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0},  {-1.5f, -2}, {-2.5f, -2},
        {2.4f, 2},   {2.6f, 3},   {-2.4f, -2}, {-2.6f, -3}, {0.0f, 0},   {0.49999997f, 0},
        {1e7f + 1.0f, 10000001},  {-3.0f, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << "RoundToInt(" << c.in << ")";
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << "Round(" << c.in << ")";
    }
}

TEST(MathfTest, FloorAndCeilToInt) {
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    // Flooring goes towards minus infinity; a plain cast to int would truncate to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(-2.0f), -2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(4.0f), 4);
}

TEST(MathfTest, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The result takes the sign of the length, unlike std::fmod, which gives -1: -1 - floor(-1 /
    // 3) * 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // The range is half open, so t equal to the length wraps to 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-720.0f, 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);

    struct Case {
        float t, out;
    };
    // With length 2 the wave repeats every 4. For t = 2.5 it is already descending, 2 - 0.5 = 1.5,
    // and t = -1 wraps to 3, which gives 1.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {2.5f, 1.5f}, {3, 1}, {4, 0}, {5, 1}, {-1, 1}, {8.5f, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, 2.0f), c.out) << "PingPong(" << c.t << ", 2)";
}

TEST(MathfTest, DeltaAngleWrapsToShortestWay) {
    struct Case {
        float current, target, delta;
    };
    // Results lie in (-180, 180]: a half turn reads as +180 from either side, while 181 becomes
    // -179.
    const Case cases[] = {
        {10, 350, -20}, {350, 10, 20},   {0, 90, 90},   {0, 180, 180},  {0, -180, 180}, {-170, 170, -20},
        {1080, 90, 90}, {0, 540, 180},   {45, 45, 0},   {0, 181, -179}, {0, -181, 179}, {720, -720, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << "DeltaAngle(" << c.current << ", " << c.target << ")";
}

TEST(MathfTest, MoveTowardsAngleTakesTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 15.0f), 365.0f);  // not wrapped
    // The gap is 20 degrees and the step 30, so the target itself comes back, not the equivalent
    // 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);         // exactly on target
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
}

TEST(MathfTest, LerpAngleTakesTheShortWay) {
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 270.0f, 0.5f), -45.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);  // t clamped
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, startVelocity, smoothTime, dt;
    };
    // Includes a start velocity that would shoot past the target, one pointing away from it, a
    // zero smoothTime, a dt longer than smoothTime, and a start already on the target.
    const Case cases[] = {
        {0, 10, 0, 0.3f, 1.0f / 60},   {10, 0, 0, 0.3f, 1.0f / 60},  {0, 10, 100, 0.3f, 1.0f / 60},
        {0, 10, 0, 0.1f, 0.5f},        {-5, 5, 0, 1.0f, 1.0f / 30},  {0, 1, 0, 0.0f, 1.0f / 60},
        {0, 10, -20, 0.2f, 1.0f / 60}, {3, 3, 5, 0.3f, 1.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " to " << c.to << " v0 " << c.startVelocity
                                          << " smoothTime " << c.smoothTime << " dt " << c.dt);
        float x = c.from;
        float v = c.startVelocity;
        const float dir = c.to > c.from ? 1.0f : -1.0f;
        for (int i = 0; i < 2000; ++i) {
            x = Mathf::SmoothDamp(x, c.to, v, c.smoothTime, Mathf::Infinity, c.dt);
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(v));
            // Multiplying by dir lets one comparison serve both directions. ASSERT leaves the
            // whole test at the first failure, so later cases don't run.
            ASSERT_LE((x - c.to) * dir, 0.0f) << "overshot at step " << i << ": " << x;
        }
        EXPECT_NEAR(x, c.to, 1e-3f);
        EXPECT_NEAR(v, 0.0f, 1e-2f);
    }
}

TEST(MathfTest, SmoothDampIsMonotoneFromRestAndReachesTargetInAboutSmoothTime) {
    float x = 0.0f, v = 0.0f, previous = 0.0f;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 60; ++i) {  // one second = 2 * smoothTime(0.5)
        x = Mathf::SmoothDamp(x, 1.0f, v, 0.5f, Mathf::Infinity, dt);
        EXPECT_GE(x, previous);
        previous = x;
    }
    // Critically damped with omega = 2 / smoothTime: after 2 s-times, 1 - (1 + 4) e^-4 ~ 0.908.
    EXPECT_NEAR(x, 0.908f, 0.01f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
    float x = 0.0f, v = 0.0f;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 600; ++i) {
        float next = Mathf::SmoothDamp(x, 100.0f, v, 0.3f, 5.0f, dt);
        // The extra 0.1 percent absorbs rounding in the subtraction and division.
        EXPECT_LE((next - x) / dt, 5.0f * 1.001f);
        x = next;
    }
    EXPECT_GT(x, 25.0f);  // about 5 units per second for 10 s, minus the ramp
    EXPECT_LT(x, 50.0f);
}

TEST(MathfTest, SmoothDampWithoutTimeChangesNothing) {
    float v = 3.0f;
    // Deriving velocity from a position change divided by dt would break at zero, so both values
    // must come back untouched.
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, v, 0.3f, Mathf::Infinity, 0.0f), 2.0f);
    EXPECT_EQ(v, 3.0f);
    float w = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, w, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_EQ(w, 0.0f);
}

TEST(MathfTest, SmoothDampAngleGoesTheShortWay) {
    float angle = 350.0f, v = 0.0f;
    for (int i = 0; i < 600; ++i) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, v, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(angle, 350.0f);  // rises through 360 rather than falling through 180
        ASSERT_LE(angle, 370.0f + 1e-3f);
    }
    // The angle settles near 370, not 10, so only a wrapped difference can confirm arrival.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
}
