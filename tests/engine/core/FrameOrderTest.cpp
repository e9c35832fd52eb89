// The order of one frame of Player::Step, recorded in one journal: input, fixed steps, start,
// update, posts from other threads, resumed routines, main-thread posts, animation, late update,
// render, end-of-frame waits, deferred destruction.
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using engine::GameObject;
using enginetest::Journal;
using enginetest::Probe;
using enginetest::ProbeHooks;

// Never ends by itself; it gives up control twice per frame. It begins with a wait for the next
// frame, so the frame that starts it shows neither "routine" nor "end of frame".
engine::Routine EveryFrame(Journal* journal) {
    for (;;) {
        co_await engine::NextFrame();
        journal->push_back("routine");
        co_await engine::WaitForEndOfFrame();
        journal->push_back("end of frame");
    }
}

// Writes only on destruction, by which time the test has set the journal pointer.
class Victim : public engine::Behaviour {
public:
    Journal* journal = nullptr;

protected:
    void OnDestroy() override { journal->push_back("victim.OnDestroy"); }
};

TEST(FrameOrder, OneJournalFollowsThePhasesOfEachFrame) {
    Journal journal;  // outlives the player, whose shutdown still writes to it
    engine::Player player(engine::PlayerSettings{.frameSeconds = 0.02f});
    // These hooks mark phases inside the frame. In each fixed step the hook runs after the
    // behaviours' FixedUpdate, which is why "p.FixedUpdate" comes before "fixed" in the expected
    // journal.
    player.AddFrameHook(engine::FramePhase::Input, [&] { journal.push_back("input"); });
    player.AddFrameHook(engine::FramePhase::FixedUpdate, [&] { journal.push_back("fixed"); });
    player.AddFrameHook(engine::FramePhase::Animation, [&] { journal.push_back("animation"); });
    player.AddFrameHook(engine::FramePhase::Render, [&] { journal.push_back("render"); });

    auto* victimObject = GameObject::Create("Victim");
    victimObject->AddComponent<Victim>()->journal = &journal;
    // The reference turns false once the object is destroyed, so it can still be tested at the
    // end, when the raw pointer may no longer be used.
    engine::Ref<GameObject> victim(victimObject);

    ProbeHooks hooks;
    hooks.start = [&](engine::Behaviour& self) { self.StartRoutine(EveryFrame(&journal)); };
    hooks.update = [&](engine::Behaviour&) {
        // Posted from the main thread in every update, so it runs later in the same frame, after
        // the routines have resumed.
        engine::Player::Current()->Post([&] { journal.push_back("post"); });
        // Destroy only marks the object here. Its OnDestroy line comes last in frame 2, after the
        // end-of-frame wait.
        if (engine::Time::FrameCount() == 2) engine::Object::Destroy(victim.Get());
    };
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>(&journal, "p", hooks);
    probe->journalFixed = true;
    // AddComponent has already written Awake and OnEnable; they belong to no frame.
    journal.clear();

    player.Step();             // t = 0.02: one fixed step, before the probe has started
    // The 0.05 seconds are added to the 0.02 already used up, so the steps at 0.04 and 0.06 fall
    // due and 0.01 is carried over.
    player.Step(0.05f);        // t = 0.07: two fixed steps
    // A zero scale stops the fixed steps only. Updates and the routine go by frames, so frame 3
    // still has both.
    engine::Time::SetTimeScale(0.0f);
    player.Step();             // no game time: no fixed step

    Journal expected{
        // frame 1
        "input", "fixed", "p.Start", "p.Update", "post", "animation", "p.LateUpdate", "render",
        // frame 2
        "input", "p.FixedUpdate", "fixed", "p.FixedUpdate", "fixed", "p.Update", "routine", "post", "animation",
        "p.LateUpdate", "render", "end of frame", "victim.OnDestroy",
        // frame 3
        "input", "p.Update", "routine", "post", "animation", "p.LateUpdate", "render", "end of frame"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(victim);
}

engine::Routine WaitForWorker(Journal* journal, const bool* arrived) {
    // The flag is read through the pointer at each check, so the routine goes on in the first
    // frame whose resume phase finds it set.
    co_await engine::WaitUntil([arrived] { return *arrived; });
    journal->push_back("routine saw the result at " + std::to_string(engine::Time::FrameCount()));
}

TEST(FrameOrder, WorkerResultPostedBeforeAFrameIsSeenByARoutineInThatFrame) {
    Journal journal;
    engine::Player player;
    bool arrived = false;
    ProbeHooks hooks;
    hooks.start = [&](engine::Behaviour& self) { self.StartRoutine(WaitForWorker(&journal, &arrived)); };
    hooks.update = [&](engine::Behaviour&) {
        // Posts once, in the frame under test, to compare a main-thread post with the worker's.
        if (engine::Time::FrameCount() == 3) engine::Player::Current()->Post([&] { journal.push_back("main post"); });
    };
    GameObject::Create("Probe")->AddComponent<Probe>(&journal, "p", hooks);
    // The routine starts in frame 1 and is already waiting on the flag when frame 3 begins.
    player.Run(2);
    journal.clear();

    std::thread worker([&] {
        // Only the posting happens on the worker. The function itself runs in the main thread's
        // frame, so it may touch the flag and the journal without a lock.
        engine::Player::PostToCurrent([&] {
            arrived = true;
            journal.push_back("worker result at " + std::to_string(engine::Time::FrameCount()));
        });
    });
    // Without the join the post could arrive during or after the Step, and the order would depend
    // on thread timing.
    worker.join();
    player.Step();

    // Frame 3: the worker's result runs after the updates and before the routines resume, so the
    // waiting routine sees it in this frame; the main thread's own post still follows the routines.
    EXPECT_EQ(journal, (Journal{"p.Update", "worker result at 3", "routine saw the result at 3", "main post",
                                "p.LateUpdate"}));
}

// One row of frame length, time scale and frame count, with the number of fixed steps they must
// add up to.
struct FixedStepCase {
    const char* name;
    float frameSeconds;
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, FollowScaledTimeInStepsOfTwoHundredths) {
    const auto& c = GetParam();
    engine::Player player(engine::PlayerSettings{.frameSeconds = c.frameSeconds});
    engine::Time::SetTimeScale(c.timeScale);
    int steps = 0;
    float fixedDelta = 0.0f;
    player.AddFrameHook(engine::FramePhase::FixedUpdate, [&] {
        ++steps;
        // Inside a fixed step DeltaTime gives the length of that step, not of the frame.
        fixedDelta = engine::Time::DeltaTime();
    });

    player.Run(c.frames);

    EXPECT_EQ(steps, c.expectedSteps);
    // With a zero scale the hook never ran and `fixedDelta` still holds its starting value.
    if (steps > 0) {
        EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
    }
    // Outside the fixed steps DeltaTime is the frame's own: capped first, then scaled. For the
    // double-scale row that is 0.02 * 2 = 0.04.
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), std::min(c.frameSeconds, engine::Time::MaximumDeltaTime()) * c.timeScale);
}

// The step count is the scaled time divided by 0.02. Four frames of 0.01 give 0.04 and so 2 steps;
// three frames of 0.02 at double scale give 0.12 and so 6. A frame of 1.0 would need 50 steps, but
// the cap on the frame's delta leaves room for 16.
INSTANTIATE_TEST_SUITE_P(FrameOrder, FixedSteps,
                         ::testing::Values(FixedStepCase{"OnePerMatchingFrame", 0.02f, 1.0f, 5, 5},
                                           FixedStepCase{"SeveralPerLongFrame", 0.1f, 1.0f, 1, 5},
                                           FixedStepCase{"OneEveryOtherShortFrame", 0.01f, 1.0f, 4, 2},
                                           FixedStepCase{"DoubleTimeScale", 0.02f, 2.0f, 3, 6},
                                           FixedStepCase{"NoneWhileTimeScaleIsZero", 0.1f, 0.0f, 3, 0},
                                           FixedStepCase{"LongFrameCappedAtMaximumDelta", 1.0f, 1.0f, 1, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameOrder, HooksMayBeRemovedAndStepFromInsideAFrameIsRefused) {
    engine::Player player;
    int calls = 0;
    int id = player.AddFrameHook(engine::FramePhase::Render, [&] { ++calls; });
    bool refused = false;
    player.AddFrameHook(engine::FramePhase::Animation, [&] {
        try {
            // The frame is still running, so a nested Step throws. The hook catches it itself to
            // record the refusal.
            engine::Player::Current()->Step();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    player.Step();
    player.RemoveFrameHook(id);
    player.Step();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(refused);
    // The refused Step counts no frame; only the two outer ones do.
    EXPECT_EQ(engine::Time::FrameCount(), 2);
}

TEST(FrameOrder, HookRemovedByAnEarlierHookOfThePhaseIsNotCalled) {
    Journal journal;
    engine::Player player;
    // Captured by reference, because the first hook is registered before the second one has an id.
    // The value is read when the hook runs, and by then it is set.
    int second = 0;
    player.AddFrameHook(engine::FramePhase::Render, [&] {
        journal.push_back("first");
        // The second hook is still due in this phase when it is removed, so the loop over the
        // hooks must notice removals made while it runs.
        player.RemoveFrameHook(second);
        player.AddFrameHook(engine::FramePhase::Render, [&] { journal.push_back("added"); });
    });
    second = player.AddFrameHook(engine::FramePhase::Render, [&] { journal.push_back("second"); });
    player.Step();
    EXPECT_EQ(journal, (Journal{"first"}));  // the hook added meanwhile waits for the next frame
}

TEST(FrameOrder, HookThatRemovesItselfOrAddsManyHooksKeepsItsOwnState) {
    Journal journal;
    engine::Player player;
    int self = 0;
    // Captures too large to be kept inside the function object itself.
    const std::string once = "once, then removed by itself";
    // `self` is captured by reference since the id is known only after AddFrameHook returns, while
    // the string is copied into the hook. Removing the hook from inside its own call must not
    // destroy those captures before the call has returned.
    self = player.AddFrameHook(engine::FramePhase::Render, [&, once] {
        journal.push_back(once);
        player.RemoveFrameHook(self);
    });
    const std::string grower = "adds hooks";
    // Its string is captured by value too. If the growing list moved the running function, the
    // captures it is using would go with it.
    player.AddFrameHook(engine::FramePhase::Render, [&, grower] {
        journal.push_back(grower);
        // Enough new hooks that the list of hooks moves while this one runs.
        for (int i = 0; i < 32; ++i) player.AddFrameHook(engine::FramePhase::Input, [] {});
    });
    player.Step();
    player.Step();
    // The first hook writes in the first frame only; the second one writes in both, so its string
    // came through the additions intact.
    EXPECT_EQ(journal, (Journal{"once, then removed by itself", "adds hooks", "adds hooks"}));
}

TEST(FrameOrder, OnlyOnePlayerExistsAtATime) {
    engine::Player player;
    // The refused construction must also leave the existing player registered, which the next
    // check reads.
    EXPECT_THROW(engine::Player second, std::logic_error);
    EXPECT_EQ(engine::Player::Current(), &player);
}

} // namespace
