/*
 * Tests three small UI components on a stepped player: the notch inset for tall screens, the image
 * drawn outside its masks, and the button that shrinks while pressed. Each test builds its own
 * little tree with the UI helper, steps frames so that the components run, and reads the resulting
 * offsets, material values or scale. The notch results are kept in static AppSetting fields, which
 * the fixture resets after each test.
 */
#include "framework/ui/AdaptiveBangs.h"
#include "framework/ui/ButtonScale.h"
#include "framework/ui/ReverseMark.h"

#include "engine/app/Application.h"
#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StencilMaterial.h"
#include "framework/data/AppSetting.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace GameFramework {
namespace {

class WidgetsTest : public frameworktest::FrameworkTest {
protected:
    // The settings are static and outlive the fixture, so a notch found in one test would
    // otherwise still be set in the next.
    void TearDown() override {
        AppSetting::IsPortrait = false;
        AppSetting::BangsPixel = 0;
        AppSetting::IsBangs = false;
        FrameworkTest::TearDown();
    }
    // Makes an object with a RectTransform, under the parent or as a root when parent is null. The
    // parent keeps ownership of nothing here; callers get a plain pointer to a scene object.
    engine::GameObject* UI(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
};

TEST_F(WidgetsTest, NotchInsetByScreenRatio) {
    struct Case {
        int width, height;
        bool portrait;
        float inset;
    };
    // The ratio of long to short side decides: 2160 / 1080 = 2.0 gives no inset, 2340 / 1080 =
    // 2.17 gives 85, and 1920 / 1080 = 1.78 gives none. The 2340 screen is tried both ways round,
    // to show that the inset follows the long side.
    for (const Case& c : {Case{1080, 2160, true, 0}, Case{1080, 2340, true, 85}, Case{2340, 1080, false, 85}, Case{1920, 1080, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        AppSetting::IsPortrait = c.portrait;
        engine::GameObject* panel = UI("Panel", nullptr);
        auto* rt = panel->GetComponent<engine::RectTransform>();
        // Stretched over its parent with zero offsets, so the offsets read later are the inset and
        // nothing else.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        auto* bangs = panel->AddComponent<AdaptiveBangs>();
        // Both flags are set before the step in which the component applies them. With
        // IsDoubleEnded the inset appears at both ends of the panel.
        bangs->IsNeedAdaptiveBangs = true;
        bangs->IsDoubleEnded = true;
        player->Step();
        EXPECT_FLOAT_EQ(AppSetting::BangsPixel, c.inset);
        EXPECT_EQ(AppSetting::IsBangs, c.inset != 0);
        if (c.portrait) {
            EXPECT_FLOAT_EQ(rt->GetOffsetMax().y, -c.inset);
            EXPECT_FLOAT_EQ(rt->GetOffsetMin().y, c.inset);
        } else {
            EXPECT_FLOAT_EQ(rt->GetOffsetMin().x, c.inset);
            EXPECT_FLOAT_EQ(rt->GetOffsetMax().x, -c.inset);
        }
    }
    // Two of the four cases have a notch. Panels of earlier cases are still there, so a count of 2
    // also shows that they do not log again when the resolution changes.
    EXPECT_EQ(capture->Count("刘海屏适配高度:85"), 2);
}

TEST_F(WidgetsTest, ReverseMarkPassesOutsideTheMasksAbove) {
    engine::GameObject* canvas = UI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* masked = UI("Masked", canvas);
    masked->AddComponent<engine::Image>();
    masked->AddComponent<engine::Mask>();
    engine::GameObject* hole = UI("Hole", masked);
    auto* mark = hole->AddComponent<ReverseMark>();
    engine::Material base("UI", "UI/Default");
    engine::Material* mat = mark->GetModifiedMaterial(&base);
    ASSERT_NE(mat, &base);
    // One mask lies above, so the reference is 1. With read mask 1 and NotEqual, pixels inside the
    // mask hold 1 and are rejected, and those outside pass. Keep and write mask 0 leave the
    // stencil as it was for other graphics.
    EXPECT_EQ(mark->m_StencilValue, 1);
    EXPECT_FLOAT_EQ(mat->GetFloat("_Stencil"), 1);
    EXPECT_FLOAT_EQ(mat->GetFloat("_StencilComp"), static_cast<float>(engine::CompareFunction::NotEqual));
    EXPECT_FLOAT_EQ(mat->GetFloat("_StencilOp"), static_cast<float>(engine::StencilOp::Keep));
    EXPECT_FLOAT_EQ(mat->GetFloat("_StencilReadMask"), 1);
    EXPECT_FLOAT_EQ(mat->GetFloat("_StencilWriteMask"), 0);
    EXPECT_FLOAT_EQ(mat->GetFloat("_ColorMask"), 15);

    engine::GameObject* plain = UI("Plain", canvas);
    auto* free = plain->AddComponent<ReverseMark>();
    EXPECT_EQ(free->GetModifiedMaterial(&base), &base) << "no mask above: a plain image";
    hole->AddComponent<engine::Image>();
    hole->AddComponent<engine::Mask>();
    // The stencil depth is cached from the first call, so it must be marked stale before the new
    // mask on the object itself can count.
    mark->m_ShouldRecalculateStencil = true;
    EXPECT_EQ(mark->GetModifiedMaterial(&base), &base) << "its own active mask";
    // The base material is a local and is gone before TearDown runs, so the object that was given
    // it is destroyed first.
    engine::Object::DestroyImmediate(hole);
    player->Step();
}

TEST_F(WidgetsTest, ButtonScalePressesOnlyAnInteractableButton) {
    auto input = std::make_shared<engine::ScriptedInput>();
    player->SetInputSource(input);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = UI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* go = UI("Btn", canvas);
    go->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    auto* scale = go->AddComponent<ButtonScale>();
    player->Step();
    const engine::Vector2 centre{static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
    engine::InputFrame held;
    held.touches.push_back({0, centre, {}, engine::TouchPhase::Began});
    // Input is scripted by frame number, and the current frame has already been played, so the
    // touch begins on the next one.
    const int frame = engine::Time::FrameCount() + 1;
    input->At(frame, held);
    held.touches[0].phase = engine::TouchPhase::Stationary;
    // Holds the touch for 19 more frames. Only 15 are run, so the finger is still down when the
    // scale is read.
    for (int i = 1; i < 20; ++i) input->At(frame + i, held);
    player->Run(15);
    EXPECT_TRUE(scale->isPressed);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 0.8f, 1e-4);

    // Starts over with a new component and full scale, so the pressed state of the first part
    // cannot affect the second.
    engine::Object::DestroyImmediate(scale);
    auto* again = go->AddComponent<ButtonScale>();
    go->GetTransform()->SetLocalScale(engine::Vector3::One());
    button->SetInteractable(false);
    input->Tap(engine::Time::FrameCount() + 1, centre);
    player->Run(10);
    EXPECT_FALSE(again->showPressed);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 1.0f) << "a button that is not interactable does not scale";
}

TEST_F(WidgetsTest, OnHoldPulsesOnlyWhenRepeatingAndReady) {
    // No Button, canvas or event system is needed, because OnHold is called directly.
    auto* scale = UI("Btn", nullptr)->AddComponent<ButtonScale>();
    player->Step();
    scale->OnHold();
    EXPECT_TRUE(scale->isHoldReady) << "not repeating: nothing";
    scale->IsRepeating = true;
    scale->OnHold();
    EXPECT_FALSE(scale->isHoldReady);
    // Called while the first pulse is still running and isHoldReady is false, so it must not start
    // another. After the frames below the flag is true again and the scale is back at 1.
    scale->OnHold();
    player->Run(12);
    EXPECT_TRUE(scale->isHoldReady) << "0.1 s in all";
    EXPECT_FLOAT_EQ(scale->GetTransform()->GetLocalScale().x, 1.0f) << "back to the hover scale";
}

} // namespace
} // namespace GameFramework
