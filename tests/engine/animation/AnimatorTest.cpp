// The animator: parameters choose transitions, layers report their state and time, overrides
// swap clips, and the frame's animation phase writes the pose between Update and LateUpdate.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/player/Player.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Animator;
using engine::GameObject;
using engine::HumanBodyBones;

// A role with an animator on the test controller, at 0.1 s a frame. The members are built in the
// order declared: the player has to exist before assets and objects are made, and the controller
// is attached last, in SetUp.
class AnimatorTest : public ::testing::Test {
protected:
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.1f}};
    animtest::TestController assets;
    GameObject* role = GameObject::Create("Role");
    Animator* animator = role->AddComponent<Animator>();

    void SetUp() override { animator->SetRuntimeAnimatorController(assets.controller); }
};

// The parameter takes effect in the next frame, and that frame already counts for the new state:
// 0.1 s of the 1 s run clip is 0.1.
TEST_F(AnimatorTest, UsageExample) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    animator->SetInteger("state", 2);
    player.Step();
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("run"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_NEAR(info.normalizedTime, 0.1f, 1e-5f);
    EXPECT_EQ(animator->GetInteger("state"), 2);
}

// Five frames are 0.5 s, a quarter of the 2 s clip. At speed 2 a single frame adds 0.2 s, which is
// another 0.1 of the clip, hence 0.35.
TEST_F(AnimatorTest, StateTimeAdvancesOnScaledTimeAndNormalisesByTheClip) {
    player.Run(5);  // idle is 2 s long
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    animator->SetSpeed(2.0f);
    player.Step();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.35f, 1e-5f);
}

// Going to run takes effect at once, while the way back blends for 0.25 s. Until the blend ends,
// run stays the current state and idle is the next one.
TEST_F(AnimatorTest, BlendedTransitionFinishesAfterItsDuration) {
    animator->SetInteger("state", 2);
    player.Step();
    animator->SetInteger("state", 0);
    player.Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("run"));
    // The frame that started the blend already counted 0.1 s, so two more bring it to 0.3 s.
    player.Run(2);  // 0.3 s >= 0.25 s
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorTest, TriggerFromAnyStateIsConsumedAndExitTimeReturns) {
    animator->SetTrigger("hit");
    player.Step();
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("attack"));
    EXPECT_TRUE(info.IsTag("Strike"));
    // A trigger is read here like a bool; false shows that the transition used it up.
    EXPECT_FALSE(animator->GetBool("hit"));
    // With the first frame this makes 0.6 s in total. Were the trigger still set, the any-state
    // transition would lead to attack again.
    player.Run(5);  // attack is 0.5 s: its exit time passes, and the trigger does not fire again
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorTest, EachTransitionWithAnExitTimeReadsTheStatesTimeOfThatFrame) {
    // Before the way back to idle (exit time 1): attack -> run at half the clip while state is 2.
    auto& transitions = assets.controller->layers[0].transitions;
    // The list is edited after the animator took the controller, so the change must be noticed
    // while it plays. The new entry goes before the last one so that it is looked at before the
    // unconditional way back.
    transitions.insert(transitions.end() - 1, {"attack", "run", {{"state", engine::AnimatorConditionMode::Equals, 2.0f}}, 0.0f, true, 0.5f});
    struct Case {
        int state;
        const char* next;
    };
    int framesInAttack[2] = {0, 0};
    const Case cases[] = {{2, "run"}, {0, "idle"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].next);
        // Each round has to start in idle with "state" at 0: with 2, the transition from idle to
        // run, which stands earlier in the list, could win over the trigger.
        animator->Play("idle");
        animator->SetTrigger("hit");
        player.Step();
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
        animator->SetInteger("state", cases[i].state);
        // The limit of 20 frames, 2 s against a clip of 0.5 s, ends the loop if attack is not left
        // at all.
        while (framesInAttack[i] < 20 && animator->GetCurrentAnimatorStateInfo(0).IsName("attack")) {
            player.Step();
            ++framesInAttack[i];
        }
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(cases[i].next));
        // Puts the parameter back for the next round.
        animator->SetInteger("state", 0);
    }
    // Leaving for run is due at 0.25 s and leaving for idle at 0.5 s, so the first case needs
    // fewer frames. Equal counts would mean that one exit time was used for both.
    EXPECT_LT(framesInAttack[0], framesInAttack[1]);
}

// All three calls take effect without a frame in between, so the state can be read straight after
// them. The third argument of Play is the starting point as a share of the clip, not in seconds.
TEST_F(AnimatorTest, CrossFadeWithZeroTimeAndPlayByName) {
    animator->CrossFade("attack", 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->Play("rest", 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("rest"));
    animator->Play("run", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

// GetCurrentStateName and the name in the state info are two ways to the same answer and must not
// drift apart.
TEST_F(AnimatorTest, CurrentStateNameIsTheNameOfTheStateInfo) {
    // Through a blended transition (the current state stays until the blend ends), on each
    // layer, on layers that do not exist and without a controller.
    animator->SetInteger("state", 2);
    player.Step();
    animator->SetInteger("state", 0);
    player.Step();
    ASSERT_TRUE(animator->IsInTransition(0));
    animator->Play("rest", 1);
    // Layer 0 is in the middle of a blend and layer 1 plays a state without a clip; -1, 2 and 7
    // are outside the controller's two layers.
    for (int layer : {0, 1, -1, 2, 7}) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(animator->GetCurrentStateName(layer), animator->GetCurrentAnimatorStateInfo(layer).name);
    }
    EXPECT_EQ(animator->GetCurrentStateName(0), "run");
    EXPECT_EQ(animator->GetCurrentStateName(1), "rest");
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(animator->GetCurrentStateName(0), "");
}

TEST_F(AnimatorTest, UnknownNamesLogAndChangeNothing) {
    enginetest::LogCapture log;
    animator->Play("fly");
    animator->SetInteger("speed", 3);
    EXPECT_EQ(animator->GetInteger("speed"), 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // One warning each for Play, SetInteger and GetInteger with an unknown name. The query for
    // layer 7 below comes after this count and is not part of it.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).name, "");
    EXPECT_EQ(animator->GetLayerIndex("Arms"), 1);
    EXPECT_EQ(animator->GetLayerName(1), "Arms");
}

// An override replaces the clip in a slot of the original controller; states, parameters and
// transitions stay those of the original.
TEST_F(AnimatorTest, OverrideSlotsChangeClipsAndKeepTheState) {
    auto* longAttack = engine::Asset::Adopt(std::make_unique<engine::AnimationClip>("sword_attack", 2.0f));
    auto overrides = std::make_shared<engine::AnimatorOverrideController>(assets.controller);
    animator->SetInteger("state", 2);
    player.Step();
    EXPECT_TRUE(overrides->Set("attack", longAttack));
    // A slot that the controller does not have is refused, and it does not add to the count
    // checked below.
    EXPECT_FALSE(overrides->Set("no_such_slot", longAttack));
    animator->SetOverrideController(overrides);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("run"));  // same controller: state kept
    EXPECT_EQ(animator->GetInteger("state"), 2);
    animator->Play("attack");
    // The state is still called "attack" but plays for 2 s instead of 0.5 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    auto clips = animator->GetAnimationClips();
    ASSERT_EQ(clips.size(), 3u);
    // The replacement stands at the position of the original clip, so the list keeps its size and
    // order.
    EXPECT_EQ(clips[2], longAttack);
    EXPECT_EQ(overrides->OverridesCount(), 1);
    engine::Object::DestroyImmediate(longAttack);
    EXPECT_EQ(overrides->Get("attack"), assets.attack);  // a destroyed override reads as the original
}

TEST_F(AnimatorTest, WhatIsKeptOfTheControllerFollowsEachChange) {
    // Each case changes the controller or the override while the animator plays, after every
    // state and transition has been used once; the animator then answers as a fresh one.
    auto* longRun = engine::Asset::Adopt(std::make_unique<engine::AnimationClip>("run", 3.0f));
    auto* quickRun = engine::Asset::Adopt(std::make_unique<engine::AnimationClip>("quick_run", 0.4f));
    // The cases capture this variable by reference and read it when they run, not when the table
    // is built; that is why it can be null here and be filled anew in each round.
    engine::AnimationClip* dying = nullptr;  // an overriding clip made for each case
    using engine::AnimatorConditionMode;
    using Edit = std::function<void(engine::AnimatorController&, engine::AnimatorOverrideController&)>;
    auto none = [](auto&, auto&) {};
    struct Case {
        const char* what;
        Edit prepare;  // before the animator plays
        Edit change;   // once it has played every state and transition
        float runLength;        // the length "run" then plays with
        int state;              // "state" then set in idle...
        const char* reached;    // ...leads there after one frame
    };
    // Together the cases cover edits through the override, in the clip list, and in the states and
    // transitions, some of which keep the list's size. An animator that keeps anything it derived
    // from the controller must notice every one of them.
    const std::vector<Case> cases{
        {"nothing", none, none, 1.0f, 2, "run"},
        {"a slot overridden", none, [&](auto&, auto& o) { o.Set("run", quickRun); }, 0.4f, 2, "run"},
        {"the override put back", [&](auto&, auto& o) { o.Set("run", quickRun); }, [](auto&, auto& o) { o.Set("run", nullptr); }, 1.0f, 2, "run"},
        {"the overriding clip destroyed", [&](auto&, auto& o) { o.Set("run", dying); },
         [&](auto&, auto&) { engine::Object::DestroyImmediate(std::exchange(dying, nullptr)); }, 1.0f, 2, "run"},
        {"the clip list replaced", none, [&](auto& c, auto&) { c.animationClips = {assets.idle, longRun, assets.attack}; }, 3.0f, 2, "run"},
        {"a clip replaced in its place", none, [&](auto& c, auto&) { c.animationClips[1] = longRun; }, 3.0f, 2, "run"},
        {"a state's motion changed", none, [](auto& c, auto&) { c.layers[0].states[1].motion = "attack"; }, 0.5f, 2, "run"},
        {"a transition inserted first", none,
         [](auto& c, auto&) {
             auto& t = c.layers[0].transitions;
             // Standing first, this transition has the same condition as the one from idle to run
             // and wins by order: 2 now leads to attack.
             t.insert(t.begin(), {"idle", "attack", {{"state", AnimatorConditionMode::Equals, 2.0f}}, 0.0f, false, 1.0f});
         },
         1.0f, 2, "attack"},
        {"a condition added to a transition", none,
         [](auto& c, auto&) { c.layers[0].transitions[0].conditions.push_back({"hit", AnimatorConditionMode::If, 0.0f}); }, 1.0f, 2, "idle"},
        {"the transitions replaced", none,
         [](auto& c, auto&) { c.layers[0].transitions = {{"idle", "attack", {{"state", AnimatorConditionMode::Greater, 0.0f}}, 0.0f, false, 1.0f}}; },
         1.0f, 1, "attack"},
        {"the states replaced", none,
         [](auto& c, auto&) {
             auto& states = c.layers[0].states;
             // The list on the right copies the three states before the assignment replaces them.
             // Names stay the same but positions move, run going from 1 to 2, so a remembered
             // index would play the wrong state.
             states = {states[2], states[0], states[1]};
         },
         1.0f, 2, "run"},
    };
    // Plays each state by name and records its name, clip length and tag, then leaves the animator
    // in idle with the given "state", ready for the one frame that follows. Calling it thus
    // changes the animator; it is not a mere query.
    auto answers = [](Animator* a, int state) {
        std::vector<std::string> out;
        for (const char* name : {"idle", "run", "attack"}) {
            a->Play(name);
            const auto info = a->GetCurrentAnimatorStateInfo(0);
            out.push_back(info.name + " " + std::to_string(info.length) + " " + info.tag);
        }
        a->Play("idle");
        a->SetInteger("state", state);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits a controller of its own, so no change reaches the next case.
        animtest::TestController own;
        auto overrides = std::make_shared<engine::AnimatorOverrideController>(own.controller);
        // Has to be made before prepare runs, which may put it into the override.
        dying = engine::Asset::Adopt(std::make_unique<engine::AnimationClip>("dying_run", 0.7f));
        c.prepare(*own.controller, *overrides);
        GameObject* played = GameObject::Create("Played");
        auto* kept = played->AddComponent<Animator>();
        // The override alone is enough to give the animator its controller; none is set
        // separately.
        kept->SetOverrideController(overrides);
        // Exercises the animator with both values of "state" and the trigger, so that whatever it
        // keeps is filled before the change.
        for (int state : {2, 0}) {
            answers(kept, state);
            kept->SetTrigger("hit");
            player.Step();
            player.Step();
        }
        // Returns to idle with "state" at 0, so the change does not fall into a running blend.
        answers(kept, 0);
        c.change(*own.controller, *overrides);
        GameObject* other = GameObject::Create("Fresh");
        auto* fresh = other->AddComponent<Animator>();
        fresh->SetOverrideController(overrides);
        const auto keptAnswers = answers(kept, c.state);
        // The fresh animator sees only the changed controller and so serves as the reference: the
        // played one must not answer differently.
        EXPECT_EQ(keptAnswers, answers(fresh, c.state));
        player.Step();
        EXPECT_EQ(kept->GetCurrentAnimatorStateInfo(0).name, c.reached);
        EXPECT_EQ(fresh->GetCurrentAnimatorStateInfo(0).name, c.reached);
        kept->Play("run");
        EXPECT_FLOAT_EQ(kept->GetCurrentAnimatorStateInfo(0).length, c.runLength);
        // Both objects are destroyed while the controller they play still exists; that one goes at
        // the end of the round.
        engine::Object::DestroyImmediate(played);
        engine::Object::DestroyImmediate(other);
        // Null when the case itself destroyed the clip, because it takes the pointer out with
        // std::exchange; otherwise the clip is destroyed here.
        if (dying) engine::Object::DestroyImmediate(dying);
    }
    engine::Object::DestroyImmediate(longRun);
    engine::Object::DestroyImmediate(quickRun);
}

// Taking the controller away leaves no layers, and giving the same one back starts afresh: "state"
// reads 0, its default, instead of the 2 set before.
TEST_F(AnimatorTest, AnotherControllerResetsParametersAndStates) {
    animator->SetInteger("state", 2);
    player.Step();
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(animator->GetLayerCount(), 0);
    animator->SetRuntimeAnimatorController(assets.controller);
    EXPECT_EQ(animator->GetInteger("state"), 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorTest, PoseIsWrittenAfterUpdateAndBeforeLateUpdate) {
    auto* head = GameObject::Create("Head");
    head->GetTransform()->SetParent(role->GetTransform());
    // The bone is found by an object of that name below the role; a bone without such an object
    // answers null.
    ASSERT_EQ(animator->GetBoneTransform(HumanBodyBones::Head), head->GetTransform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);
    const auto turned = engine::Quaternion::Euler(0, 30, 0);
    bool restInLate = false;
    enginetest::ProbeHooks hooks;
    // The turn made in Update is overwritten by the pose within the same frame, so LateUpdate
    // finds the rest rotation. The turn made in LateUpdate comes after the pose and is still there
    // when the frame is over.
    hooks.update = [&](engine::Behaviour&) { head->GetTransform()->SetLocalRotation(turned); };
    hooks.lateUpdate = [&](engine::Behaviour&) {
        restInLate = engine::Quaternion::Approximately(head->GetTransform()->GetLocalRotation(), engine::Quaternion::Identity());
        head->GetTransform()->SetLocalRotation(turned);  // a late turn stays until the next pose
    };
    GameObject::Create("Probe")->AddComponent<enginetest::Probe>(nullptr, "p", hooks);
    player.Step();
    EXPECT_TRUE(restInLate);
    EXPECT_TRUE(engine::Quaternion::Approximately(head->GetTransform()->GetLocalRotation(), turned));
}

/// Receives clip events as messages.
class EventReceiver : public engine::Behaviour {
    ENGINE_TYPE("enginetest.EventReceiver")

public:
    // Arguments in the order received, so the test can check order and repetition at once.
    std::vector<std::string> heard;
    void Footstep(const std::string& arg) { heard.push_back(arg); }
};

TEST_F(AnimatorTest, ClipEventsAreSentAsMessagesOncePerPass) {
    // The message name must match the function name in the clip's events, as the call is found by
    // that text.
    engine::TypeRegistry::Instance().Register<EventReceiver>().Base<engine::Behaviour>().Message("Footstep", &EventReceiver::Footstep);
    assets.run->loop = true;
    // Event times are in seconds of the clip.
    assets.run->events = {{0.0f, "Footstep", "left"}, {0.55f, "Footstep", "right"}};
    auto* ears = role->AddComponent<EventReceiver>();
    animator->SetInteger("state", 2);
    player.Step();
    EXPECT_EQ(ears->heard, std::vector<std::string>{"left"});  // an event at 0 fires as the state starts
    player.Run(11);  // 1.2 s of a 1 s looping clip
    // After 1.2 s the first pass has sent both events and the second, now at 0.2 s, has sent only
    // the one at 0; "right" is not due again before 1.55 s.
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"left", "right", "left"}));
}

TEST(AnimatorController, StatesAndParametersSurviveTheBundleCodec) {
    engine::Player player;
    animtest::TestController assets;
    std::string error;
    auto bytes = engine::AssetCodec::Encode(*assets.controller, error);
    ASSERT_TRUE(error.empty()) << error;
    // The decoder gets clips through this callback by name, so the copy refers to the same clip
    // objects as the original; an unknown name answers null.
    auto resolve = [&](const std::string& name, engine::AssetKind) -> engine::Asset* {
        for (auto* c : {assets.idle, assets.run, assets.attack})
            if (c->GetName() == name) return c;
        return nullptr;
    };
    auto decoded = engine::AssetCodec::Decode(engine::AssetKind::AnimatorController, "copy", bytes, resolve);
    ASSERT_TRUE(decoded.asset) << decoded.error;
    // The cast relies on the kind passed to Decode and is only reached once an asset was returned.
    auto& copy = static_cast<engine::AnimatorController&>(*decoded.asset);
    ASSERT_EQ(copy.layers.size(), 2u);
    EXPECT_EQ(copy.layers[0].states[2].tag, "Strike");
    ASSERT_EQ(copy.layers[0].transitions.size(), 4u);
    // Index 1 is the way from run to idle, the entry whose condition mode and duration differ from
    // those of its neighbours, so mixed-up fields would show.
    EXPECT_EQ(copy.layers[0].transitions[1].conditions[0].mode, engine::AnimatorConditionMode::NotEqual);
    EXPECT_FLOAT_EQ(copy.layers[0].transitions[1].duration, 0.25f);
    ASSERT_EQ(copy.parameters.size(), 2u);
    EXPECT_EQ(copy.animationClips.size(), 3u);
    EXPECT_EQ(copy.parameters[1].type, engine::AnimatorControllerParameterType::Trigger);
}

TEST(AnimatorController, MalformedStatesAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each text is well-formed JSON with a fault in its meaning or structure; the second, for
    // example, has a transition to "b" while only "a" exists. The reason is a fragment of the
    // message, so the rest of the wording may change.
    const Case cases[] = {
        {R"({"clips":[],"parameters":[{"name":"x","type":"Vector"}]})", "unknown parameter type"},
        {R"({"clips":[],"layers":[{"name":"L","states":[{"name":"a"}],"transitions":[{"from":"a","to":"b"}]}]})",
         "names a state that does not exist"},
        {R"({"clips":[],"layers":[{"name":"L","defaultState":"z","states":[{"name":"a"}]}]})", "default state"},
        {R"({"clips":[],"layers":[{"name":"L","states":[{"name":"a"}],"transitions":[{"to":"a","conditions":[{"mode":"About"}]}]}]})",
         "unknown condition mode"},
        {R"({"clips":[],"layers":{"name":"L"}})", "must be an array"},
    };
    for (const auto& c : cases) {
        std::string text = c.json;
        // The bytes are a view into text, which therefore has to live until Decode returns.
        auto decoded = engine::AssetCodec::Decode(engine::AssetKind::AnimatorController, "bad",
                                                  {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                                  [](const std::string&, engine::AssetKind) { return nullptr; });
        EXPECT_FALSE(decoded.asset) << c.json;
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
    }
}

} // namespace
