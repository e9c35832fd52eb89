// Timer cancelling through an id field, and the controller that broadcasts second and minute ticks.
#include "game/core/TimeCtrl.h"
#include "game/core/TimerExtender.h"

#include "framework/kernel/MsgDispatcher.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Proj_ylm {
namespace {

// Checks that timers cancelled through an id field, and the second and minute broadcasts, stop
// when told to. Timers live in the module started by StartTimeModule, and Frames moves its clock.
// Removal takes the id by reference and sets it to -1, which makes repeating it harmless. TimeCtrl
// is a singleton, so its fixture disposes it after each case, while a listener records names and
// stamps.
class TimerExtenderTest : public gametest::GameTest {};

TEST_F(TimerExtenderTest, RemovingTwiceCancelsTheTimerOnceAndClearsTheField) {
    auto* time = StartTimeModule();
    int cancelledFired = 0, otherFired = 0;
    int id = time->AddFrameTimer(0.3f, true, [&] { ++cancelledFired; });
    // Same delay as the cancelled timer, so a removal that hit the wrong one would leave
    // otherFired at 0.
    time->AddFrameTimer(0.3f, true, [&] { ++otherFired; });
    Frames(1);
    TimerExtender::RemoveFrameTimer(id);
    EXPECT_EQ(id, -1);
    TimerExtender::RemoveFrameTimer(id);  // -1: nothing to do
    EXPECT_EQ(id, -1);
    Frames(60);
    EXPECT_EQ(cancelledFired, 0);
    EXPECT_EQ(otherFired, 1);
}

TEST_F(TimerExtenderTest, RemovesALoopTimer) {
    auto* time = StartTimeModule();
    int ticks = 0;
    int id = time->AddLoopTimer(0.1f, false, true, true, [&](float) { ++ticks; });
    Frames(20);
    const int before = ticks;
    EXPECT_GT(before, 0);
    TimerExtender::RemoveLoopTimer(id);
    EXPECT_EQ(id, -1);
    Frames(30);
    EXPECT_EQ(ticks, before);
}

class TimeCtrlTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (auto name : {TimeCtrl::EverySecondRefresh, TimeCtrl::EveryMinuteRefresh})
            GameFramework::MsgDispatcher::AddEventListener(
                name, GameFramework::EventHandler::From(this, std::string(name), [this, name](const GameFramework::ObjectArray* args) {
                    heard.push_back(std::string(name));
                    // A failed ASSERT returns from this lambda only, not from the test; the name
                    // is already recorded by then.
                    ASSERT_NE(args, nullptr);
                    ASSERT_EQ(args->size(), 1u);
                    const auto* stamp = (*args)[0].As<std::int64_t>();
                    ASSERT_NE(stamp, nullptr);
                    stamps.push_back(*stamp);
                }));
    }
    void TearDown() override {
        // Disposed before the base tears down, while the time module that runs its timers should
        // still exist.
        TimeCtrl::I()->OnDispose();
        GameTest::TearDown();
    }
    std::vector<std::string> heard;
    std::vector<std::int64_t> stamps;
};

TEST_F(TimeCtrlTest, BroadcastsAtOnceThenEverySecondAndMinuteUntilDisposed) {
    StartTimeModule();
    TimeCtrl::I()->OnEnter();
    ASSERT_EQ(heard, (std::vector<std::string>{"EverySecondRefresh", "EveryMinuteRefresh"}));
    EXPECT_EQ(stamps, (std::vector<std::int64_t>{0, 0}));  // no platform side: the server clock reads 0
    // Drops the immediate pair, so the counts of 60 and 1 come from the timers alone. The two
    // frames beyond 3600 absorb rounding at the last tick.
    heard.clear();
    Frames(3602);  // one minute of frames
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "EverySecondRefresh"), 60);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "EveryMinuteRefresh"), 1);
    TimeCtrl::I()->OnDispose();
    EXPECT_EQ(TimeCtrl::I()->SecondTimerId(), -1);
    EXPECT_EQ(TimeCtrl::I()->MinuteTimerId(), -1);
    heard.clear();
    Frames(120);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TimeCtrlTest, NeedsNoTick) {
    EXPECT_FALSE(TimeCtrl::I()->ActiveUpdate());
    EXPECT_THROW(TimeCtrl::I()->ActiveUpdate(true), std::logic_error);
}

} // namespace
} // namespace Proj_ylm
