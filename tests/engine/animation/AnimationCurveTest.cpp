// Curves evaluated at a time, and the legacy clip player.
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// The line climbs from 1 to 3 within one second, so 0.25 gives 1 + 2 * 0.25 = 1.5. Times before
// the first key or after the last take that key's value: -1 gives 1 and 9 gives 3.
TEST(AnimationCurve, EvaluatesBetweenAndClampsOutsideItsKeys) {
    struct Case {
        float time;
        float expected;
    };
    AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    for (Case c : {Case{-1.0f, 1.0f}, Case{0.0f, 1.0f}, Case{0.25f, 1.5f}, Case{0.5f, 2.0f}, Case{1.0f, 3.0f}, Case{9.0f, 3.0f}})
        EXPECT_NEAR(line.Evaluate(c.time), c.expected, 1e-5f) << c.time;
    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    // Halfway the ease is at half its height, as a straight line would be. At 0.2 a line would
    // give 0.1, so a smaller value shows the flat start.
    EXPECT_NEAR(ease.Evaluate(1.0f), 0.5f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.2f), 0.1f);  // flat start
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

// AddKey answers the index the key got in time order. The key at 0 goes in front of the one at 1
// and so gets index 0 as well. A second key at time 1 is refused with -1 and leaves the first
// value, 10, in place.
TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(Keyframe(1.0f, 10.0f)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(0.0f, 0.0f)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(1.0f, 5.0f)), -1);
    EXPECT_EQ(c.Length(), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 10.0f);
}

TEST(LegacyAnimation, PlaysByNameAdvancesAndStopsAtTheEnd) {
    engine::Player player(engine::PlayerSettings{.frameSeconds = 0.25f});
    auto* clipA = engine::Asset::Adopt(std::make_unique<engine::AnimationClip>("a", 1.0f));
    auto* clipB = engine::Asset::Adopt(std::make_unique<engine::AnimationClip>("b", 2.0f));
    clipB->loop = true;
    auto* anim = engine::GameObject::Create("Anim")->AddComponent<engine::Animation>();
    anim->AddClip(clipA, "a");
    anim->AddClip(clipB, "b");
    EXPECT_FALSE(anim->Play("missing"));
    ASSERT_TRUE(anim->Play());  // the first clip is the default
    player.Step();
    auto states = anim->GetStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FLOAT_EQ(states[0]->GetNormalizedTime(), 0.25f);
    // Five frames of 0.25 s make 1.25 s, past the end of the 1 s clip: it stops and its time stays
    // at the end.
    player.Run(4);
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_FLOAT_EQ(states[0]->GetNormalizedTime(), 1.0f);
    anim->Play("b");
    player.Run(10);  // a looping clip keeps playing
    EXPECT_TRUE(anim->IsPlaying("b"));
    states[1]->SetNormalizedTime(0.5f);
    // Half of the 2 s clip is 1 s; the state keeps its time in seconds.
    EXPECT_FLOAT_EQ(states[1]->time, 1.0f);
    int before = anim->SampleCount();
    anim->Sample();
    EXPECT_EQ(anim->SampleCount(), before + 1);
    // The states outlive their clips here, and a state whose clip was destroyed answers a length
    // of 0.
    engine::Object::DestroyImmediate(clipA);
    engine::Object::DestroyImmediate(clipB);
    EXPECT_FLOAT_EQ(states[0]->Length(), 0.0f);
}

} // namespace
