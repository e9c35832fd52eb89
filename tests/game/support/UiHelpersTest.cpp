// The helpers built on the engine UI, cameras, tweens and animator: world-to-interface positions,
// the rolling number, grey-out of texts, images and buttons, and the animator shortcuts.
#include "game/support/MVRObjectTool.h"
#include "game/support/SKTool.h"
#include "game/support/UIExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AnimatorController.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/tween/Tweens.h"

#include "tests/framework/kernel/FrameworkTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

#include <gtest/gtest.h>

namespace Proj_ylm {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks helpers that act on live scene objects, with a fixture that supplies Make, the player and
// the console capture. Positions are verified by projecting a result back through a camera and
// comparing screen points. Rolls and deferred destruction advance when the player runs frames, so
// those tests alternate between starting something, running frames and checking. Errors are
// counted in the capture, where they add up over a test.
class UiHelpersTest : public gametest::SceneObjectTest {};

// ---- World to interface ---------------------------------------------------------------------------

TEST_F(UiHelpersTest, AWorldPointLandsWhereTheWorldCameraSeesIt) {
    // Left at its default place and projection, so that it differs from the interface camera in
    // both.
    auto* world = Make("WorldCamera")->AddComponent<engine::Camera>();
    auto* ui = Make("UICamera")->AddComponent<engine::Camera>();
    ui->SetOrthographic(true);
    // Moved far to the side, so a helper that merely returned the world point would not land on
    // the right pixel.
    ui->GetTransform()->SetPosition({100, 0, -10});

    const Vector3 point(1, 2, 10);
    // The result is a world position that the interface camera shows at the same pixel where the
    // world camera sees the point.
    const Vector3 placed = MVRObjectTool::SetWorldPosByUIPos(ui, world, point);
    const Vector3 seen = world->WorldToScreenPoint(point);
    const Vector3 shown = ui->WorldToScreenPoint(placed);
    EXPECT_NEAR(shown.x, seen.x, 0.01f);
    EXPECT_NEAR(shown.y, seen.y, 0.01f);

    // Behind the world camera the screen point is mirrored.
    const Vector3 behind(1, 2, -10);
    const Vector3 mirrored = ui->WorldToScreenPoint(MVRObjectTool::SetWorldPosByUIPos(ui, world, behind));
    const Vector3 raw = world->WorldToScreenPoint(behind);
    // A negative depth confirms that the point really lies behind the camera, the case the next
    // two checks are about.
    ASSERT_LT(raw.z, 0.0f);
    // The helper flips the sign of both screen coordinates for such a point, so projecting its
    // result gives the negated raw values.
    EXPECT_NEAR(mirrored.x, -raw.x, 0.01f);
    EXPECT_NEAR(mirrored.y, -raw.y, 0.01f);

    // Without an interface camera there is nothing to convert to, and the world point comes back
    // unchanged.
    EXPECT_EQ(MVRObjectTool::SetWorldPosByUIPos(nullptr, world, point), point);

    GameObject* canvas = Make("Canvas");
    // Puts the parent at depth 5, so a local z of 0 can be told apart from a world z of 0.
    canvas->GetTransform()->SetPosition({0, 0, 5});
    GameObject* badge = Make("Badge", canvas);
    MVRObjectTool::SetUIPosByWorldPos(badge->GetTransform(), ui, world, point);
    EXPECT_EQ(badge->GetTransform()->GetLocalPosition().z, 0.0f);
    EXPECT_NEAR(badge->GetTransform()->GetPosition().x, placed.x, 1e-3f);
    // No assertion follows: the call passes by returning normally with a null transform.
    MVRObjectTool::SetUIPosByWorldPos(nullptr, ui, world, point);
}

// ---- Rolling number -------------------------------------------------------------------------------

TEST_F(UiHelpersTest, TheNumberRollsOnUnscaledTimeAndCallsBackOnce) {
    auto* text = Make("Gold")->AddComponent<engine::Text>();
    int completedFade = 0;
    // A five-second tween already running on the same text, to show what starting a roll does to
    // it.
    platform::tween::Tweens::Fade(text, 0.0f, 5.0f)->OnComplete([&] { ++completedFade; });
    // At time scale 0 a tween on scaled time would stand still, so progress below proves that the
    // roll uses unscaled time.
    engine::Time::SetTimeScale(0.0f);
    int done = 0;
    // The arguments are duration, start and amount to add: the roll goes from 10 to 10 + 5 = 15,
    // not from 10 to 5.
    MVRObjectTool::RollAnim(text, 1.0f, 10.0f, 5.0f, [&] { ++done; });
    EXPECT_EQ(completedFade, 1);  // the text's own tweens jump to their end first
    player.Run(30);
    const int halfway = std::stoi(text->GetText());
    // Midway the value is about 12.5. The range of 11 to 13 leaves room for frame timing and for
    // cutting or rounding to a whole number.
    EXPECT_GE(halfway, 11);
    EXPECT_LE(halfway, 13);
    player.Run(40);
    EXPECT_EQ(text->GetText(), "15");
    EXPECT_EQ(done, 1);
    // Runs well past the end to show that the callback does not fire again.
    player.Run(10);
    EXPECT_EQ(done, 1);
    // The time scale is global and would otherwise stay at 0 for later tests.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UiHelpersTest, ARollKeepsRunningWhenANewOneStartsAndStopsWithItsText) {
    GameObject* go = Make("Score");
    auto* text = go->AddComponent<engine::Text>();
    int first = 0, second = 0;
    MVRObjectTool::RollAnim(text, 0.5f, 0.0f, 100.0f, [&] { ++first; });
    // A few frames only, so the first roll is still under way when the second starts on the same
    // text.
    player.Run(5);
    MVRObjectTool::RollAnim(text, 0.5f, 0.0f, 100.0f, [&] { ++second; });
    player.Run(40);
    EXPECT_EQ(first, 1);  // not stopped by the second roll
    EXPECT_EQ(second, 1);
    // A roll without a callback is accepted.
    MVRObjectTool::RollAnim(text, 0.5f, 0.0f, 9.0f, nullptr);
    // The text disappears while its roll is still running.
    engine::Object::Destroy(go);
    player.Run(40);  // the update finds no text and does nothing
}

// ---- Grey-out ----------------------------------------------------------------------------------------

TEST_F(UiHelpersTest, GreyTextsUnderAButton) {
    GameObject* buttonObject = Make("Buy");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto* label = Make("Label", buttonObject)->AddComponent<engine::Text>();
    label->SetText("Buy");
    GameObject* hidden = Make("Hidden", buttonObject);
    auto* hiddenLabel = hidden->AddComponent<engine::Text>();
    hiddenLabel->SetText("x");
    hidden->SetActive(false);
    // Works on the texts below the button and wraps each active one in the grey tag.
    SKTool::SetGrayAll_Sk(button, true);
    EXPECT_EQ(label->GetText(), "<Color=#808080>Buy</Color>");
    EXPECT_EQ(hiddenLabel->GetText(), "x");  // only active texts
    SKTool::SetGrayAll_Sk(button, false);
    EXPECT_EQ(label->GetText(), "Buy");
}

TEST_F(UiHelpersTest, GreyImagesWithoutTheirMaterialAreLoggedAndLeftAlone) {
    GameObject* buttonObject = Make("Buy");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto* own = buttonObject->AddComponent<engine::Image>();
    auto* icon = Make("Icon", buttonObject)->AddComponent<engine::Image>();
    engine::Material tinted("Tint", "UI/Default");
    icon->SetMaterial(&tinted);
    SKTool::SetGray_Sk(button, true);
    // This install ships no grey material: every image is reported, the own one twice.
    EXPECT_EQ(capture->Count(engine::LogType::Error, "the grey material Materials/ImageGreyShader is missing"), 3);
    // A missing material leaves the image as it was instead of clearing it.
    EXPECT_EQ(icon->GetMaterial(), &tinted);
    // Called through the transform overload. Switching off needs no grey material, so it works in
    // this install too.
    SKTool::SetGray_Sk(buttonObject->GetTransform(), false);
    EXPECT_EQ(icon->GetMaterial(), nullptr);  // restored: no material of its own
    EXPECT_EQ(own->GetMaterial(), nullptr);

    Script::UI::Extension::UIExtensions::SetGray2(button, true);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "the grey material Materials/UIGray2 is missing"), 3);
    // The material is set again because the restore above had cleared it.
    icon->SetMaterial(&tinted);
    Script::UI::Extension::UIExtensions::SetGray2(icon, false);
    EXPECT_EQ(icon->GetMaterial(), nullptr);
    // The cast picks the image overload, and a null image is accepted without an error.
    SKTool::SetGray_SK(static_cast<engine::Image*>(nullptr), true);
}

// ---- Animator ------------------------------------------------------------------------------------------

TEST_F(UiHelpersTest, AnimatorStateAndClipLengths) {
    // The unique_ptrs own the controller and its clips; the animator is handed a plain pointer, so
    // they have to live until the last check.
    auto controller = std::make_unique<engine::AnimatorController>("ylm_role");
    auto attack = std::make_unique<engine::AnimationClip>("attack", 0.8f);
    auto dance = std::make_unique<engine::AnimationClip>("dance_01", 2.5f);
    controller->animationClips = {engine::Ref<engine::AnimationClip>(attack.get()), engine::Ref<engine::AnimationClip>(dance.get())};
    // Declares the integer parameter that SetAnim writes to.
    controller->parameters.push_back({"state", engine::AnimatorControllerParameterType::Int});
    auto* animator = Make("Role")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    SKTool::SetAnim(animator, 3);
    EXPECT_EQ(animator->GetInteger("state"), 3);
    EXPECT_FLOAT_EQ(SKTool::GetAnimTime(animator, "dance_01"), 2.5f);
    // A clip name that the controller lacks gives a length of one second, not 0 or an exception,
    // so a caller cannot tell it from a real one-second clip.
    EXPECT_FLOAT_EQ(SKTool::GetAnimTime(animator, "jump_01"), 1.0f);
}

} // namespace
} // namespace Proj_ylm
