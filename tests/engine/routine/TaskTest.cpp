// Tasks: eager start, awaiting waits and other tasks, results and errors, completion sources
// finished from another thread, failures nobody observed, and tasks awaited from routines.
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <optional>
#include <thread>

namespace {

using engine::Task;
using engine::TaskCompletionSource;
using engine::Time;
using enginetest::Journal;

std::string Frame() { return std::to_string(Time::FrameCount()); }

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Collects the errors of tasks that nobody observed. An exception_ptr cannot be read
        // directly, so it is rethrown here to get at its text.
        engine::TaskErrors::SetSink([this](std::exception_ptr error) {
            ++reported;
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                lastReported = e.what();
            }
        });
    }
    // The sink holds a pointer to this fixture and has to go before the fixture does. The player
    // member is destroyed after TearDown, so errors reported that late no longer reach these
    // fields.
    void TearDown() override { engine::TaskErrors::SetSink({}); }

    Journal journal;  // outlives the player
    int reported = 0;
    std::string lastReported;
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
};

// The first entry is written before any wait, which shows that the body starts with the call. With
// zero frames the task is complete when the call returns.
Task<int> ValueAfterFrames(Journal* j, int value, int frames) {
    j->push_back("start " + std::to_string(value));
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    j->push_back("end " + std::to_string(value) + " at " + Frame());
    co_return value;
}

TEST_F(TaskTest, StartsEagerlyAndCompletesAfterItsWaits) {
    Task<int> task = ValueAfterFrames(&journal, 5, 2);
    EXPECT_EQ(journal, (Journal{"start 5"}));
    EXPECT_FALSE(task.IsCompleted());
    // Reading the result too early throws a logic_error; it neither blocks nor returns a default
    // value.
    EXPECT_THROW(task.Result(), std::logic_error);

    player.Run(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result(), 5);
    EXPECT_EQ(journal.back(), "end 5 at 2");
}

// Each wait starts in the frame where the one before ended: 0.05 s is three frames of 0.02 s,
// giving frames 3 and 6. The end of frame 6 is still frame 6, and the condition holds from frame
// 9.
Task<> TimedSteps(Journal* j) {
    co_await engine::WaitForSeconds(0.05f);
    j->push_back("scaled " + Frame());
    co_await engine::WaitForSecondsRealtime(0.05f);
    j->push_back("real " + Frame());
    co_await engine::WaitForEndOfFrame();
    j->push_back("end of frame " + Frame());
    co_await engine::WaitUntil([] { return Time::FrameCount() >= 9; });
    j->push_back("until " + Frame());
}

TEST_F(TaskTest, AwaitsEveryKindOfWait) {
    Task<> task = TimedSteps(&journal);
    player.Run(10);
    EXPECT_EQ(journal, (Journal{"scaled 3", "real 6", "end of frame 6", "until 9"}));
    EXPECT_TRUE(task.IsCompleted());
}

Task<int> Sum(Journal* j) {
    int a = co_await ValueAfterFrames(j, 1, 1);
    int b = co_await ValueAfterFrames(j, 2, 0);  // already done when awaited
    Task<int> c = ValueAfterFrames(j, 3, 2);
    Task<int> d = ValueAfterFrames(j, 4, 1);  // both run at once
    // Both tasks were started in frame 1, so the waits overlap: d ends in frame 2 and c in frame
    // 3, two frames in all instead of three.
    int cd = co_await c + co_await d;
    co_return a + b + cd;
}

TEST_F(TaskTest, AwaitsOtherTasksAndTheirResults) {
    Task<int> task = Sum(&journal);
    player.Run(4);
    ASSERT_TRUE(task.IsCompleted());
    // 1 + 2 + 3 + 4 = 10, with all four values passed on through co_await.
    EXPECT_EQ(task.Result(), 10);
    EXPECT_EQ(journal, (Journal{"start 1", "end 1 at 1", "start 2", "end 2 at 1", "start 3", "start 4", "end 4 at 2",
                                "end 3 at 3"}));
}

Task<int> FailAfterFrame(const char* message) {
    co_await engine::NextFrame();
    throw std::runtime_error(message);
}
Task<int> Recover() {
    try {
        // The co_await has to stand inside the try block, because the error is thrown there when
        // the inner task has failed.
        co_return co_await FailAfterFrame("deep failure");
    } catch (const std::runtime_error& e) {
        co_return static_cast<int>(std::string(e.what()).size());
    }
}
Task<> Propagate() { co_await FailAfterFrame("passed on"); }

TEST_F(TaskTest, ErrorsReachTheAwaiterAndResultRethrows) {
    Task<int> recovered = Recover();
    Task<> propagated = Propagate();
    player.Run(2);

    ASSERT_TRUE(recovered.IsCompleted());
    // The recovered value is the length of the caught text: "deep failure" has 12 characters.
    EXPECT_EQ(recovered.Result(), 12);
    ASSERT_TRUE(propagated.IsFaulted());
    EXPECT_THROW(propagated.Result(), std::runtime_error);
    // A second read throws the same error again, so reading does not use up the stored failure.
    try {
        propagated.Result();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "passed on");
    }
}

// Notes the thread it runs on right after the wait, so the test can tell where the continuation
// was executed.
Task<std::string> AwaitSource(Journal* j, TaskCompletionSource<std::string> source, std::thread::id* resumedOn) {
    j->push_back("awaiting at " + Frame());
    std::string value = co_await source.GetTask();
    *resumedOn = std::this_thread::get_id();
    j->push_back("resumed at " + Frame() + " with " + value);
    co_return value;
}

TEST_F(TaskTest, SourceCompletedOnAnotherThreadResumesOnTheMainThreadInALaterFrame) {
    TaskCompletionSource<std::string> source;
    std::thread::id resumedOn;
    Task<std::string> task = AwaitSource(&journal, source, &resumedOn);
    player.Step();

    std::thread::id workerId;
    // The worker captures its own copy of the source, which shares its state with the one being
    // awaited. The lambda is mutable because captured copies are const otherwise and SetResult
    // changes the source.
    std::thread worker([source, &workerId]() mutable {
        workerId = std::this_thread::get_id();
        source.SetResult("from worker");
    });
    // Joining first makes the result and workerId visible to this thread, so the checks below do
    // not depend on timing.
    worker.join();
    EXPECT_FALSE(task.IsCompleted());  // nothing runs off the main thread

    player.Run(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "from worker");
    EXPECT_EQ(resumedOn, player.MainThreadId());
    EXPECT_NE(resumedOn, workerId);
    // Posted from the worker before frame 2, whose waits see it.
    EXPECT_EQ(journal, (Journal{"awaiting at 0", "resumed at 2 with from worker"}));
}

Task<> AwaitFailingSource(Journal* j, TaskCompletionSource<int> source) {
    try {
        co_await source.GetTask();
    } catch (const std::exception& e) {
        j->push_back(std::string("caught ") + e.what());
    }
}

// An error set by the worker does not surface on the worker. It is thrown at the co_await during a
// later frame, and as the awaiter catches it, the task completes normally.
TEST_F(TaskTest, SourceFailedOnAnotherThreadThrowsInTheAwaiter) {
    TaskCompletionSource<int> source;
    Task<> task = AwaitFailingSource(&journal, source);
    std::thread worker([source]() mutable { source.SetException(std::make_exception_ptr(std::runtime_error("worker failed"))); });
    worker.join();
    player.Run(3);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(journal, (Journal{"caught worker failed"}));
}

// The first SetResult decides; the second result and the late exception are ignored without an
// error.
TEST_F(TaskTest, SourceKeepsItsFirstOutcome) {
    TaskCompletionSource<int> source;
    source.SetResult(1);
    source.SetResult(2);
    source.SetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_TRUE(source.IsCompleted());

    Task<int> task = source.GetTask();
    ASSERT_TRUE(task.IsCompleted());  // completed sources do not wait
    EXPECT_EQ(task.Result(), 1);

    TaskCompletionSource<> voidSource;
    // Here the task is taken before the source is completed, so it finishes through the player's
    // frames, unlike the one above, which was complete from the start.
    Task<> waiting = voidSource.GetTask();
    voidSource.SetResult();
    player.Run(2);
    EXPECT_TRUE(waiting.IsCompleted());
}

class FailingInstruction : public engine::CustomYieldInstruction {
public:
    bool KeepWaiting() const override { throw std::runtime_error("instruction failed"); }
};

Task<> AwaitFailingInstruction() { co_await FailingInstruction(); }

// The condition throws while the player checks it. The error must end up in the waiting task and
// not escape from Run.
TEST_F(TaskTest, ErrorOfAWaitConditionFaultsTheTask) {
    Task<> task = AwaitFailingInstruction();
    EXPECT_NO_THROW(player.Run(2));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

Task<std::string> Echo(TaskCompletionSource<std::string> source) { co_return co_await source.GetTask(); }

// Awaits one task twice. The second await finds it complete and must still get the full text. The
// task is used through a pointer, so it has to outlive the routine.
engine::Routine ReadTwice(Journal* j, const Task<std::string>* task) {
    std::string a = co_await *task;
    std::string b = co_await *task;
    j->push_back(a + "|" + b);
}

// Two routines read the first task twice each, Result reads it twice more, and a second task waits
// on the same source. If one of these moved the value out, a later reader would see an empty
// string.
TEST_F(TaskTest, EveryAwaiterAndReaderGetsTheWholeResult) {
    const std::string value(40, 'x');  // longer than a string's inline buffer, so a move empties it
    TaskCompletionSource<std::string> source;
    Task<std::string> first = Echo(source);
    Task<std::string> second = Echo(source);
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    host->StartRoutine(ReadTwice(&journal, &first));
    host->StartRoutine(ReadTwice(&journal, &first));
    source.SetResult(value);
    player.Run(3);

    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), value);
    EXPECT_EQ(first.Result(), value);
    EXPECT_EQ(second.Result(), value);
    EXPECT_EQ(journal, (Journal{value + "|" + value, value + "|" + value}));
}

// ---- Failures nobody observed -----------------------------------------------------------------

Task<> FailNow() {
    throw std::runtime_error("failed at once");
    // Not reached, but its presence makes this function a coroutine. Without it the error would be
    // thrown at the call instead of being stored in the task.
    co_return;
}
Task<> FailLater() {
    co_await engine::NextFrame();
    throw std::runtime_error("failed later");
}
Task<> SucceedLater() { co_await engine::NextFrame(); }
Task<> CatchInner() {
    try {
        co_await FailLater();
    } catch (const std::exception&) {
    }
}
// The inner error is observed by this await and then fails this task, so it may be reported for
// the outer task but not for both.
Task<> RethrowInner() { co_await FailLater(); }

// One way for a task to end, with the number of reports it should cause. The text is null where no
// report is expected.
struct UnobservedCase {
    const char* name;
    Task<> (*make)();
    bool readResult;     ///< the holder reads Result before dropping the task
    int expectedReports;
    const char* expectedText;
};

class Unobserved : public TaskTest, public ::testing::WithParamInterface<UnobservedCase> {};

TEST_P(Unobserved, FailuresGoToTheSinkExactlyOnce) {
    const auto& c = GetParam();
    {
        Task<> task = c.make();
        // Forget says that nobody will read the outcome, so a failure has to go to the sink,
        // whether it has already happened or comes later.
        if (!c.readResult) task.Forget();
        player.Run(3);
        if (c.readResult) {
            ASSERT_TRUE(task.IsCompleted());
            // Reading the result counts as observing the error, so letting go of the task at the
            // end of this block reports nothing.
            EXPECT_ANY_THROW(task.Result());
        }
    }
    // Two more frames give a late or repeated report the chance to show up in the count.
    player.Run(2);
    EXPECT_EQ(reported, c.expectedReports);
    if (c.expectedText) {
        EXPECT_EQ(lastReported, c.expectedText);
    }
}

INSTANTIATE_TEST_SUITE_P(TaskTest, Unobserved,
                         ::testing::Values(UnobservedCase{"FailsAtOnceDropped", FailNow, false, 1, "failed at once"},
                                           UnobservedCase{"FailsAfterBeingDropped", FailLater, false, 1, "failed later"},
                                           UnobservedCase{"ResultRead", FailLater, true, 0, nullptr},
                                           UnobservedCase{"SucceedsDropped", SucceedLater, false, 0, nullptr},
                                           UnobservedCase{"AwaiterCatches", CatchInner, false, 0, nullptr},
                                           UnobservedCase{"AwaiterRethrows", RethrowInner, false, 1, "failed later"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The heap object lets the test choose when the holder lets go. The report comes straight from
// reset, with no further frame needed.
TEST_F(TaskTest, FailureDroppedWhileHeldIsReportedWhenTheHolderLetsGo) {
    auto task = std::make_unique<Task<>>(FailLater());
    player.Run(2);
    EXPECT_EQ(reported, 0);  // someone may still read it
    task.reset();
    EXPECT_EQ(reported, 1);
}

// ---- Tasks in routines ---------------------------------------------------------------------

engine::Routine RoutineAwaitingTask(Journal* j) {
    // The task starts in frame 0 and ends in frame 2, where the routine also resumes. The failing
    // task then starts in frame 2 and throws in frame 3.
    int value = co_await ValueAfterFrames(j, 42, 2);
    j->push_back("routine got " + std::to_string(value) + " at " + Frame());
    try {
        co_await FailAfterFrame("task in routine failed");
    } catch (const std::runtime_error& e) {
        j->push_back(std::string("routine caught ") + e.what() + " at " + Frame());
    }
}

TEST_F(TaskTest, RoutineAwaitsATaskResultAndItsError) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    auto handle = host->StartRoutine(RoutineAwaitingTask(&journal));
    player.Run(6);

    // The routine's check comes after the task's own wait in the same routine phase.
    EXPECT_EQ(journal, (Journal{"start 42", "end 42 at 2", "routine got 42 at 2", "routine caught task in routine failed at 3"}));
    EXPECT_FALSE(handle.IsRunning());
    // An error delivered to an awaiting routine counts as observed, just as with an awaiting task.
    EXPECT_EQ(reported, 0);
}

// Sets the flag when it is destroyed. As a local of a suspended coroutine, it shows when that
// coroutine's frame is released.
struct Sentinel {
    bool* released;
    ~Sentinel() { *released = true; }
};

Task<> WaitForever(TaskCompletionSource<int> source, bool* released) {
    Sentinel sentinel{released};
    co_await source.GetTask();
}

// A plain test without the fixture, because the player has to end in the middle of it. The flags
// are declared before the held task, so they are still alive if it is released last.
TEST(TaskShutdown, PendingTasksAreReleasedWithThePlayer) {
    bool droppedReleased = false;
    bool heldReleased = false;
    TaskCompletionSource<int> never;
    std::optional<Task<>> held;
    {
        engine::Player player;
        // With no holder left, the pending task is released when the player goes, although its
        // source is still alive and was never completed.
        WaitForever(never, &droppedReleased).Forget();
        held.emplace(WaitForever(never, &heldReleased));
        player.Run(2);
    }
    EXPECT_TRUE(droppedReleased);
    EXPECT_FALSE(heldReleased);  // its holder still has it
    EXPECT_FALSE(held->IsCompleted());
    held.reset();
    EXPECT_TRUE(heldReleased);
}

} // namespace
