// Frame time: scaled and real deltas and totals, time scale, frame count, the cap on one
// frame's scaled delta, and values without a player.
#include "engine/player/Player.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

using engine::Time;

// One run of the clock: the settings to apply and the scaled values expected after the last frame.
// The real-time values are worked out in the test itself.
struct ClockCase {
    const char* name;
    float frameSeconds;
    float timeScale;
    int frames;
    double expectedTime;          ///< scaled seconds since start
    float expectedDelta;          ///< scaled seconds of the last frame
};

class Clock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clock, AdvancesScaledAndRealTimeByTheFrame) {
    const auto& c = GetParam();
    engine::Player player(engine::PlayerSettings{.frameSeconds = c.frameSeconds});
    // Comes after the player is built, because each player starts the clock again at scale 1.
    Time::SetTimeScale(c.timeScale);

    player.Run(c.frames);

    EXPECT_EQ(Time::FrameCount(), c.frames);
    EXPECT_NEAR(Time::TimeSinceStart(), c.expectedTime, 1e-5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), c.expectedDelta);
    // Real time is neither scaled nor capped: with one-second frames this stays 1.0 while the
    // scaled delta is 0.3333333.
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.frameSeconds);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), c.frameSeconds * c.frames, 1e-5);
    EXPECT_NEAR(Time::UnscaledTime(), c.frameSeconds * c.frames, 1e-5);
}

// Half speed gives 0.02 * 0.5 = 0.01 a frame and 0.1 after ten. Three capped frames give about 1
// scaled second against 3 real ones.
INSTANTIATE_TEST_SUITE_P(TimeTest, Clock,
                         ::testing::Values(ClockCase{"NormalSpeed", 0.02f, 1.0f, 10, 0.2, 0.02f},
                                           ClockCase{"HalfSpeed", 0.02f, 0.5f, 10, 0.1, 0.01f},
                                           ClockCase{"Paused", 0.02f, 0.0f, 10, 0.0, 0.0f},
                                           ClockCase{"LongFramesCapped", 1.0f, 1.0f, 3, 3 * 0.3333333, 0.3333333f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeTest, NegativeTimeScaleAndFrameLengthAreRefused) {
    engine::Player player;
    // A negative scale becomes 0, which is a pause; the earlier value is not kept.
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Back to normal speed, so the zero times below come from the refused frame length and not
    // from a pause.
    Time::SetTimeScale(1.0f);

    // The frame still counts, but adds neither scaled nor real time.
    player.Step(-1.0f);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0);

    // Zero and negative steps are ignored and the default of 0.02 stays, unlike the time scale,
    // which drops to 0.
    Time::SetFixedDeltaTime(0.0f);
    Time::SetFixedDeltaTime(-1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    Time::SetFixedDeltaTime(0.05f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.05f);
}

TEST(TimeTest, ClockStartsAgainWithEachPlayer) {
    {
        engine::Player first;
        Time::SetTimeScale(0.25f);
        first.Run(5);
    }
    // Read with no player alive: the reset belongs to the end of the first player and does not
    // wait for the second.
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    engine::Player second;
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

} // namespace
