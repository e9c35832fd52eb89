// The frame's passes visit only live (active and enabled) behaviours, in the order they were
// added, and follow changes made by the callbacks of the pass itself.
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using enginetest::Journal;
using enginetest::Probe;
using enginetest::ProbeHooks;

/// Updates of three probes a, b, c (added in that order) in the frame where a's Update applies
/// `change` to them, and in the next frame.
struct MidPassCase {
    const char* name;
    // May be left empty; the test checks it before the call.
    std::function<void(std::vector<Probe*>&)> before;  ///< before the frame, after all started
    // Called without a check, so a case has to supply one, if only a lambda that does nothing.
    std::function<void(std::vector<Probe*>&)> change;  ///< run by a's Update in that frame
    // Holds just the ".Update" lines, in call order; lines of other callbacks are filtered out
    // before the comparison.
    Journal thisFrame;
    Journal nextFrame;
};

class MidPass : public ::testing::TestWithParam<MidPassCase> {};

// Steps the player three times: one frame to start the probes, one in which a's Update applies the
// change, and one to see what lasts. The change runs while the pass is under way, so the lines of
// b and c show whether the pass follows the live set as it goes.
TEST_P(MidPass, TheUpdatePassFollowsChangesAheadOfIt) {
    const auto& c = GetParam();
    Journal journal;
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    std::vector<Probe*> probes;
    // Keeps the change out of the first frame. The hook captures this flag and the vector by
    // reference, so it sees the flag set later and the probes added after the hook was made.
    bool armed = false;
    for (const char* tag : {"a", "b", "c"}) {
        ProbeHooks hooks;
        if (std::string(tag) == "a")
            hooks.update = [&](engine::Behaviour&) {
                if (armed) {
                    // Cleared before the call so that the change is applied once.
                    // LaterOneDestroyedAtOnce depends on it: p[2] must not be used again in the
                    // next frame.
                    armed = false;
                    c.change(probes);
                }
            };
        probes.push_back(GameObject::Create(tag)->AddComponent<Probe>(&journal, tag, hooks));
    }
    // Gets Start out of the way, so the frames compared below hold probes that are already
    // running.
    player.Step();
    if (c.before) c.before(probes);
    journal.clear();

    armed = true;
    player.Step();
    Journal updates;
    // The dot is part of the suffix: "a.Update" is kept, while "a.LateUpdate" and "a.FixedUpdate"
    // are not.
    for (const auto& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, c.thisFrame);

    journal.clear();
    player.Step();
    updates.clear();
    for (const auto& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, c.nextFrame);
}

// p[0] is a, p[1] is b and p[2] is c, so a change to p[1] or p[2] concerns a probe the pass has
// not reached. In LaterOneEnabled, c is off when the frame begins and still updates in it. In
// ItselfDisabledThenOthersGoOn, a is already being updated, so its line is in this frame and gone
// from the next.
INSTANTIATE_TEST_SUITE_P(
    Player, MidPass,
    ::testing::Values(
        MidPassCase{"NothingChanges", {}, [](auto&) {}, {"a.Update", "b.Update", "c.Update"}, {"a.Update", "b.Update", "c.Update"}},
        MidPassCase{"LaterOneEnabled",
                    [](auto& p) { p[2]->SetEnabled(false); },
                    [](auto& p) { p[2]->SetEnabled(true); },
                    {"a.Update", "b.Update", "c.Update"},
                    {"a.Update", "b.Update", "c.Update"}},
        MidPassCase{"LaterObjectActivated",
                    [](auto& p) { p[1]->GetGameObject()->SetActive(false); },
                    [](auto& p) { p[1]->GetGameObject()->SetActive(true); },
                    {"a.Update", "b.Update", "c.Update"},
                    {"a.Update", "b.Update", "c.Update"}},
        MidPassCase{"LaterOneDisabled", {}, [](auto& p) { p[1]->SetEnabled(false); }, {"a.Update", "c.Update"}, {"a.Update", "c.Update"}},
        MidPassCase{"LaterOneDestroyedAtOnce",
                    {},
                    [](auto& p) { engine::Object::DestroyImmediate(p[2]->GetGameObject()); },
                    {"a.Update", "b.Update"},
                    {"a.Update", "b.Update"}},
        MidPassCase{"ItselfDisabledThenOthersGoOn", {}, [](auto& p) { p[0]->SetEnabled(false); }, {"a.Update", "b.Update", "c.Update"},
                    {"b.Update", "c.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes a and c out while b stays, then brings c back before a. Appending whatever returns would
// give b, c, a; the expected a, b, c shows that the place comes from the order of adding.
TEST(Player, ABehaviourEnabledAgainTakesItsFirstPlaceInTheOrder) {
    Journal journal;
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    auto* a = GameObject::Create("a")->AddComponent<Probe>(&journal, "a");
    GameObject::Create("b")->AddComponent<Probe>(&journal, "b");
    auto* c = GameObject::Create("c")->AddComponent<Probe>(&journal, "c");
    player.Step();
    a->SetEnabled(false);
    c->GetGameObject()->SetActive(false);
    // A whole frame with just b live, so that a and c have really missed a pass before they
    // return.
    player.Step();
    c->GetGameObject()->SetActive(true);  // back first: still updated after b
    a->SetEnabled(true);
    journal.clear();
    player.Step();
    Journal updates;
    for (const auto& line : journal)
        if (line.ends_with(".Update")) updates.push_back(line);
    EXPECT_EQ(updates, (Journal{"a.Update", "b.Update", "c.Update"}));
}

TEST(Player, OnlyActiveAndEnabledBehavioursAreLive) {
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    auto* parent = GameObject::Create("Parent");
    std::vector<Probe*> probes;
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create("Child");
        go->GetTransform()->SetParent(parent->GetTransform());
        // No journal here: the checks use the player's counts and the probe's own update counter.
        probes.push_back(go->AddComponent<Probe>(nullptr, "p"));
    }
    player.Step();
    EXPECT_EQ(player.LiveBehaviourCount(), 4);

    probes[0]->SetEnabled(false);
    probes[1]->GetGameObject()->SetActive(false);
    // Takes effect when the next frame ends, so the counts are read after a step.
    engine::Object::Destroy(probes[2]->GetGameObject());
    player.Step();
    // Four probes less one disabled, one on an inactive object and one destroyed leaves probes[3].
    EXPECT_EQ(player.LiveBehaviourCount(), 1);
    // Disabled and inactive behaviours still count here; just the destroyed one is gone, 4 - 1 =
    // 3.
    EXPECT_EQ(player.BehaviourCount(), 3);

    parent->SetActive(false);  // takes the last one with it
    // No frame runs in between: the live count has to follow SetActive at once, through the parent
    // too.
    EXPECT_EQ(player.LiveBehaviourCount(), 0);
    const int updates = probes[3]->updates;
    player.Run(3);
    EXPECT_EQ(probes[3]->updates, updates);

    // This alone brings back probes[3]; probes[0] and probes[1] were also switched off themselves
    // and need their own calls.
    parent->SetActive(true);
    probes[0]->SetEnabled(true);
    probes[1]->GetGameObject()->SetActive(true);
    EXPECT_EQ(player.LiveBehaviourCount(), 3);
    player.Step();
    EXPECT_EQ(probes[3]->updates, updates + 1);
}

// ---- Passes by the callbacks a class overrides ------------------------------------------------

/// Writes "<tag>.<Callback>" for the callbacks its subclasses choose to override.
class Noted : public engine::Behaviour {
    ENGINE_TYPE("enginetest.Noted")

public:
    // Note uses it without a check, so it must be set before the first frame, in which Start
    // writes through it.
    Journal* journal = nullptr;
    std::string tag;

protected:
    // Start is not part of the frame callback mask: Quiet inherits this override and is still
    // expected to declare 0.
    void Start() override { Note("Start"); }
    void Note(const char* what) { journal->push_back(tag + "." + what); }
};

class Quiet : public Noted {
    ENGINE_TYPE("enginetest.Quiet")
};

class Updating : public Noted {
    ENGINE_TYPE("enginetest.Updating")

protected:
    void Update() override { Note("Update"); }
};

class LateOnly : public Noted {
    ENGINE_TYPE("enginetest.LateOnly")

protected:
    void LateUpdate() override { Note("LateUpdate"); }
};

class FixedOnly : public Noted {
    ENGINE_TYPE("enginetest.FixedOnly")

protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
};

/// Overrides nothing itself: Updating's Update is its own.
class InheritsUpdate : public Updating {
    ENGINE_TYPE("enginetest.InheritsUpdate")
};

/// No name of its own: reports Quiet's name, and the player cannot tell what it overrides.
class Unnamed : public Quiet {
protected:
    // Taking the mask from the reported name would give Quiet's 0 and lose this Update. The
    // expected mask is therefore All, which costs calls to empty callbacks but misses none.
    void Update() override { Note("Update"); }
};

/// Calls the empty base Update from its own.
class CallsBase : public Noted {
    ENGINE_TYPE("enginetest.CallsBase")

protected:
    void Update() override {
        // The qualified name calls the base version directly; a plain Update() would call this
        // override again without end.
        engine::Behaviour::Update();
        Note("Update");
    }
};

struct CallbackCase {
    const char* name;
    std::function<Noted*(GameObject*)> add;
    // Expected result of OverriddenFrameCallbacks: a mask of engine::FrameCallbacks values, 0 for
    // none.
    std::uint8_t declared;
    Journal frame;  ///< the second frame's calls (0.02 s frames: one fixed step each)
};

class Callbacks : public ::testing::TestWithParam<CallbackCase> {};

// Checks the mask and then the calls that follow from it. The second frame's journal is compared
// whole, without a filter, so a call in a wrong pass or a second Start would show up.
TEST_P(Callbacks, ABehaviourIsCalledInThePassesOfWhatItsClassOverrides) {
    const auto& c = GetParam();
    Journal journal;
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    Noted* b = c.add(GameObject::Create("x"));
    // AddComponent has already run, but Start waits for the first step, so setting the journal and
    // tag here is early enough.
    b->journal = &journal;
    b->tag = "x";
    EXPECT_EQ(b->OverriddenFrameCallbacks(), c.declared);
    player.Step();
    EXPECT_EQ(journal.front(), "x.Start");  // every class starts, whatever it overrides
    journal.clear();
    player.Step();
    EXPECT_EQ(journal, c.frame);
}

namespace fc = engine::FrameCallbacks;

INSTANTIATE_TEST_SUITE_P(
    Player, Callbacks,
    ::testing::Values(
        CallbackCase{"NothingOverridden", [](GameObject* go) -> Noted* { return go->AddComponent<Quiet>(); }, 0, {}},
        CallbackCase{"UpdateOnly", [](GameObject* go) -> Noted* { return go->AddComponent<Updating>(); }, fc::Update, {"x.Update"}},
        CallbackCase{"LateUpdateOnly", [](GameObject* go) -> Noted* { return go->AddComponent<LateOnly>(); }, fc::LateUpdate,
                     {"x.LateUpdate"}},
        CallbackCase{"FixedUpdateOnly", [](GameObject* go) -> Noted* { return go->AddComponent<FixedOnly>(); }, fc::FixedUpdate,
                     {"x.FixedUpdate"}},
        CallbackCase{"InheritedOverride", [](GameObject* go) -> Noted* { return go->AddComponent<InheritsUpdate>(); }, fc::Update,
                     {"x.Update"}},
        CallbackCase{"ClassWithoutItsOwnName", [](GameObject* go) -> Noted* { return go->AddComponent<Unnamed>(); }, fc::All,
                     {"x.Update"}},
        CallbackCase{"OverrideCallingTheEmptyBase", [](GameObject* go) -> Noted* { return go->AddComponent<CallsBase>(); },
                     fc::Update, {"x.Update"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mixes classes with different passes and checks that each pass keeps the order of adding, even
// with Quiet objects in between and after some leave and return.
TEST(Player, BehavioursWithoutAPassKeepTheOrderOfThoseThatRun) {
    Journal journal;
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.02f}};
    std::vector<Noted*> all;
    // Keeps the pointers by position for the changes below: all[0] is a and all[1] is q1.
    auto add = [&](Noted* b, const char* tag) {
        b->journal = &journal;
        b->tag = tag;
        all.push_back(b);
    };
    add(GameObject::Create("a")->AddComponent<Updating>(), "a");
    add(GameObject::Create("q1")->AddComponent<Quiet>(), "q1");
    add(GameObject::Create("b")->AddComponent<LateOnly>(), "b");
    add(GameObject::Create("c")->AddComponent<Updating>(), "c");
    add(GameObject::Create("q2")->AddComponent<Quiet>(), "q2");
    player.Step();
    // Starts come first, in the order of adding and including the Quiet ones. b was added before c
    // but writes after it, because the LateUpdate pass follows the whole Update pass.
    EXPECT_EQ(journal, (Journal{"a.Start", "q1.Start", "b.Start", "c.Start", "q2.Start", "a.Update", "c.Update", "b.LateUpdate"}));

    // Off and on again, and one added later: each starts once, in the frame after it joins.
    all[0]->SetEnabled(false);
    all[1]->GetGameObject()->SetActive(false);
    player.Step();
    all[0]->SetEnabled(true);
    all[1]->GetGameObject()->SetActive(true);
    add(GameObject::Create("d")->AddComponent<Updating>(), "d");
    journal.clear();
    player.Step();
    // a and q1 return without a second Start, and a is back ahead of c. The new d starts and
    // updates within the same frame, after c.
    EXPECT_EQ(journal, (Journal{"d.Start", "a.Update", "c.Update", "d.Update", "b.LateUpdate"}));
    journal.clear();
    player.Step();
    EXPECT_EQ(journal, (Journal{"a.Update", "c.Update", "d.Update", "b.LateUpdate"}));
}

} // namespace
