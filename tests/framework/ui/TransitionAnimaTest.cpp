/*
 * Checks the black cover that hides and reveals the screen, stepping frames through the test
 * player. Show starts opaque and fades out, then releases input; Hide ends opaque and keeps input
 * blocked. Both report completion through a callback.
 */
#include "framework/ui/TransitionAnima.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace GameFramework {
namespace {

class TransitionAnimaTest : public frameworktest::FrameworkTest {};

TEST_F(TransitionAnimaTest, ShowFromNewFadesOutInHalfASecondOfUnscaledTime) {
    TransitionAnima* cover = TransitionAnima::I();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetGameObject()->GetName(), "TransitionAnimaView");
    EXPECT_EQ(cover->GetComponent<engine::Canvas>()->GetSortingOrder(), 9999);
    EXPECT_EQ(TransitionAnima::curType, TransitionAnimaType::None);
    bool shown = false;
    // With game time stopped, a fade that ran on scaled time would never finish.
    engine::Time::SetTimeScale(0.0f);
    cover->Show([&] { shown = true; });
    EXPECT_FLOAT_EQ(cover->CoverImage()->GetColor().a, 1.0f) << "jumps to opaque black";
    EXPECT_TRUE(cover->CoverRaycaster()->IsEnabled()) << "input blocked";
    // Twenty frames must fall short of the fade's end and thirty-five must pass it, so the
    // duration is bracketed rather than matched to one frame.
    player->Run(20);
    EXPECT_FALSE(shown);
    player->Run(15);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(shown) << "runs on unscaled time";
    EXPECT_FLOAT_EQ(cover->CoverImage()->GetColor().a, 0.0f);
    EXPECT_FALSE(cover->CoverRaycaster()->IsEnabled());
    EXPECT_FALSE(cover->CoverImage()->IsEnabled());
}

TEST_F(TransitionAnimaTest, HideTwiceCallsTheSecondAtOnceAndStaysBlack) {
    TransitionAnima* cover = TransitionAnima::I();
    int hidden = 0;
    cover->Hide([&] { ++hidden; });
    player->Run(40);
    EXPECT_EQ(hidden, 1);
    // No frame runs before the next check, so the callback has to run inside this call.
    cover->Hide([&] { ++hidden; });
    EXPECT_EQ(hidden, 2) << "already hidden";
    EXPECT_FLOAT_EQ(cover->CoverImage()->GetColor().a, 1.0f);
    EXPECT_TRUE(cover->CoverRaycaster()->IsEnabled()) << "a hidden cover keeps blocking input";
}

} // namespace
} // namespace GameFramework
