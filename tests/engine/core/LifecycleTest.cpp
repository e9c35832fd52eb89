// Behaviour callbacks: Awake and OnEnable at creation or first activation, enable changes of
// the behaviour and of every ancestor, Start once before the first Update, OnDestroy only for
// behaviours that woke up.
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::GameObject;
using engine::Object;
using enginetest::Journal;
using enginetest::LogCapture;
using enginetest::Probe;
using enginetest::ProbeHooks;

// Gives each test a journal and a player whose frames last 0.02 seconds, the length of one fixed
// step.
class Lifecycle : public ::testing::Test {
protected:
    Journal journal;  // outlives the player, whose shutdown still writes to it
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};

    /// Journal lines written by `step`, then cleared.
    Journal During(const std::function<void()>& step) {
        // Lines left over from the test's setup are dropped, so the result holds only what `step`
        // caused.
        journal.clear();
        step();
        Journal out = journal;
        journal.clear();
        return out;
    }
};

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
    auto* go = GameObject::Create("Active");
    go->AddComponent<Probe>(&journal, "p");
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));

    // FixedUpdate lines are missing because `journalFixed` is off, not because the phase is
    // skipped.
    EXPECT_EQ(During([&] { player.Step(); }), (Journal{"p.Start", "p.Update", "p.LateUpdate"}));
    EXPECT_EQ(During([&] { player.Step(); }), (Journal{"p.Update", "p.LateUpdate"}));
}

// Where the probe sits, and what activates it later.
struct DeferredAwakeCase {
    // `inactiveSelf` and `inactiveParent` choose what keeps the probe asleep; `onActivation` lists
    // the callbacks expected once both objects are active.
    const char* name;
    bool inactiveSelf;
    bool inactiveParent;
    bool disableFirst;  ///< behaviour disabled before activation: wakes without OnEnable
    Journal onActivation;
};

class DeferredAwake : public Lifecycle, public ::testing::WithParamInterface<DeferredAwakeCase> {};

TEST_P(DeferredAwake, WaitsForTheObjectToBecomeActiveInTheHierarchy) {
    const auto& c = GetParam();
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    if (c.inactiveSelf) child->SetActive(false);
    if (c.inactiveParent) parent->SetActive(false);

    // Added while the object is inactive in the hierarchy, so AddComponent must not call Awake.
    auto* probe = child->AddComponent<Probe>(&journal, "p");
    if (c.disableFirst) probe->SetEnabled(false);
    player.Step();
    // The message is built only when the check fails, and then the journal has a first line to
    // show.
    EXPECT_TRUE(journal.empty()) << journal.front();

    // Both calls are made in every case. Where both objects are inactive, activating the child has
    // no effect until the parent follows; on an object that is already active the call adds no
    // line.
    EXPECT_EQ(During([&] {
                  child->SetActive(true);
                  parent->SetActive(true);
              }),
              c.onActivation);
    // A disabled behaviour has woken but gets neither Start nor updates in the frame.
    EXPECT_EQ(During([&] { player.Step(); }), c.disableFirst ? Journal{} : (Journal{"p.Start", "p.Update", "p.LateUpdate"}));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, DeferredAwake,
                         ::testing::Values(DeferredAwakeCase{"InactiveSelf", true, false, false, {"p.Awake", "p.OnEnable"}},
                                           DeferredAwakeCase{"InactiveParent", false, true, false, {"p.Awake", "p.OnEnable"}},
                                           DeferredAwakeCase{"InactiveBoth", true, true, false, {"p.Awake", "p.OnEnable"}},
                                           DeferredAwakeCase{"DisabledBehaviour", true, false, true, {"p.Awake"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enable changes of the behaviour, its object and its parent, from an awake and enabled start.
struct EnableCase {
    // `act` is a plain function pointer, so the lambdas in the table capture nothing and work on
    // the three objects passed in.
    const char* name;
    void (*act)(GameObject* parent, GameObject* child, Probe* probe);
    Journal expected;
};

class EnableCallbacks : public Lifecycle, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableCallbacks, FollowSelfAndAncestors) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    auto* probe = child->AddComponent<Probe>(&journal, "p");
    // Drops the Awake and OnEnable of the setup, so the journal holds only what the action causes.
    journal.clear();

    GetParam().act(parent, child, probe);

    EXPECT_EQ(journal, GetParam().expected);
}

// One rule covers the rows: a behaviour is effectively enabled when its own flag, its object and
// every ancestor are on. A callback is sent only when that combined state changes, not for each
// setter call.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, EnableCallbacks,
    ::testing::Values(
        EnableCase{"DisableBehaviour", [](GameObject*, GameObject*, Probe* p) { p->SetEnabled(false); }, {"p.OnDisable"}},
        EnableCase{"DisableAndEnableBehaviour",
                   [](GameObject*, GameObject*, Probe* p) {
                       p->SetEnabled(false);
                       p->SetEnabled(true);
                   },
                   {"p.OnDisable", "p.OnEnable"}},
        EnableCase{"EnableTwiceIsOneCall", [](GameObject*, GameObject*, Probe* p) { p->SetEnabled(true); }, {}},
        EnableCase{"DeactivateSelf", [](GameObject*, GameObject* c, Probe*) { c->SetActive(false); }, {"p.OnDisable"}},
        EnableCase{"DeactivateParent", [](GameObject* p, GameObject*, Probe*) { p->SetActive(false); }, {"p.OnDisable"}},
        EnableCase{"DeactivateAndReactivateParent",
                   [](GameObject* p, GameObject*, Probe*) {
                       p->SetActive(false);
                       p->SetActive(true);
                   },
                   {"p.OnDisable", "p.OnEnable"}},
        EnableCase{"ParentBackWhileSelfInactive",
                   [](GameObject* p, GameObject* c, Probe*) {
                       // The parent going off sends OnDisable. The child going off changes nothing
                       // further, and the parent coming back is not enough because the child is
                       // still off, so no OnEnable follows.
                       p->SetActive(false);
                       c->SetActive(false);
                       p->SetActive(true);
                   },
                   {"p.OnDisable"}},
        EnableCase{"EnableWhileParentInactive",
                   [](GameObject* p, GameObject*, Probe* probe) {
                       // The parent has already sent OnDisable, so switching the probe off and on
                       // under it is silent. The one OnEnable comes when the parent returns.
                       p->SetActive(false);
                       probe->SetEnabled(false);
                       probe->SetEnabled(true);
                       p->SetActive(true);
                   },
                   {"p.OnDisable", "p.OnEnable"}},
        EnableCase{"ReparentUnderInactiveObject",
                   [](GameObject*, GameObject* c, Probe*) {
                       auto* off = GameObject::Create("Off");
                       off->SetActive(false);
                       // Neither the child nor the probe changes its flag; the new inactive
                       // ancestor alone turns the combined state off.
                       c->GetTransform()->SetParent(off->GetTransform());
                   },
                   {"p.OnDisable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, StartRunsExactlyOnceBeforeTheFirstUpdate) {
    auto* go = GameObject::Create("Once");
    auto* probe = go->AddComponent<Probe>(&journal, "p");
    player.Run(2);
    // Switching the behaviour and then its object off and on sends OnDisable and OnEnable again,
    // but must not bring Start back.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    go->SetActive(false);
    go->SetActive(true);
    player.Run(2);

    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Start"), 1);
    // Two frames before the switching and two after; no update is lost, as everything is on again
    // before the next frame.
    EXPECT_EQ(probe->updates, 4);
    auto start = std::find(journal.begin(), journal.end(), "p.Start");
    auto firstUpdate = std::find(journal.begin(), journal.end(), "p.Update");
    // Also fails if neither line was written, since both iterators are then at the end.
    EXPECT_LT(start, firstUpdate);
}

TEST_F(Lifecycle, BehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    auto* probe = GameObject::Create("Late")->AddComponent<Probe>(&journal, "p");
    // The probe has woken but not started. Its Start stays due while frames pass and is not lost.
    probe->SetEnabled(false);
    journal.clear();

    player.Run(2);
    EXPECT_TRUE(journal.empty());

    // Writes OnEnable at once; During clears that line before it records the frame.
    probe->SetEnabled(true);
    EXPECT_EQ(During([&] { player.Step(); }), (Journal{"p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, BehaviourAddedDuringUpdateStartsInTheNextFrame) {
    int frame = 0;
    auto* host = GameObject::Create("Host");
    // The hook adds a component while the updates are being run, so the set of behaviours grows
    // during the walk over it.
    host->AddComponent<Probe>(&journal, "a", ProbeHooks{.update = [&](engine::Behaviour& self) {
                                                            if (++frame == 1) self.GetGameObject()->AddComponent<Probe>(&journal, "b");
                                                        }});

    // Awake and OnEnable of "b" run at once, inside the update of "a". Having not started, "b"
    // gets neither Update nor LateUpdate in this frame.
    EXPECT_EQ(During([&] { player.Step(); }), (Journal{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    // The start phase comes before all updates, so "b.Start" precedes even "a.Update".
    EXPECT_EQ(During([&] { player.Step(); }), (Journal{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, FixedUpdateWaitsForStart) {
    auto* probe = GameObject::Create("Physics")->AddComponent<Probe>(&journal, "p");
    probe->journalFixed = true;
    journal.clear();

    player.Step();  // the fixed step of the first frame precedes the start phase
    player.Step();

    // Each frame of 0.02 seconds holds one fixed step. The first finds the probe not yet started
    // and passes it over; the second reaches it, ahead of Update.
    EXPECT_EQ(journal, (Journal{"p.Start", "p.Update", "p.LateUpdate", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

// Which destroyed behaviours hear OnDisable and OnDestroy.
struct DestroyCallbackCase {
    // `expected` lists only the callbacks caused by the destruction; whatever the setup sent is
    // cleared before.
    const char* name;
    bool inactiveObject;
    bool disabledBehaviour;
    Journal expected;
};

class DestroyCallbacks : public Lifecycle, public ::testing::WithParamInterface<DestroyCallbackCase> {};

TEST_P(DestroyCallbacks, OnDestroyOnlyForAwokenBehaviours) {
    const auto& c = GetParam();
    auto* go = GameObject::Create("Doomed");
    // Must come before AddComponent: on an active object the probe would wake at once, and the
    // case would no longer be about one that never did.
    if (c.inactiveObject) go->SetActive(false);
    auto* probe = go->AddComponent<Probe>(&journal, "p");
    if (c.disabledBehaviour) probe->SetEnabled(false);
    journal.clear();

    // Only marks the object. The Step carries out the destruction at its end, so the probe can
    // still write ordinary frame lines, which the loop below filters out.
    Object::Destroy(go);
    player.Step();

    Journal destroyCalls;
    for (const auto& line : journal)
        if (line == "p.OnDisable" || line == "p.OnDestroy") destroyCalls.push_back(line);
    EXPECT_EQ(destroyCalls, c.expected);
}

// A behaviour that is already disabled heard OnDisable when it was switched off, so only OnDestroy
// is left. One that never woke hears neither.
INSTANTIATE_TEST_SUITE_P(Lifecycle, DestroyCallbacks,
                         ::testing::Values(DestroyCallbackCase{"ActiveEnabled", false, false, {"p.OnDisable", "p.OnDestroy"}},
                                           DestroyCallbackCase{"ActiveDisabled", false, true, {"p.OnDestroy"}},
                                           DestroyCallbackCase{"NeverAwoken", true, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectSkipsOnEnable) {
    auto* go = GameObject::Create("Shy");
    // Awake is called before OnEnable, so the active state must be looked at again in between.
    // Since OnEnable was never sent, no OnDisable follows either, and the Step adds nothing.
    go->AddComponent<Probe>(&journal, "p", ProbeHooks{.awake = [](engine::Behaviour& b) { b.GetGameObject()->SetActive(false); }});
    player.Step();
    EXPECT_EQ(journal, (Journal{"p.Awake"}));
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    // The exception is expected, so its log line is kept off the console and checked from the
    // capture.
    LogCapture logs;
    // The probe writes its journal line before it runs the hook, and the hook then throws out of
    // Update into the frame.
    GameObject::Create("Bad")->AddComponent<Probe>(&journal, "bad", ProbeHooks{.update = [](engine::Behaviour&) {
                                                                            throw std::runtime_error("update failed");
                                                                        }});
    GameObject::Create("Good")->AddComponent<Probe>(&journal, "good");
    player.Step();

    EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "update failed"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
    // The behaviour that threw is not switched off; it still takes part in the later phases of the
    // same frame.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "bad.LateUpdate"), journal.end());
}

// Writes one word per application event. The callbacks use the pointer as it is, so the journal
// must be set before the first event is sent.
class AppEventProbe : public engine::Behaviour {
public:
    Journal* journal = nullptr;

protected:
    void OnApplicationFocus(bool hasFocus) override { journal->push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { journal->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }
};

TEST_F(Lifecycle, ApplicationEventsReachActiveBehavioursAndQuitIsSentOnce) {
    auto* on = GameObject::Create("On")->AddComponent<AppEventProbe>();
    on->journal = &journal;
    auto* offObject = GameObject::Create("Off");
    offObject->SetActive(false);
    // Has the same journal, so an event that reached the inactive object would show up as a
    // doubled line.
    offObject->AddComponent<AppEventProbe>()->journal = &journal;

    player.SetFocus(false);
    player.SetPause(true);
    player.SetPause(false);
    player.Quit();
    // The second call sends nothing, so the journal ends with a single "quit".
    player.Quit();

    EXPECT_EQ(journal, (Journal{"blur", "pause", "resume", "quit"}));
    EXPECT_TRUE(player.HasQuit());
}

} // namespace
