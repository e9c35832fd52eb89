/*
 * Drives the tween library through a player whose frames last a fixed 0.1 s, so expected values
 * follow from counting frames. The tests make tweens through the static Tweens calls, advance them
 * with Step or Run, then read back the target, the lambda's variable or the handle. Ease curves
 * are checked directly through Evaluate, with no frames involved. The time scale is set through
 * static calls too, so a test that changes it has to put it back itself.
 */
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform::tween {
namespace {

using engine::Vector3;

// Every test gets a player of its own. Durations are best chosen as multiples of 0.1 s, so that a
// check falls on a frame boundary.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before the player is built and before a test creates objects or adds
        // components.
        engine::RegisterEngineTypes();
        engine::PlayerSettings settings;
        settings.frameSeconds = 0.1f;
        player = std::make_unique<engine::Player>(settings);
        // Without this step a test's first frame would add no time, and all the frame counts below
        // would be one short.
        player->Step();  // the first frame has no time of its own
    }
    // Runs after the test body's locals are gone, while some tests leave unfinished tweens whose
    // lambdas refer to those locals. No frame may be stepped here.
    void TearDown() override { player.reset(); }
    std::unique_ptr<engine::Player> player;
};

TEST_F(TweenTest, UsageScalesAnObjectAndCallsBack) {
    engine::Transform* t = engine::GameObject::Create("Box")->GetTransform();
    bool done = false;
    Tweens::Scale(t, 2.0f, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { done = true; });
    // Two frames are 0.2 s, or 0.4 of the duration, which gives 1 + 0.4 * (2 - 1) = 1.4. Three
    // more frames reach 0.5 s and complete the tween.
    player->Run(2);
    EXPECT_NEAR(t->GetLocalScale().x, 1.4f, 1e-4) << "0.2 s of 0.5 s from 1 to 2";
    player->Run(3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->GetLocalScale().x, 2.0f);
    EXPECT_EQ(Tweens::TweensOf(t), 0) << "killed on completion";
}

TEST_F(TweenTest, EasesStartAndEndOnTheirEnds) {
    for (Ease e : {Ease::Default, Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        // EXPECT_FLOAT_EQ allows four units in the last place, which near zero is almost nothing.
        // A rounding residue of 1e-7 at the start of a curve would fail here.
        EXPECT_FLOAT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.0f), 1.0f);
    }
    // 1 - (2.70158 * 0.008 - 1.70158 * 0.04) is about 1.046; InBack at 0.2 mirrors it at about
    // -0.046. Evaluate must not clamp its result to 0..1.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "pulls back first";
    // The two halves of an in-out curve meet here, and both forms give 0.5.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
}

// Each curve inside its range, against the textbook forms (c1 = 1.70158, c2 = 1.525 c1,
// c3 = c1 + 1): out = 1 - in(1 - t); in-out = in(2t) / 2 below the middle, 1 - in(2 - 2t) / 2
// above; quad t^2, cubic t^3, back c3 t^3 - c1 t^2 (in-out back with c2 for c1).
// Values worked out in double precision at t = 0.1, 0.3, 0.5, 0.7, 0.9.
TEST_F(TweenTest, EasesFollowTheirFormulasInside) {
    struct Curve {
        const char* name;
        Ease ease;
        // Runs parallel to points below: at[i] is the value at points[i], so both arrays change
        // together.
        float at[5];
    };
    const Curve curves[] = {
        {"Default", Ease::Default, {0.190000f, 0.510000f, 0.750000f, 0.910000f, 0.990000f}},
        {"Linear", Ease::Linear, {0.100000f, 0.300000f, 0.500000f, 0.700000f, 0.900000f}},
        {"InQuad", Ease::InQuad, {0.010000f, 0.090000f, 0.250000f, 0.490000f, 0.810000f}},
        {"OutQuad", Ease::OutQuad, {0.190000f, 0.510000f, 0.750000f, 0.910000f, 0.990000f}},
        {"InOutQuad", Ease::InOutQuad, {0.020000f, 0.180000f, 0.500000f, 0.820000f, 0.980000f}},
        {"InCubic", Ease::InCubic, {0.001000f, 0.027000f, 0.125000f, 0.343000f, 0.729000f}},
        {"OutCubic", Ease::OutCubic, {0.271000f, 0.657000f, 0.875000f, 0.973000f, 0.999000f}},
        {"InOutCubic", Ease::InOutCubic, {0.004000f, 0.108000f, 0.500000f, 0.892000f, 0.996000f}},
        {"InBack", Ease::InBack, {-0.014314f, -0.080200f, -0.087698f, 0.092868f, 0.591172f}},
        {"OutBack", Ease::OutBack, {0.408828f, 0.907132f, 1.087697f, 1.080200f, 1.014314f}},
        {"InOutBack", Ease::InOutBack, {-0.037519f, -0.078833f, 0.500000f, 1.078833f, 1.037519f}},
    };
    const float points[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (const Curve& c : curves)
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(Evaluate(c.ease, points[i]), c.at[i], 2e-5f) << c.name << " at " << points[i];
}

// With a time scale of 0 the five frames add 0.5 s of unscaled time and no scaled time. Only the
// tween with SetUpdate(true) gets half way through its 1 s.
TEST_F(TweenTest, UnscaledTimeRunsWhileTimeIsPaused) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0.0f);
    player->Run(5);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
}

TEST_F(TweenTest, PausedLoopsAndKeptTweens) {
    float v = 0;
    int completions = 0;
    auto tw = Tweens::To([&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 0.2f);
    // Pause is chained before any frame runs, so the tween never moves v until Play.
    tw->SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; }).Pause();
    player->Run(3);
    EXPECT_FLOAT_EQ(v, 0.0f) << "made paused";
    tw->Play();
    // Two frames cover the 0.2 s; the third shows that a finished tween kept alive does not
    // complete again.
    player->Run(3);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tw->IsActive()) << "auto-kill off keeps it";

    v = 4;
    // Restarts the finished tween without another Play. Half way from the current 4 to 6 is 5;
    // starting from the old 0 would give 3.
    tw->ChangeEndValue(6.0f, true);
    player->Step();
    EXPECT_NEAR(v, 5.0f, 1e-4) << "restarted from the current value";
    player->Step();
    EXPECT_EQ(completions, 2);

    float loop = 0;
    int loopDone = 0;
    Tweens::To([&] { return loop; }, [&](const float& x) { loop = x; }, 1.0f, 0.2f)
        ->SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnComplete([&] { ++loopDone; });
    // 0.3 s is one full 0.2 s play plus half of the next, hence 0.5. The three plays end at 0.6 s,
    // and OnComplete fires once for the whole set, not once per play.
    player->Run(3);
    EXPECT_NEAR(loop, 0.5f, 1e-4) << "second play, half way";
    player->Run(3);
    EXPECT_EQ(loopDone, 1);
}

TEST_F(TweenTest, KillByTargetWithOrWithoutCompleting) {
    engine::Transform* a = engine::GameObject::Create("A")->GetTransform();
    engine::Transform* b = engine::GameObject::Create("B")->GetTransform();
    int doneA = 0, doneB = 0;
    Tweens::Scale(a, 3.0f, 1.0f)->OnComplete([&] { ++doneA; });
    Tweens::Scale(b, 3.0f, 1.0f)->OnComplete([&] { ++doneB; });
    player->Step();
    // Killing with completion jumps to the end value and runs OnComplete inside the call, with no
    // frame in between. The result counts the tweens killed, and b's tween is left alone.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_FLOAT_EQ(a->GetLocalScale().x, 3.0f);
    EXPECT_EQ(doneA, 1);
    float bNow = b->GetLocalScale().x;
    EXPECT_EQ(Tweens::Kill(b, false), 1);
    // 1.2 s is longer than the tween's full second, so a tween that had survived the kill would
    // have moved b and raised doneB.
    player->Run(12);
    EXPECT_EQ(doneB, 0);
    EXPECT_FLOAT_EQ(b->GetLocalScale().x, bNow);
    EXPECT_EQ(Tweens::Kill(b, false), 0);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTween) {
    engine::GameObject* go = engine::GameObject::Create("Gone");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    bool done = false;
    // The handle is kept so that the tween's state can still be asked after its target has gone.
    auto tw = Tweens::Fade(group, 0.0f, 1.0f);
    tw->OnComplete([&] { done = true; });
    player->Step();
    engine::Object::Destroy(go);
    // Outlasts the 1 s fade, so a missing callback means the tween ended early, not that it is
    // still on its way.
    player->Run(15);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tw->IsActive());
}

TEST_F(TweenTest, SequenceChainsTweensAndCallbacks) {
    float x = 0, y = 0;
    std::vector<std::string> journal;
    auto seq = Tweens::NewSequence();
    auto first = Tweens::To([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 0.2f);
    seq->Append(first)
        .AppendCallback([&] { journal.push_back("mid"); })
        .Append(Tweens::To([&] { return y; }, [&](const float& v) { y = v; }, 2.0f, 0.2f));
    seq->OnComplete([&] { journal.push_back("end"); });
    // Exactly the length of the first tween. y still being 0 shows that an appended tween waits
    // for its turn and does not run by itself from the moment it was made.
    player->Run(2);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // Reaches 0.5 s, past the 0.4 s total. The journal then proves both the order and that each
    // callback ran once.
    player->Run(3);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"mid", "end"}));
}

TEST_F(TweenTest, FromSetsTheStartAtOnce) {
    engine::GameObject* go = engine::GameObject::Create("G");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    Tweens::Fade(group, 1.0f, 0.5f)->SetEase(Ease::Linear);
    auto tw = Tweens::Fade(group, 1.0f, 0.5f);
    tw->From(0.0f).SetEase(Ease::Linear);
    // No frame has run, so the 0 comes from the From call itself, in place of the 0.5 set above.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    // Two tweens share this target, and one Kill by target must remove both.
    Tweens::Kill(group);
    EXPECT_EQ(Tweens::TweensOf(group), 0);
}

} // namespace
} // namespace platform::tween
