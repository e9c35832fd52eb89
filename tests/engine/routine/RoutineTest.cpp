// Routines on a host behaviour: every kind of wait, nesting with errors, async operations, and
// stopping (by handle, all at once, from inside, by deactivating or destroying the host).
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using enginetest::Journal;
using enginetest::LogCapture;
using enginetest::Probe;
using enginetest::ProbeHooks;

// Puts the frame number into journal entries. It is 0 until the player has run its first frame.
std::string Frame() { return std::to_string(Time::FrameCount()); }

/// An operation the test completes by hand.
class ManualOperation : public engine::AsyncOperation {
public:
    using AsyncOperation::Complete;
};

/// Keeps waiting until the frame count reaches a number.
class UntilFrame : public engine::CustomYieldInstruction {
public:
    explicit UntilFrame(int frame) : m_frame(frame) {}
    // True means wait on: with 3 the routine stays suspended in frames 1 and 2 and resumes in
    // frame 3.
    bool KeepWaiting() const override { return Time::FrameCount() < m_frame; }

private:
    int m_frame;
};

// The routines write through a raw pointer to the journal, so it has to live as long as they can
// run. Members are destroyed in reverse order, which makes the order of declaration here matter.
class RoutineTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the player
    // The fixed frame length makes frame numbers predictable: a wait of 0.05 s ends in frame 3, as
    // two frames give 0.04 s and three give 0.06 s.
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    GameObject* hostObject = GameObject::Create("Host");
    engine::Behaviour* host = hostObject->AddComponent<engine::Behaviour>();
};

// ---- Waits ---------------------------------------------------------------------------------

Routine Ticker(Journal* j, const char* tag) {
    // Has no end of its own, so it runs until it is stopped. With one entry per frame, the journal
    // shows exactly in which frames it was still alive.
    for (;;) {
        co_await engine::NextFrame();
        j->push_back(std::string(tag) + " " + Frame());
    }
}

Routine AfterNextFrame(Journal* j) {
    co_await engine::NextFrame();
    j->push_back("resumed " + Frame());
}
Routine AfterScaledSeconds(Journal* j) {
    co_await engine::WaitForSeconds(0.05f);
    j->push_back("resumed " + Frame());
}
Routine AfterZeroSeconds(Journal* j) {
    // A zero wait still gives up control; the routine goes on in frame 1, not inside StartRoutine.
    co_await engine::WaitForSeconds(0.0f);
    j->push_back("resumed " + Frame());
}
Routine AfterRealSeconds(Journal* j) {
    // Counts unscaled time, so it also ends in frame 3 when the time scale is 0 and the scaled
    // wait would stay suspended.
    co_await engine::WaitForSecondsRealtime(0.05f);
    j->push_back("resumed " + Frame());
}
Routine AfterEndOfFrame(Journal* j) {
    co_await engine::WaitForEndOfFrame();
    j->push_back("resumed " + Frame());
}
Routine AfterTrueCondition(Journal* j) {
    // The condition holds from the start, yet the routine must not run on inside StartRoutine; it
    // resumes in frame 1.
    co_await engine::WaitUntil([] { return true; });
    j->push_back("resumed " + Frame());
}
Routine AfterFalseWhile(Journal* j) {
    co_await engine::WaitWhile([] { return false; });
    j->push_back("resumed " + Frame());
}
Routine AfterConditionTurnsTrue(Journal* j) {
    co_await engine::WaitUntil([] { return Time::FrameCount() >= 4; });
    j->push_back("resumed " + Frame());
}
Routine AfterWhileTurnsFalse(Journal* j) {
    // The mirror image of the WaitUntil above: waiting while the count is below 4 ends in the same
    // frame as waiting until it is at least 4.
    co_await engine::WaitWhile([] { return Time::FrameCount() < 4; });
    j->push_back("resumed " + Frame());
}
Routine AfterCustomInstruction(Journal* j) {
    // The temporary instruction lives in the coroutine's own frame until the co_await expression
    // ends, so it stays valid across the suspended frames.
    co_await UntilFrame(3);
    j->push_back("resumed " + Frame());
}

// One row of the wait table. The routine is made through a plain function pointer, so that it is
// created inside the test, when the fixture's player and journal exist.
struct WaitCase {
    const char* name;
    Routine (*make)(Journal*);
    float timeScale;
    Journal expected;  ///< over ten frames of 0.02 s, started before the first
};

class Waits : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, ResumeInTheExpectedFrame) {
    // Set before the routine starts, so the whole wait runs under this scale. With 0 the scaled
    // clock stands still and the expected journal is empty.
    Time::SetTimeScale(GetParam().timeScale);
    host->StartRoutine(GetParam().make(&journal));
    EXPECT_TRUE(journal.empty()) << "every wait suspends at least until the next phase";
    player.Run(10);
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(RoutineTest, Waits,
                         ::testing::Values(WaitCase{"NextFrame", AfterNextFrame, 1.0f, {"resumed 1"}},
                                           WaitCase{"ScaledSeconds", AfterScaledSeconds, 1.0f, {"resumed 3"}},
                                           WaitCase{"ScaledSecondsWhilePaused", AfterScaledSeconds, 0.0f, {}},
                                           WaitCase{"ZeroSeconds", AfterZeroSeconds, 1.0f, {"resumed 1"}},
                                           WaitCase{"RealSecondsWhilePaused", AfterRealSeconds, 0.0f, {"resumed 3"}},
                                           WaitCase{"EndOfFrame", AfterEndOfFrame, 1.0f, {"resumed 1"}},
                                           WaitCase{"UntilAlreadyTrue", AfterTrueCondition, 1.0f, {"resumed 1"}},
                                           WaitCase{"WhileAlreadyFalse", AfterFalseWhile, 1.0f, {"resumed 1"}},
                                           WaitCase{"UntilTurnsTrue", AfterConditionTurnsTrue, 1.0f, {"resumed 4"}},
                                           WaitCase{"WhileTurnsFalse", AfterWhileTurnsFalse, 1.0f, {"resumed 4"}},
                                           WaitCase{"CustomInstruction", AfterCustomInstruction, 1.0f, {"resumed 3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kind picks the wait: 0 is the next frame, 1 the end of the frame, and other values a condition
// that is already true. The tag is kept as a pointer across the wait, so the text it points to
// must outlive the routine; string literals do.
Routine Tagged(Journal* j, const char* tag, int kind) {
    switch (kind) {
    case 0: co_await engine::NextFrame(); break;
    case 1: co_await engine::WaitForEndOfFrame(); break;
    default: co_await engine::WaitUntil([] { return true; }); break;
    }
    j->push_back(std::string(tag) + " " + Frame());
}

TEST_F(RoutineTest, WaitsStartedInUpdateResumeInTheirPhase) {
    GameObject::Create("Driver")->AddComponent<Probe>(&journal, "p", ProbeHooks{.update = [this](engine::Behaviour& self) {
                                                              // Without this check the later Update of frame 2
                                                              // would start three more routines.
                                                              if (Time::FrameCount() != 1) return;
                                                              self.StartRoutine(Tagged(&journal, "next", 0));
                                                              self.StartRoutine(Tagged(&journal, "end", 1));
                                                              self.StartRoutine(Tagged(&journal, "until", 2));
                                                          }});
    // Drops whatever the probe logged while it was being added, so the expected journal begins
    // with frame 1.
    journal.clear();
    player.Run(2);

    // End-of-frame waits are served after LateUpdate of the same frame. The other two are served
    // between Update and LateUpdate, but not in the frame that started them, even though the
    // awaited condition is already true.
    EXPECT_EQ(journal, (Journal{"p.Start", "p.Update", "p.LateUpdate", "end 1",  // frame 1
                                "p.Update", "next 2", "until 2", "p.LateUpdate"}));
}

// With no wait, the body finishes before StartRoutine returns, so the handle that comes back
// already reports a routine that has ended.
TEST_F(RoutineTest, RoutineWithoutWaitsRunsToItsEndInsideStart) {
    auto handle = host->StartRoutine([](Journal* j) -> Routine {
        j->push_back("ran");
        co_return;
    }(&journal));
    EXPECT_EQ(journal, (Journal{"ran"}));
    EXPECT_FALSE(handle.IsRunning());
}

// ---- Nesting -------------------------------------------------------------------------------

Routine Inner(Journal* j) {
    j->push_back("inner start " + Frame());
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    j->push_back("inner end " + Frame());
}
Routine Outer(Journal* j) {
    j->push_back("outer start " + Frame());
    // The nested routine starts at once, in the parent's current frame, and the parent resumes in
    // the frame in which it ends. Nesting itself costs no extra frame.
    co_await Inner(j);
    j->push_back("outer after inner " + Frame());
    co_await Inner(j);
    j->push_back("outer end " + Frame());
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    auto handle = host->StartRoutine(Outer(&journal));
    player.Run(5);

    // Each Inner takes two frames, so the two calls span frames 0 to 2 and 2 to 4, and the
    // parent's own lines fall in frames 0, 2 and 4.
    EXPECT_EQ(journal, (Journal{"outer start 0", "inner start 0", "inner end 2", "outer after inner 2", "inner start 2",
                                "inner end 4", "outer end 4"}));
    EXPECT_FALSE(handle.IsRunning());
}

Routine FailingInner() {
    // The wait comes first so that the error is thrown while the player resumes the routine, not
    // while the routine is being started.
    co_await engine::NextFrame();
    throw std::runtime_error("inner failed");
}
Routine CatchingOuter(Journal* j) {
    try {
        co_await FailingInner();
        j->push_back("not reached");
    } catch (const std::runtime_error& e) {
        j->push_back(std::string("caught ") + e.what() + " " + Frame());
    }
    // Stands outside the handler because C++ does not allow co_await inside a catch block. It also
    // shows that the parent can go on waiting normally after it has caught the error.
    co_await engine::NextFrame();
    j->push_back("outer end " + Frame());
}
Routine PassingOuter(Journal* j) {
    co_await FailingInner();
    j->push_back("not reached");
}

TEST_F(RoutineTest, ErrorOfANestedRoutineReachesTheParent) {
    LogCapture logs;
    host->StartRoutine(CatchingOuter(&journal));
    player.Run(3);
    EXPECT_EQ(journal, (Journal{"caught inner failed 1", "outer end 2"}));
    // An error that a parent catches counts as handled and must not reach the log.
    EXPECT_EQ(logs.Count(engine::LogType::Exception), 0);
}

// The error passes through two routines, but only the outermost one is logged, so the count is 1
// and not one per level.
TEST_F(RoutineTest, UncaughtErrorEndsTheRoutineWithOneLogLine) {
    LogCapture logs;
    auto handle = host->StartRoutine(PassingOuter(&journal));
    player.Run(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(logs.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "inner failed"));
}

// Answers normally in frame 1 and throws from frame 2 on, so the failure comes from a later check
// of a wait that has already been suspended.
bool FailsFromFrameTwo() {
    if (Time::FrameCount() >= 2) throw std::runtime_error("condition failed");
    return false;
}
Routine AwaitFailingCondition(Journal* j) {
    try {
        co_await engine::WaitUntil(FailsFromFrameTwo);
        j->push_back("not reached");
    } catch (const std::runtime_error& e) {
        j->push_back(std::string("caught ") + e.what() + " at " + Frame());
    }
}

// The error is delivered inside the waiting routine, at its co_await, where a normal catch can
// take it. The ticker was started second and still gets its turn in frame 2, so one failing
// condition does not cut the pass short.
TEST_F(RoutineTest, ErrorOfAConditionIsThrownAtTheWaitAndOthersGoOn) {
    host->StartRoutine(AwaitFailingCondition(&journal));
    host->StartRoutine(Ticker(&journal, "t"));
    EXPECT_NO_THROW(player.Run(3));
    EXPECT_EQ(journal, (Journal{"t 1", "caught condition failed at 2", "t 2", "t 3"}));
}

// ---- Async operations ----------------------------------------------------------------------

Routine AwaitOperation(Journal* j, ManualOperation* op) {
    // The operation is used through a pointer and not owned by the routine, so the caller has to
    // keep it alive until the wait is over.
    co_await *op;
    j->push_back("done " + Frame());
}

TEST_F(RoutineTest, AwaitingAnOperationResumesOnceItIsDone) {
    ManualOperation op;
    host->StartRoutine(AwaitOperation(&journal, &op));
    player.Run(3);
    EXPECT_TRUE(journal.empty());

    // Completed between frames 3 and 4. The call itself does not resume the routine; the next step
    // does, hence "done 4".
    op.Complete();
    player.Step();
    EXPECT_EQ(journal, (Journal{"done 4"}));
}

// A finished operation behaves like a condition that is already true: the routine still suspends
// and goes on in frame 1.
TEST_F(RoutineTest, AwaitingAFinishedOperationResumesInTheNextFrame) {
    ManualOperation op;
    op.Complete();
    host->StartRoutine(AwaitOperation(&journal, &op));
    EXPECT_TRUE(journal.empty());
    player.Step();
    EXPECT_EQ(journal, (Journal{"done 1"}));
}

Routine AwaitSceneLoad(Journal* j) {
    auto op = engine::SceneManager::LoadSceneAsync("RoutineTest.Extra", engine::LoadSceneMode::Additive);
    co_await *op;
    // Looking up the object proves that the scene's content already exists when the routine
    // resumes, not just that the operation says it is done.
    j->push_back("loaded " + Frame() + (engine::GameObject::Find("ExtraThing") ? " with content" : ""));
}

TEST_F(RoutineTest, AwaitingASceneLoadResumesAfterActivation) {
    // The callback builds the scene's content when the scene is loaded, so the test needs no scene
    // file.
    engine::SceneManager::RegisterScene("RoutineTest.Extra", [](engine::Scene&) { GameObject::Create("ExtraThing"); });
    host->StartRoutine(AwaitSceneLoad(&journal));
    player.Run(5);
    EXPECT_EQ(journal, (Journal{"loaded 4 with content"}));  // activated at the end of frame 3
}

// ---- Stopping ------------------------------------------------------------------------------

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
    RoutineHandle a = host->StartRoutine(Ticker(&journal, "a"));
    RoutineHandle b = host->StartRoutine(Ticker(&journal, "b"));
    player.Run(2);
    host->StopRoutine(a);
    host->StopRoutine(a);  // again: nothing
    player.Run(2);

    EXPECT_EQ(journal, (Journal{"a 1", "b 1", "a 2", "b 2", "b 3", "b 4"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    // An empty handle refers to no routine, and stopping it must be accepted without effect.
    host->StopRoutine(RoutineHandle{});
}

// Routines belong to the behaviour that started them: the ticker of the other host goes on in
// frame 2 while both of this host's end after frame 1.
TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatHostsRoutines) {
    auto* other = GameObject::Create("Other")->AddComponent<engine::Behaviour>();
    RoutineHandle a = host->StartRoutine(Ticker(&journal, "a"));
    RoutineHandle b = host->StartRoutine(Ticker(&journal, "b"));
    RoutineHandle c = other->StartRoutine(Ticker(&journal, "c"));
    player.Step();
    host->StopAllRoutines();
    player.Step();

    EXPECT_EQ(journal, (Journal{"a 1", "b 1", "c 1", "c 2"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
}

// Puts a task between the routine and the source. The source is taken by value, and its copies
// share one state, so a result set through the test's own copy arrives here.
engine::Task<int> Later(engine::TaskCompletionSource<int> source) { co_return co_await source.GetTask(); }

Routine AwaitTask(Journal* j, engine::TaskCompletionSource<int> source) {
    j->push_back("waiting");
    int value = co_await Later(source);
    j->push_back("got " + std::to_string(value));
}

TEST_F(RoutineTest, RoutineStoppedWhileAwaitingATaskNeverResumes) {
    engine::TaskCompletionSource<int> source;
    RoutineHandle handle = host->StartRoutine(AwaitTask(&journal, source));
    player.Step();
    host->StopRoutine(handle);
    // The result arrives after the stop. If the task could still wake its awaiter, the journal
    // would also hold "got 7".
    source.SetResult(7);
    player.Run(3);

    EXPECT_EQ(journal, (Journal{"waiting"}));
}

// Takes a pointer to the handle because the handle is filled in only when StartRoutine returns.
// The first wait makes sure that has happened before the handle is read.
Routine StopsItself(Journal* j, engine::Behaviour* host, const RoutineHandle* self, bool all) {
    co_await engine::NextFrame();
    j->push_back("stopping " + Frame());
    if (all) host->StopAllRoutines();
    else host->StopRoutine(*self);
    j->push_back("still inside " + Frame());  // the current resume runs on to its next wait
    co_await engine::NextFrame();
    j->push_back("resumed after stop");
}

TEST_F(RoutineTest, RoutineThatStopsItselfNeverResumes) {
    for (bool all : {false, true}) {
        journal.clear();
        // The frame count runs on between the two passes: the first expects frame 1 and, after
        // three frames, the second expects frame 4.
        const std::string resumeFrame = std::to_string(Time::FrameCount() + 1);
        // Declared apart from the assignment, since its address is passed to the routine before
        // StartRoutine has returned a value.
        RoutineHandle handle;
        handle = host->StartRoutine(StopsItself(&journal, host, &handle, all));
        player.Run(3);
        EXPECT_EQ(journal, (Journal{"stopping " + resumeFrame, "still inside " + resumeFrame}))
            << (all ? "StopAllRoutines" : "StopRoutine");
        EXPECT_FALSE(handle.IsRunning());
    }
}

Routine StopsAnother(Journal* j, engine::Behaviour* host, const RoutineHandle* victim) {
    co_await engine::NextFrame();
    host->StopRoutine(*victim);
    j->push_back("stopped the other " + Frame());
}

// The stopper is resumed first and ends a routine whose wait is due in the same pass. The victim
// must be skipped there and then, so not even "victim 1" appears.
TEST_F(RoutineTest, RoutineStoppedByAnotherInTheSameFrameDoesNotResumeInIt) {
    RoutineHandle victim;
    host->StartRoutine(StopsAnother(&journal, host, &victim));  // first in the list of waits
    victim = host->StartRoutine(Ticker(&journal, "victim"));
    player.Run(3);
    EXPECT_EQ(journal, (Journal{"stopped the other 1"}));
}

// What happens to the host decides whether its routines go on.
struct HostChangeCase {
    const char* name;
    void (*act)(GameObject* hostObject, engine::Behaviour* host);
    int lastFrame;  ///< last frame in which the routine ran (of four)
};

class HostChange : public RoutineTest, public ::testing::WithParamInterface<HostChangeCase> {};

// The routine logs frame 1, then the host is changed. Frames 2 and 3 show whether it goes on, and
// frame 4, after reactivation, shows whether it comes back.
TEST_P(HostChange, StopsRoutinesUnlessOnlyTheBehaviourIsDisabled) {
    auto* parent = GameObject::Create("Parent");
    hostObject->GetTransform()->SetParent(parent->GetTransform());
    RoutineHandle handle = host->StartRoutine(Ticker(&journal, "t"));
    player.Step();

    // The change may destroy the host, so the raw pointers cannot be tested afterwards. A Ref
    // turns false once its object is gone.
    engine::Ref<GameObject> hostRef(hostObject), parentRef(parent);
    GetParam().act(hostObject, host);
    player.Run(2);
    // Waking the host again must not bring stopped routines back.
    if (hostRef) hostRef->SetActive(true);
    if (parentRef) parentRef->SetActive(true);
    player.Step();

    Journal expected;
    for (int frame = 1; frame <= GetParam().lastFrame; ++frame) expected.push_back("t " + std::to_string(frame));
    EXPECT_EQ(journal, expected);
    // Four frames run in all, so a last frame of 4 means that the routine was never stopped.
    EXPECT_EQ(handle.IsRunning(), GetParam().lastFrame == 4);
}

INSTANTIATE_TEST_SUITE_P(
    RoutineTest, HostChange,
    ::testing::Values(
        HostChangeCase{"DeactivateObject", [](GameObject* go, engine::Behaviour*) { go->SetActive(false); }, 1},
        HostChangeCase{"DeactivateParent",
                       [](GameObject* go, engine::Behaviour*) {
                           // Switches off the parent and leaves the host's own active flag alone:
                           // being inactive through the hierarchy also stops routines.
                           go->GetTransform()->GetParent()->GetGameObject()->SetActive(false);
                       },
                       1},
        // Deferred: the routine still runs in the frame whose end destroys the host.
        HostChangeCase{"DestroyBehaviour", [](GameObject*, engine::Behaviour* b) { engine::Object::Destroy(b); }, 2},
        HostChangeCase{"DestroyObjectImmediately",
                       [](GameObject* go, engine::Behaviour*) { engine::Object::DestroyImmediate(go); }, 1},
        HostChangeCase{"DisableBehaviour", [](GameObject*, engine::Behaviour* b) { b->SetEnabled(false); }, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The start is refused with one logged error and a handle that is not running. The routine is not
// kept for later either: nothing runs once the host is active again.
TEST_F(RoutineTest, StartingOnAnInactiveHostFailsWithAnError) {
    LogCapture logs;
    hostObject->SetActive(false);

    RoutineHandle handle = host->StartRoutine(Ticker(&journal, "t"));
    hostObject->SetActive(true);
    player.Run(2);

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "inactive"));
}

TEST_F(RoutineTest, RoutinesStartedFromRoutinesJoinTheSameFrameOrder) {
    // The lambda captures nothing and gets its pointers as parameters, which are copied into the
    // coroutine's frame. The lambda object itself is gone once this statement ends, so captures
    // would dangle after the first wait.
    host->StartRoutine([](Journal* j, engine::Behaviour* h) -> Routine {
        co_await engine::NextFrame();
        h->StartRoutine(Ticker(j, "child"));  // runs to its first wait at once
        j->push_back("parent " + Frame());
    }(&journal, host));
    player.Run(3);
    // The child's first wait begins during frame 1's pass and is not served in that same pass, so
    // its first entry is for frame 2.
    EXPECT_EQ(journal, (Journal{"parent 1", "child 2", "child 3"}));
}

} // namespace
