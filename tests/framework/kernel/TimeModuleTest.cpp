// TimeModule as a module: host registration and life cycle, ids, clock queries, server time,
// messages, restarts and rejected input.

#include "tests/framework/kernel/TimeTestWorld.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/startup/RegisterTypes.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework::timetest {
namespace {

// Takes the module through its whole life under the host instead of through TimeWorld: register
// types, get, initialise, tick, shut down.
TEST(TimeModuleHost, UsageCreatedByTheHostAndCountingDown) {
    UtcZone zone;
    HandClock clock(kStart);
    engine::Player player;
    RegisterFrameworkTypes();
    TimeModule* time = GameFrameEntry::GetModule<TimeModule>();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Priority(), 60);

    bool initialised = false;
    GameFrameEntry::Initialize(time, [&] { initialised = true; });
    // Checked right after the call, so the completion callback has to run before Initialize
    // returns.
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(time->isInit);

    std::vector<int> done;
    const int id = time->SetCountDown(2, [&](int timerId) { done.push_back(timerId); });
    EXPECT_EQ(id, 1);
    clock.Advance(seconds{2});
    // Both frame times are zero, yet the countdown ends: it is measured on the wall clock, which
    // has just moved 2 s.
    time->Update(0, 0);
    EXPECT_EQ(done, std::vector<int>{id});

    GameFrameEntry::ShutdownModule<TimeModule>();
    EXPECT_EQ(GameFrameEntry::HaveModule<TimeModule>(), nullptr);
    // Part of the module's state is static and outlives the instance, so it is reset to keep it
    // out of later tests.
    TimeModule::ResetProcessState();
}

// Each test gets its own world, whose module has already ticked once at `kStart`. Ids therefore
// start at 1 and the frame counter at 0.
class TimeModuleTest : public ::testing::Test {
protected:
    TimeWorld w;
};

// Ids run 1 to 5 across the timer kinds. The two calls without a completion handler return -1 and
// leave no gap, so the next accepted timer gets 3.
TEST_F(TimeModuleTest, AllFamiliesShareOneCounterAndRefusalsTakeNoId) {
    EXPECT_EQ(w.module.SetCountDown(5, [](int) {}), 1);
    EXPECT_EQ(w.module.AddLoopTimer(1, [](int) {}, true, false), 2);
    EXPECT_EQ(w.module.SetEverySecond(nullptr, 1), -1);
    EXPECT_EQ(w.module.SetDeadLine(10, nullptr, [](int, int) {}), -1);
    EXPECT_EQ(w.module.AddFrameTimer(1.0f, true, [] {}), 3);
    EXPECT_EQ(w.module.SetEveryMinute([](int, int) {}, 1), 4);
    EXPECT_EQ(w.module.AddFrameEverySecondTimer(false, [] {}), 5);
}

TEST_F(TimeModuleTest, DeadlineWithoutCompletionHandlerRegistersNotEvenItsEveryHandler) {
    int everyCalls = 0;
    EXPECT_EQ(w.module.SetDeadLine(w.module.GetNowTimeInt() + 10, nullptr, [&](int, int) { ++everyCalls; }), -1);
    EXPECT_EQ(w.module.SetCountDown(10, nullptr, [&](int, int) { ++everyCalls; }), -1);
    EXPECT_EQ(w.module.SetCountDownByMillisecond(10, nullptr, [&](int, int) { ++everyCalls; }), -1);
    // Four seconds would be enough for a per-second handler to run if a refused call had kept it.
    w.Frames(4, 1.0f);
    EXPECT_EQ(everyCalls, 0);
    EXPECT_EQ(w.journal.size(), 3u);  // one error line per refusal
}

TEST_F(TimeModuleTest, ClockReadsLocalWallClockFromTheDefaultEpoch) {
    w.clock.Set(kStart + milliseconds{250});
    // GetNowTime is in milliseconds and keeps the 250 ms; the two integer queries below return
    // whole seconds and cut them off. With the zero point at 08:00, `kStart` reads 1,710,043,200
    // s.
    EXPECT_DOUBLE_EQ(w.module.GetNowTime(), TimeWorld::ClockMsOf(kStart) + 250.0);
    EXPECT_EQ(w.module.GetNowTimeLong(), static_cast<std::int64_t>(TimeWorld::ClockMsOf(kStart) / 1000));
    EXPECT_EQ(w.module.GetNowTimeInt(), static_cast<int>(TimeWorld::ClockMsOf(kStart) / 1000));
    EXPECT_EQ(TimeModule::LastNow(), LocalClock::FromWallClock(system_clock::time_point(kStart + milliseconds{250})));
}

// The server value is in seconds and moves only GetNowTime. After 1.5 s that clock is 1500 ms past
// the server time, while GetNowTimeLong still follows the local clock and has gone up by one whole
// second.
TEST_F(TimeModuleTest, ServerTimeShiftsTheClockButNotTheWholeSeconds) {
    const std::int64_t wallSeconds = w.module.GetNowTimeLong();
    w.module.SetServerTime(1'900'000'000.0);
    EXPECT_TRUE(TimeModule::IsServerTimeSet());
    w.clock.Advance(milliseconds{1500});
    EXPECT_DOUBLE_EQ(w.module.GetNowTime(), 1'900'000'000.0 * 1000 + 1500);
    EXPECT_EQ(w.module.GetNowTimeLong(), wallSeconds + 1);
}

TEST_F(TimeModuleTest, FirstServerTimeFiresEverySecondHandlersAtTheNextTick) {
    std::vector<int> calls;
    w.module.SetEverySecond([&](int id, int) { calls.push_back(id); }, 1000);
    w.Frame(0.1f);
    EXPECT_TRUE(calls.empty());
    // The elapsed time seen is the whole clock value, far beyond the 1000 s period.
    w.module.SetServerTime(1'900'000'000.0);
    w.Frame(0.1f);
    // One call only: the handler does not catch up on the many 1000 s periods that the jump spans.
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST_F(TimeModuleTest, DeadlineOfThisCenturyIsExactToTheMillisecond) {
    // The 8 h cancel the offset of the zero point, so the deadline is 2,064,268,800 s, which still
    // fits an int. The timer must stay silent 1 ms before that and fire when the clock equals it.
    const sys_time<microseconds> due{sys_days{year{2035} / 6 / 1} + hours{8}};
    const int clockSeconds = static_cast<int>(TimeWorld::ClockMsOf(due) / 1000);
    std::vector<int> done;
    const int id = w.module.SetDeadLine(clockSeconds, [&](int timerId) { done.push_back(timerId); });
    w.clock.Set(due - milliseconds{1});
    w.module.Update(0, 0);
    EXPECT_TRUE(done.empty());
    w.clock.Set(due);
    w.module.Update(0, 0);
    EXPECT_EQ(done, std::vector<int>{id});
}

TEST_F(TimeModuleTest, DeadlineFromTextAndMilliseconds) {
    std::vector<int> done;
    const double nowMs = w.module.GetNowTime();
    // The text form takes seconds and accepts surrounding spaces; SetDeadLineMs takes
    // milliseconds. The text timer is due after 1.5 s and the other after 0.5 s, so they fire in
    // the reverse order of registration.
    const int fromText = w.module.SetDeadLineStr(" " + std::to_string(nowMs / 1000 + 1.5) + " ",
                                                 [&](int id) { done.push_back(id); });
    const int fromMs = w.module.SetDeadLineMs(nowMs + 500, [&](int id) { done.push_back(id); });
    w.Frame(0.5f);
    EXPECT_EQ(done, std::vector<int>{fromMs});
    w.Frame(1.0f);
    EXPECT_EQ(done, (std::vector<int>{fromMs, fromText}));
}

// Text that cannot be parsed throws, as does a number too large for a double. Infinite, NaN or
// negative numbers are refused with -1 instead.
TEST_F(TimeModuleTest, RejectedDeadlinesLeaveNoTrace) {
    EXPECT_THROW(w.module.SetDeadLineStr("soon", [](int) {}), std::invalid_argument);
    EXPECT_THROW(w.module.SetDeadLineStr("", [](int) {}), std::invalid_argument);
    EXPECT_THROW(w.module.SetDeadLineStr("1e999", [](int) {}), std::out_of_range);
    EXPECT_EQ(w.module.SetDeadLineMs(std::numeric_limits<double>::infinity(), [](int) {}), -1);
    EXPECT_EQ(w.module.AddLoopTimer(-1, [](int) {}, true, false), -1);
    EXPECT_EQ(w.module.AddLoopTimer(std::numeric_limits<float>::quiet_NaN(), false, true, true, [](float) {}), -1);
    EXPECT_EQ(w.module.AddFrameTimer(-0.5f, true, [] {}), -1);
    // Nothing above took an id.
    EXPECT_EQ(w.module.SetCountDown(1, [](int) {}), 1);
}

TEST_F(TimeModuleTest, ToDayZeroTimeAtOneSecondBeforeMidnight) {
    w.clock.Set(sys_days{year{2024} / 3 / 10} + hours{23} + minutes{59} + seconds{59});
    // The result is the coming midnight, not the one that began the day: at 23:59:59 it is 1 s
    // ahead. GetNextDayTwoTime is one full day later.
    EXPECT_EQ(TimeModule::GetToDayZeroTime(), w.module.GetNowTimeInt() + 1);
    EXPECT_EQ(TimeModule::GetNextDayTwoTime(), w.module.GetNowTimeInt() + 1 + 86400);
}

TEST_F(TimeModuleTest, StartTimeMovesTheZeroPointUntilInit) {
    TimeModule::SetStartTime(2024, 3, 10);
    // The zero point is now midnight of the same day, so noon reads 43,200 s. The failed call
    // below must leave this value unchanged.
    EXPECT_EQ(w.module.GetNowTimeLong(), 12 * 3600);
    EXPECT_THROW(TimeModule::SetStartTime(2024, 2, 30), std::out_of_range);
    EXPECT_EQ(w.module.GetNowTimeLong(), 12 * 3600);
    w.module.Init({});
    // Init restores the default zero point, so a custom start time has to be set after it.
    EXPECT_EQ(TimeModule::ReferenceTime(), TimeModule::defaultEpoch);
}

TEST_F(TimeModuleTest, RealtimeSinceStartupIsCapturedAtTheTick) {
    w.Frames(3, 0.25f);
    const double atTick = w.module.RealtimeSinceStartup();
    EXPECT_DOUBLE_EQ(atTick, engine::Time::RealtimeSinceStartup() * 1000.0);
    // The engine moves on without a module tick, and the stored value stays as it was.
    w.player.Step(1.0f);
    EXPECT_DOUBLE_EQ(w.module.RealtimeSinceStartup(), atTick);
}

// The three old timers are dropped before their first frame. Ids start again at 1, so an id kept
// from before the restart can name a new timer.
TEST_F(TimeModuleTest, RestartDropsPendingTimersSoOldCallbacksNeverFire) {
    std::vector<std::string> calls;
    w.module.AddFrameEverySecondTimer(false, [&] { calls.push_back("old frame"); });
    w.module.AddLoopTimer(0.0f, false, false, true, [&](float) { calls.push_back("old loop"); });
    w.module.SetCountDown(1, [&](int) { calls.push_back("old clock"); });
    w.module.Shutdown();
    EXPECT_FALSE(w.module.isInit);
    w.module.Init({});
    w.module.Start();

    const int newLoop = w.module.AddLoopTimer(0.0f, false, false, true, [&](float) { calls.push_back("new loop"); });
    EXPECT_EQ(newLoop, 1);
    w.Frames(2, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new loop", "new loop"}));
    EXPECT_EQ(w.module.GetLoopTimerValue(newLoop), 1);
    EXPECT_EQ(w.module.GetLoopTimerValue(2), 0);  // the old loop timer never became active
}

// Both countdowns and the frame timer are due at 1 s, in frame 2. The first handler shuts the
// module down, so the other two are dropped even though that tick is still running. The countdown
// it sets after Init is due 1 s later, in frame 4.
TEST_F(TimeModuleTest, ShutdownFromInsideACallbackStopsEverything) {
    std::vector<std::string> calls;
    w.module.SetCountDown(1, [&](int) {
        calls.push_back("first");
        w.module.Shutdown();
        w.module.Init({});
        w.module.SetCountDown(1, [&](int) { calls.push_back("after restart"); });
    });
    w.module.SetCountDown(1, [&](int) { calls.push_back("cleared"); });
    w.module.AddFrameTimer(1.0f, false, [&] { calls.push_back("frame"); });
    w.Frames(4, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "after restart"}));
}

TEST_F(TimeModuleTest, FocusAndPauseMessagesAreHeardOnlyWhileStarted) {
    TimeWorld::SendFocus(false);
    EXPECT_FALSE(TimeModule::HasFocus());
    TimeWorld::SendFocus(true);
    EXPECT_TRUE(TimeModule::HasFocus());

    w.module.Shutdown();
    TimeWorld::SendFocus(false);
    // The message sent after Shutdown is not heard, so the last value received stays.
    EXPECT_TRUE(TimeModule::HasFocus());
}

TEST_F(TimeModuleTest, MalformedMessagesAreLoggedAndIgnored) {
    const int id = w.module.AddLoopTimer(10, true, [&](int s) { w.Note("paused " + std::to_string(s)); }, true, false);
    w.Frames(2, 0.5f);
    // Three malformed forms: no argument array, an int that is not converted to bool, and an empty
    // array. Each adds one error line, and the running timer keeps its value of 1 s.
    MsgDispatcher::SendMessage("GF_GameFocus");
    MsgDispatcher::SendMessage("GF_GameFocus", ObjectArray{1});
    MsgDispatcher::SendMessage("GF_NewGamePause", ObjectArray{});
    EXPECT_TRUE(TimeModule::HasFocus());
    EXPECT_EQ(w.module.GetLoopTimerValue(id), 1);
    ASSERT_EQ(w.journal.size(), 3u);
    // The leading 2 is the frame counter that TimeWorld::Note puts before each line.
    EXPECT_EQ(w.journal[0], "2:error TimeModule: message GF_GameFocus needs a bool as its first argument; ignored");
}

// Destroying a started module must also end its message subscriptions, or the message sent below
// would reach a dead object.
TEST_F(TimeModuleTest, ModuleDestroyedWithoutShutdownIgnoresLaterMessages) {
    {
        TimeModule other;
        other.Init({});
        other.Start();
    }
    TimeWorld::SendFocus(false);  // reaches the live module only
    EXPECT_FALSE(TimeModule::HasFocus());
}

// The handler first runs when one second is complete, in frame 2. Its inner Update is skipped with
// one error line, so the handler is not entered again.
TEST_F(TimeModuleTest, NestedTickFromACallbackIsRefused) {
    int calls = 0;
    w.module.AddFrameEverySecondTimer(false, [&] {
        ++calls;
        w.module.Update(0, 0);
    });
    w.Frames(2, 0.5f);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(w.journal.size(), 1u);
    EXPECT_EQ(w.journal[0], "2:error TimeModule.Update was called from inside a timer callback; the nested tick is skipped");
}

// The exception passes through Update to the caller. Countdowns run before loop timers, so `later`
// stays at 1 in the failing tick. The countdown is not removed and throws again in the next frame,
// which also shows that the guard against nested ticks is released when a handler throws.
TEST_F(TimeModuleTest, ThrowingHandlerEndsTheTickAndFiresAgainNextTick) {
    int throws = 0;
    int later = 0;
    w.module.SetCountDown(1, [&](int) {
        ++throws;
        throw std::runtime_error("boom");
    });
    w.module.AddLoopTimer(0.0f, false, true, true, [&](float) { ++later; });
    w.Frame(0.5f);
    EXPECT_EQ(later, 1);
    EXPECT_THROW(w.Frame(0.5f), std::runtime_error);
    EXPECT_EQ(later, 1);
    EXPECT_THROW(w.Frame(0.5f), std::runtime_error);
    EXPECT_EQ(throws, 2);
}

// A NaN offset would spoil every later clock reading, so the call changes nothing and leaves one
// line in the journal.
TEST_F(TimeModuleTest, BadServerTimeIsIgnored) {
    w.module.SetServerTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(TimeModule::IsServerTimeSet());
    EXPECT_EQ(TimeModule::ServerOffset(), 0.0);
    EXPECT_EQ(w.journal.size(), 1u);
}

} // namespace
} // namespace GameFramework::timetest
