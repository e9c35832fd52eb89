// Timer behaviour of TimeModule as a table of cases. Each case drives a TimeWorld (frames of
// given real seconds on a hand-driven clock) and compares the journal of "<frame>:<event>"
// lines, console warnings and errors included. The world has ticked once before frame 1.

#include "tests/framework/kernel/TimeTestWorld.h"

#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace GameFramework::timetest {
namespace {

std::string Num(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

// The whole journal is compared with expected, in order, so an extra line fails a case as surely
// as a missing one. Events noted before the first Frames call carry frame number 0.
struct TimerCase {
    const char* name;
    std::function<void(TimeWorld&)> run;
    std::vector<std::string> expected;
};

// Shorthands for callbacks that write to the journal.
auto Step(TimeWorld& w, std::string label) {
    // The world is captured by reference and the label by copy: the callback may outlive this call
    // but not the world.
    return [&w, label](int seconds) { w.Note(label + " " + std::to_string(seconds)); };
}
auto StepF(TimeWorld& w, std::string label) {
    return [&w, label](float seconds) { w.Note(label + " " + Num(seconds)); };
}
auto Done(TimeWorld& w, std::string label) {
    return [&w, label] { w.Note(label); };
}
// The first argument is dropped and the second is written. For the repeating timers below that
// second value is 0, hence lines such as "h 0".
auto Every(TimeWorld& w, std::string label) {
    return [&w, label](int, int remaining) { w.Note(label + " " + std::to_string(remaining)); };
}
auto Complete(TimeWorld& w, std::string label) {
    return [&w, label](int) { w.Note(label); };
}

// Locals that a callback captures by reference live in run itself, so every Frames call that can
// trigger the callback has to stay inside the same lambda.
const std::vector<TimerCase> kCases = {
    // ---- Clock timers ----
    {"CountDownCountsWholeSecondsThenCompletesWithoutAFinalEvery",
     [](TimeWorld& w) {
         // Whole seconds fall on frames 2, 4 and 6. The first two report 2 and 1 left; at zero the
         // completion callback replaces the report, and frames 7 to 10 stay silent.
         w.module.SetCountDown(3, Complete(w, "done"), Every(w, "left"));
         w.Frames(10, 0.5f);
     },
     {"2:left 2", "4:left 1", "6:done"}},
    {"EverySecondWithPeriodTwoFiresAtEverySecondTick",
     [](TimeWorld& w) {
         // Seconds pass at frames 2, 4, 6, 8 and 10. Period 2 takes the second and fourth of them;
         // frame 10 merely begins the third period.
         w.module.SetEverySecond(Every(w, "h"), 2);
         w.Frames(10, 0.5f);
     },
     {"4:h 0", "8:h 0"}},
    {"EveryMinuteFirstFiresSixtySecondsAfterRegistration",
     [](TimeWorld& w) {
         w.module.SetEveryMinute(Every(w, "h"), 1);
         w.Frames(250, 0.5f);
     },
     {"120:h 0", "240:h 0"}},
    {"MillisecondCountDownReportsRemainingMillisecondsEachTick",
     [](TimeWorld& w) {
         // Each frame takes 40 ms: 100 becomes 60, then 20, then falls below zero. The overshoot
         // is not reported, and frame 3 writes the completion alone.
         w.module.SetCountDownByMillisecond(100, Complete(w, "done"), Every(w, "left"));
         w.Frames(4, 0.04f);
     },
     {"1:left 60", "2:left 20", "3:done"}},
    {"EveryMilliSecondAccumulatesClockMilliseconds",
     [](TimeWorld& w) {
         // Three frames make 60 ms, which passes 50. Frame 5 stays silent although 100 ms have
         // gone by in total; the second firing belongs to frame 6.
         w.module.SetEveryMilliSecond(Every(w, "h"), 50);
         w.Frames(6, 0.02f);
     },
     {"3:h 0", "6:h 0"}},
    {"DeadlineThirtyDaysAwayCountsDownInSixtyFourBits",
     [](TimeWorld& w) {
         // Thirty days are 2,592,000 seconds, or 2,592,000,000 ms, which is beyond a signed 32-bit
         // integer. Arithmetic narrowed to 32 bits would break the reported remainder.
         w.module.SetDeadLine(w.module.GetNowTimeInt() + 30 * 86400, Complete(w, "done"), Every(w, "left"));
         w.Frames(2, 1.0f);
     },
     {"1:left 2591999", "2:left 2591998"}},
    {"DeadlineCompletesOnceWhenItsHandlerRemovesItselfAndAnother",
     [](TimeWorld& w) {
         // Captured by reference because the second id exists only after the first handler has
         // been registered. Both countdowns are due in frame 2, so the removal has to act within
         // the running tick.
         int second = -1;
         w.module.SetCountDown(1, [&w, &second](int id) {
             w.Note("first");
             w.module.RemoveTime(id);
             w.module.RemoveTime(second);
         });
         second = w.module.SetCountDown(1, Complete(w, "second"));
         w.Frames(4, 0.5f);
     },
     {"2:first"}},
    {"ClockTimerAddedInsideAHandlerIsFirstSeenAtTheNextTick",
     [](TimeWorld& w) {
         // The closure holds its own copy of this flag, which is why it is mutable; the outer
         // variable stays false.
         bool added = false;
         w.module.SetEveryMilliSecond(
             [&w, added](int, int) mutable {
                 w.Note("outer");
                 if (added) return;
                 added = true;
                 // A period of 1 ms is due in any frame of 100 ms, so the lack of an inner line in
                 // frame 1 shows that the new timer was not visited in that tick.
                 w.module.SetEveryMilliSecond(Every(w, "inner"), 1);
             },
             1);
         w.Frames(2, 0.1f);
     },
     {"1:outer", "2:outer", "2:inner 0"}},
    {"EveryHandlerRemovedByAnEarlierHandlerIsSkippedInTheSameTick",
     [](TimeWorld& w) {
         int victim = -1;
         w.module.SetEverySecond(
             [&w, &victim](int, int) {
                 w.Note("killer");
                 // This runs again in frame 4, when the victim is long gone. No warning is
                 // expected there, unlike for a repeated RemoveLoopTimer.
                 w.module.RemoveTime(victim);
             },
             1);
         victim = w.module.SetEverySecond(Every(w, "victim"), 1);
         w.Frames(4, 0.5f);
     },
     {"2:killer", "4:killer"}},
    {"ClockTimersGoOnWithoutFocusAndAtTimeScaleZero",
     [](TimeWorld& w) {
         w.module.SetEverySecond(Every(w, "e"), 1);
         // Focus and time scale are both taken away before the first frame, so the line at frame 2
         // can come from neither focused nor scaled time.
         TimeWorld::SendFocus(false);
         engine::Time::SetTimeScale(0);
         w.Frames(2, 0.5f);
     },
     {"2:e 0"}},

    // ---- Loop timers ----
    {"LoopTimerWithGamePauseReportsThePartialStepAndRestartsIt",
     [](TimeWorld& w) {
         // 150 frames are 75 s: two full steps and 15 s over, which the pause reports. The step
         // then starts from zero, so the next line comes at frame 210 and not at 180.
         w.module.AddLoopTimer(30, true, Step(w, "cb"), true, false);
         w.Frames(150, 0.5f);
         TimeWorld::SendPause(true);
         TimeWorld::SendPause(false);
         w.Frames(60, 0.5f);
     },
     {"60:cb 30", "120:cb 30", "150:cb 15", "210:cb 30"}},
    {"GamePauseLeavesLoopTimersWithoutGamePauseAlone",
     [](TimeWorld& w) {
         w.module.AddLoopTimer(2, Step(w, "cb"), true, false);
         // These 1.5 s survive the pause, so a single further frame completes the step of 2 s.
         w.Frames(3, 0.5f);
         TimeWorld::SendPause(true);
         TimeWorld::SendPause(false);
         w.Frames(1, 0.5f);
     },
     {"4:cb 2"}},
    {"FloatLoopTimerFiresAtMostOncePerFrame",
     [](TimeWorld& w) {
         // A frame of 0.1 s spans five steps of 0.02 s but yields one call, and the value passed
         // is the length of the step, not the time elapsed.
         w.module.AddLoopTimer(0.02f, true, true, true, StepF(w, "cb"));
         w.Frames(3, 0.1f);
     },
     {"1:cb 0.02", "2:cb 0.02", "3:cb 0.02"}},
    {"RemoveLoopTimerReportsWholeSecondsAndStopsFromTheNextTick",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(10, Step(w, "cb"), true, false);
         w.Frames(7, 0.5f);
         // 3.5 s have run and the report is cut to whole seconds. It is written at once, still
         // under frame 7, while the removal itself belongs to the tick.
         w.module.RemoveLoopTimer(id, Step(w, "removed"));
         w.Frames(30, 0.5f);
     },
     {"7:removed 3"}},
    {"RemovingALoopTimerTwiceWarnsAtTheTick",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(1, Step(w, "cb"), true, false);
         w.Frames(1, 0.5f);
         w.module.RemoveLoopTimer(id);
         // Both requests wait for frame 2. The first takes the timer out before it can fire there,
         // and the second finds nothing and warns.
         w.module.RemoveLoopTimer(id);
         w.Frames(2, 0.5f);
     },
     {"2:warn RemoveLoopTimer，未找到对应ID[1]的数据类"}},
    {"LoopTimerCreatedThisFrameIsNotYetActive",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(1, Step(w, "cb"), true, false);
         // A new timer joins the active ones at the next tick, so lookups by id warn and yield 0
         // until then. The failed Play does no harm, since the timer was created as playing.
         w.Note("value " + std::to_string(w.module.GetLoopTimerValue(id)));
         w.module.PlayLoopTimer(id);
         w.Frames(2, 0.5f);
     },
     {"0:warn GetLoopTimerValue，未找到对应ID[1]的数据类", "0:value 0",
      "0:warn PlayLoopTimer错误，未找到对应ID[1]的数据类", "2:cb 1"}},
    {"PausedLoopTimerKeepsItsStepUntilPlayed",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(1, Step(w, "cb"), true, false);
         w.Frames(1, 0.5f);
         // Half a second has run, reported as 0 whole seconds. Frames 2 to 5 add nothing, and
         // frame 6 supplies the missing half.
         w.module.PauseLoopTimer(id, Step(w, "paused"));
         w.Frames(4, 0.5f);
         w.module.PlayLoopTimer(id);
         w.Frames(1, 0.5f);
     },
     {"1:paused 0", "6:cb 1"}},
    {"LoopTimerCreatedUnplayedWaitsForPlay",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(1, Step(w, "cb"), false, false);
         w.Frames(4, 0.5f);
         // The 2 s spent waiting do not count: the step begins here and is complete two frames
         // later, at frame 6.
         w.module.PlayLoopTimer(id);
         w.Frames(2, 0.5f);
     },
     {"6:cb 1"}},
    {"LoopTimerAddedInsideACallbackStartsAtTheNextTick",
     [](TimeWorld& w) {
         bool added = false;
         w.module.AddLoopTimer(0.0f, false, true, true, [&w, added](float) mutable {
             if (added) return;
             added = true;
             w.Note("adding");
             w.module.AddLoopTimer(0.0f, false, true, true, StepF(w, "inner"));
         });
         w.Frames(2, 0.1f);
     },
     {"1:adding", "2:inner 0"}},
    {"LoopTimerValueCountsTotalTimeUntilAFullReset",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(100, Step(w, "cb"), true, false);
         // 129 frames of 0.1 s are about 12.9 s, reported as 12. The step of 100 s is not reached,
         // so no callback line mixes in. A reset with false leaves this total standing; one with
         // true clears it.
         w.Frames(129, 0.1f);
         w.Note("total " + std::to_string(w.module.GetLoopTimerValue(id)));
         w.module.ResetLoopTimer(id, false);
         w.Note("kept " + std::to_string(w.module.GetLoopTimerValue(id)));
         w.module.ResetLoopTimer(id, true);
         w.Note("reset " + std::to_string(w.module.GetLoopTimerValue(id)));
     },
     {"129:total 12", "129:kept 12", "129:reset 0"}},

    // ---- Frame timers ----
    {"ScaledFrameTimerCompletesInTheFrameThatReachesItsDuration",
     [](TimeWorld& w) {
         // Reaching the duration exactly has to count as done; a rounding shortfall in the sum of
         // three frames would move the line to frame 4.
         w.module.AddFrameTimer(0.3f, true, Done(w, "done"));
         w.Frames(5, 0.1f);
     },
     {"3:done"}},
    {"FrameTimerWithCompanionStopsBothAfterCompletion",
     [](TimeWorld& w) {
         // The last callback runs once per full second beside the main one. At 5 s both are due,
         // companion first, and frames 11 to 14 show that neither goes on.
         w.module.AddFrameTimer(5.0f, false, Done(w, "done"), {}, Done(w, "sec"));
         w.Frames(14, 0.5f);
     },
     {"2:sec", "4:sec", "6:sec", "8:sec", "10:sec", "10:done"}},
    {"FrameTimerProgressSeesTheAccumulatedTime",
     [](TimeWorld& w) {
         // 0.375 is exact in binary, so the sums print cleanly. Progress runs before completion
         // and receives 1.125, not a value capped at the duration of 1.
         w.module.AddFrameTimer(1.0f, false, Done(w, "done"), StepF(w, "at"));
         w.Frames(4, 0.375f);
     },
     {"1:at 0.375", "2:at 0.75", "3:at 1.125", "3:done"}},
    {"EverySecondFrameTimerCarriesTheSurplus",
     [](TimeWorld& w) {
         // The sums run 0.7, 1.4 (fires, keeps 0.4), 1.1 (fires, keeps 0.1), 0.8, 1.5 (fires).
         // Dropping the surplus would give frames 2 and 4 instead.
         w.module.AddFrameEverySecondTimer(false, Done(w, "cb"));
         w.Frames(5, 0.7f);
     },
     {"2:cb", "3:cb", "5:cb"}},
    {"EverySecondFrameTimerOverThreeAndAHalfSeconds",
     [](TimeWorld& w) {
         w.module.AddFrameEverySecondTimer(false, Done(w, "cb"));
         w.Frames(7, 0.5f);
         w.Frames(1, 0.5f);
     },
     {"2:cb", "4:cb", "6:cb", "8:cb"}},
    {"EveryMinuteFrameTimerFiresEverySixtySeconds",
     [](TimeWorld& w) {
         w.module.AddFrameEveryMinuteTimer(false, Done(w, "cb"));
         w.Frames(240, 0.5f);
     },
     {"120:cb", "240:cb"}},
    {"FrameTimerRemovedInsideItsCallbackStopsAtTheNextTick",
     [](TimeWorld& w) {
         // Captured by reference because the id is known only when the Add call returns, which is
         // before the first frame can run the callback.
         int id = -1;
         id = w.module.AddFrameEverySecondTimer(false, [&w, &id] {
             w.Note("cb");
             w.module.RemoveFrameTimer(id);
         });
         w.Frames(6, 0.5f);
     },
     {"2:cb"}},
    {"FrameTimerAddedInsideACallbackStartsAtTheNextTick",
     [](TimeWorld& w) {
         w.module.AddFrameTimer(0.1f, true, [&w] {
             w.Note("outer");
             w.module.AddFrameTimer(0.1f, true, Done(w, "inner"));
         });
         w.Frames(3, 0.1f);
     },
     {"1:outer", "2:inner"}},

    // ---- Additions and removals within one frame ----
    {"LoopTimerRemovedBeforeItsFirstTickNeverRuns",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(1, Step(w, "cb"), true, false);
         // The removal cancels an addition that has not taken effect, so even the "removed"
         // callback stays silent, in contrast to the removal of a running timer.
         w.module.RemoveLoopTimer(id, Step(w, "removed"));
         w.Frames(6, 0.5f);
     },
     {}},
    {"FrameTimersRemovedBeforeTheirFirstTickNeverRun",
     [](TimeWorld& w) {
         w.module.RemoveFrameTimer(w.module.AddFrameTimer(0.5f, false, Done(w, "done"), StepF(w, "at"), Done(w, "sec")));
         w.module.RemoveFrameTimer(w.module.AddFrameEverySecondTimer(false, Done(w, "second")));
         w.module.RemoveFrameTimer(w.module.AddFrameEveryMinuteTimer(false, Done(w, "minute")));
         // 130 frames are 65 s, long enough for the minute timer to show itself if its removal had
         // failed.
         w.Frames(130, 0.5f);
     },
     {}},
    {"RemovingOneOfTwoNewTimersKeepsTheOther",
     [](TimeWorld& w) {
         const int loopA = w.module.AddLoopTimer(1, Step(w, "loopA"), true, false);
         w.module.AddLoopTimer(1, Step(w, "loopB"), true, false);
         const int frameA = w.module.AddFrameEverySecondTimer(false, Done(w, "frameA"));
         w.module.AddFrameEverySecondTimer(false, Done(w, "frameB"));
         // Cancelling has to pick the pending addition by its id; clearing all pending additions
         // would lose loopB and frameB as well.
         w.module.RemoveLoopTimer(loopA);
         w.module.RemoveFrameTimer(frameA);
         w.Frames(2, 0.5f);
     },
     {"2:loopB 1", "2:frameB"}},
    {"RunningTimerRemovedAndNewOneAddedInTheSameFrame",
     [](TimeWorld& w) {
         const int oldLoop = w.module.AddLoopTimer(1, Step(w, "oldLoop"), true, false);
         const int oldFrame = w.module.AddFrameEverySecondTimer(false, Done(w, "oldFrame"));
         w.Frames(2, 0.5f);
         // One tick has to handle both lists: the old timers leave before they fire again, and the
         // new ones count frames 3 and 4.
         w.module.RemoveLoopTimer(oldLoop);
         w.module.AddLoopTimer(1, Step(w, "newLoop"), true, false);
         w.module.RemoveFrameTimer(oldFrame);
         w.module.AddFrameEverySecondTimer(false, Done(w, "newFrame"));
         w.Frames(2, 0.5f);
     },
     {"2:oldLoop 1", "2:oldFrame", "4:newLoop 1", "4:newFrame"}},
    {"TimersAddedAndRemovedInsideACallbackNeverRun",
     [](TimeWorld& w) {
         w.module.AddFrameTimer(0.1f, false, [&w] {
             w.Note("outer");
             // Both pairs are added and removed while timers are being run. With a duration of
             // zero they would be due at the very next tick, so frames 2 and 3 would expose a
             // leftover.
             w.module.RemoveLoopTimer(w.module.AddLoopTimer(0.0f, false, false, true, StepF(w, "loop")));
             w.module.RemoveFrameTimer(w.module.AddFrameTimer(0.0f, false, Done(w, "frame")));
         });
         w.Frames(3, 0.1f);
     },
     {"1:outer"}},
    {"SecondRemovalOfANewLoopTimerWarnsAtTheTick",
     [](TimeWorld& w) {
         const int id = w.module.AddLoopTimer(1, Step(w, "cb"), true, false);
         w.module.RemoveLoopTimer(id);
         // The first removal uses up the pending addition. This one has nothing left to cancel,
         // but its warning waits for the tick and so carries frame 1 rather than 0.
         w.module.RemoveLoopTimer(id);
         w.Frames(2, 0.5f);
     },
     {"1:warn RemoveLoopTimer，未找到对应ID[1]的数据类"}},

    // ---- Focus, time scale, hitches ----
    {"WithoutFocusLoopAndFrameTimersStopWhileClockTimersGoOn",
     [](TimeWorld& w) {
         w.module.SetEverySecond(Every(w, "clock"), 1);
         w.module.AddLoopTimer(1, Step(w, "loop"), true, false);
         w.module.AddFrameEverySecondTimer(false, Done(w, "frame"));
         w.Frames(2, 0.5f);
         // The loop and frame timers stand at zero here after firing in frame 2. They gain nothing
         // in frames 3 to 6 and need frames 7 and 8 for their next second.
         TimeWorld::SendFocus(false);
         w.Frames(4, 0.5f);
         TimeWorld::SendFocus(true);
         w.Frames(2, 0.5f);
     },
     {"2:clock 0", "2:loop 1", "2:frame", "4:clock 0", "6:clock 0", "8:clock 0", "8:loop 1", "8:frame"}},
    {"AtTimeScaleZeroOnlyRealTimeTimersAdvance",
     [](TimeWorld& w) {
         w.module.AddLoopTimer(1, Step(w, "loopScaled"), true, true);
         w.module.AddLoopTimer(1, Step(w, "loopReal"), true, false);
         w.module.AddFrameEverySecondTimer(true, Done(w, "frameScaled"));
         w.module.AddFrameEverySecondTimer(false, Done(w, "frameReal"));
         // Four frames are one real second, so the unscaled pair fires at frame 4. The scaled pair
         // starts counting at frame 5 and catches up with the second firing at frame 8.
         engine::Time::SetTimeScale(0);
         w.Frames(4, 0.25f);
         engine::Time::SetTimeScale(1);
         w.Frames(4, 0.25f);
     },
     {"4:loopReal 1", "4:frameReal", "8:loopScaled 1", "8:loopReal 1", "8:frameScaled", "8:frameReal"}},
    {"FrameLongerThanASecondAddsNothingOnRealTime",
     [](TimeWorld& w) {
         w.module.SetEverySecond(Every(w, "clock"), 1);
         w.module.AddLoopTimer(1, Step(w, "loopReal"), true, false);
         w.module.AddFrameEverySecondTimer(false, Done(w, "frameReal"));
         w.module.AddFrameTimer(0.3f, true, Done(w, "scaledDone"));
         // The two real seconds give the clock timer one firing, not two. The unscaled timers
         // ignore this frame altogether and need the next two, while the scaled one still gains
         // enough to finish its 0.3 s.
         w.Frames(1, 2.0f);
         w.Frames(2, 0.5f);
     },
     {"1:clock 0", "1:scaledDone", "3:clock 0", "3:loopReal 1", "3:frameReal"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimerCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTest, JournalMatches) {
    // A new world for each case restarts the ids, which the expected "ID[1]" warnings rely on.
    TimeWorld world;
    GetParam().run(world);
    EXPECT_EQ(world.journal, GetParam().expected);
}

// GoogleTest accepts only letters, digits and underscores in generated names and requires them to
// be unique, so each name in kCases has to follow that.
INSTANTIATE_TEST_SUITE_P(Cases, TimerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace GameFramework::timetest
