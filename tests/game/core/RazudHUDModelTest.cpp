// The role HUD and the lock ring on the shipped joystick atlas: kill icon, gold pop-up, facing,
// the ring's looks and its turn toward the ball on the fixed step.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "game/core/FootDownCircle.h"
#include "game/core/RazudHUDModel.h"
#include "tests/game/core/RoleAssetsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Proj_ylm;
using engine::GameObject;
using engine::Vector3;

// Adds a named child with a RectTransform, keeping its local placement under the parent. It
// returns the object so that callers can add a graphic or nest further children.
GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// Builds by hand the canvas tree that the HUD works on. The HUD component comes last, since it
// already acts on the group and the icon while being added, before any frame runs.
class RazudHUDModelTest : public coretest::RoleAssetsTest {
protected:
    GameObject* canvas = nullptr;
    engine::Image* icon = nullptr;
    GameObject* group = nullptr;
    GameObject* gold = nullptr;
    engine::RectTransform* goldMove = nullptr;
    engine::Text* goldNum = nullptr;
    RazudHUDModel* hud = nullptr;

    void SetUp() override {
        RoleAssetsTest::SetUp();
        canvas = GameObject::Create("RoleCanvas");
        icon = Child(canvas, "killIcon")->AddComponent<engine::Image>();
        group = Child(canvas, "Group");
        Child(group, "a");
        Child(group, "b");
        gold = Child(canvas, "GetGold");
        gold->GetTransform()->SetLocalScale(Vector3::Zero());  // hidden in the content
        GameObject* move = Child(gold, "Move");
        goldMove = move->GetComponent<engine::RectTransform>();
        goldNum = Child(move, "goldNum")->AddComponent<engine::Text>();
        hud = canvas->AddComponent<RazudHUDModel>();
    }
    // Something can be hidden by scale while it stays active, as GetGold is in SetUp, so both the
    // active flag and a full scale are checked.
    static bool Shown(GameObject* go) { return go->ActiveSelf() && go->GetTransform()->GetLocalScale().x == 1.0f; }
};

TEST_F(RazudHUDModelTest, CreationHidesTheGroupAndEnablingHidesTheIcon) {
    EXPECT_FALSE(Shown(group->GetTransform()->GetChild(0)->GetGameObject()));
    EXPECT_FALSE(Shown(group->GetTransform()->GetChild(1)->GetGameObject()));
    EXPECT_FALSE(Shown(icon->GetGameObject()));
    EXPECT_FALSE(hud->KillIconShown());
}

TEST_F(RazudHUDModelTest, KillIconShowsTheCountUpToSevenForTwoAndAHalfSeconds) {
    // A count of 9 is above the highest icon and must show number 07. The call also asks for
    // exactly one shake.
    hud->ShowKillIcon(9);
    EXPECT_EQ(shakes, (std::vector<std::pair<int, int>>{{300, 30}}));
    // The sprite arrives on a later frame, so its name can be read only after this wait.
    ASSERT_TRUE(RunUntil([&] { return icon->GetSprite() != nullptr; }));
    EXPECT_EQ(icon->GetSprite()->GetName(), "Yxjm_pic_jisha_07");
    EXPECT_TRUE(Shown(icon->GetGameObject()));
    // At 1/60 s, 2.5 s is 150 frames: 140 leaves room for the frames spent waiting on the sprite,
    // and 12 more pass the end.
    Steps(140);  // 2.33 s at 1/60 s
    EXPECT_TRUE(hud->KillIconShown());
    Steps(12);
    EXPECT_FALSE(hud->KillIconShown());
    EXPECT_FALSE(Shown(icon->GetGameObject()));
    hud->ShowKillIcon(3);
    // The icon still holds the sprite of the first kill, so the wait is for the new name and not
    // just for any sprite.
    ASSERT_TRUE(RunUntil([&] { return icon->GetSprite()->GetName() == "Yxjm_pic_jisha_03"; }));
}

TEST_F(RazudHUDModelTest, ASecondGoldPickUpRestartsThePopUp) {
    // An id other than GoldID must not open the pop-up.
    hud->ShowGoldSceneUI(2002, 5);
    EXPECT_FALSE(Shown(gold));
    hud->ShowGoldSceneUI(RazudHUDModel::GoldID, 5);
    EXPECT_TRUE(Shown(gold));
    EXPECT_EQ(goldNum->GetText(), "+5");
    Steps(30);
    EXPECT_GT(goldMove->GetAnchoredPosition().y, 0.0f);  // half-way in time, on the default ease
    EXPECT_LT(goldMove->GetAnchoredPosition().y, 15.0f);
    // The second pick-up arrives 0.5 s into the first and must put the text and the position back
    // to their start.
    hud->ShowGoldSceneUI(RazudHUDModel::GoldID, 8);
    EXPECT_EQ(goldNum->GetText(), "+8");
    EXPECT_FLOAT_EQ(goldMove->GetAnchoredPosition().y, 0.0f);
    // Had the first pop-up's one-second run kept going, it would have hidden the gold by now.
    Steps(45);  // 1.25 s after the first pick-up, 0.75 s after the second
    EXPECT_TRUE(Shown(gold));
    // This makes 65 steps, about 1.08 s after the second pick-up, so the pop-up has closed and its
    // mover rests at the full 15.
    Steps(20);
    EXPECT_FALSE(Shown(gold));
    EXPECT_NEAR(goldMove->GetAnchoredPosition().y, 15.0f, 1e-3f);
}

TEST_F(RazudHUDModelTest, TheCanvasTurnsTowardTheCamera) {
    GameObject* view = GameObject::Create("Main Camera");
    // The HUD is handed no camera, so the view has to carry the main camera tag.
    view->SetTag(engine::Camera::MainCameraTag);
    view->AddComponent<engine::Camera>();
    view->GetTransform()->SetPosition({0, 0, -10});
    canvas->GetTransform()->SetEulerAngles({0, 90, 0});
    Steps(30);
    // The canvas stays at the origin, so its forward ends up pointing away from the camera, along
    // the line from the camera to the canvas.
    EXPECT_TRUE(Vector3::Approximately(canvas->GetTransform()->Forward(), {0, 0, 1}, 1e-3f));
}

TEST_F(RazudHUDModelTest, TheRingStartsUnselectedSwitchesLooksAndPointsAtTheBall) {
    GameObject* ball = GameObject::Create("Ball");
    // The ball lies at a yaw of 45 from the hero at the origin. Its height of 3 must not tilt the
    // ring, and the hero's own yaw of 30 must not add to the result.
    ball->GetTransform()->SetPosition({10, 3, 10});
    this->ball = engine::Ref<GameObject>(ball);
    GameObject* hero = GameObject::Create("Hero");
    hero->GetTransform()->SetEulerAngles({0, 30, 0});
    {
        // The inner scope lets the ring be destroyed before the test ends, so that what follows
        // its destruction can be checked.
        FootDownCircle ring;
        ring.Show(hero->GetTransform());
        ASSERT_NE(ring.Circle(), nullptr);
        EXPECT_FALSE(ring.Locked());
        // A handle of -1 means that no update is registered, as the check after StopRot shows.
        EXPECT_NE(ring.UpdateHandle(), -1);
        EXPECT_EQ(ring.Arrow()->GetSortingOrder(), 2);
        EXPECT_TRUE(Vector3::Approximately(ring.Ring()->GetTransform()->GetLocalEulerAngles(), {90, 0, 0}, 1e-3f));
        ASSERT_TRUE(RunUntil([&] { return ring.Ring()->GetSprite() != nullptr; }));
        EXPECT_EQ(ring.Ring()->GetSprite()->GetName(), "Yxjm_pic_weixuanzhong");
        GameFramework::MsgDispatcher::SendMessage("PlayerBelocked");
        // The steps give the new sprites time to arrive and let the ring go on turning.
        Steps(3);
        EXPECT_TRUE(ring.Locked());
        EXPECT_EQ(ring.Arrow()->GetSprite()->GetName(), "Yxjm_pic_xuanzhong_02");
        GameFramework::MsgDispatcher::SendMessage("NotPlayerBelocked");
        Steps(3);
        EXPECT_EQ(ring.Ring()->GetSprite()->GetName(), "Yxjm_pic_weixuanzhong");
        // Fixed steps turned the ring toward the ball across the ground (yaw 45 in the world).
        EXPECT_NEAR(ring.Circle()->GetTransform()->GetEulerAngles().y, 45.0f, 1e-2f);
        EXPECT_NEAR(ring.Circle()->GetTransform()->GetEulerAngles().x, 0.0f, 1e-2f);
        // This reference turns false once the circle is destroyed, which the test sees one step
        // after StopRot.
        engine::Ref<GameObject> circle(ring.Circle());
        ring.StopRot();
        Step();
        EXPECT_FALSE(circle);
        EXPECT_EQ(ring.UpdateHandle(), -1);
        // Shown again so that the ring is still live, listening and turning when the scope ends.
        ring.Show(hero->GetTransform());
    }  // a ring that goes away stops listening and turning, though the hub drops its handle a step later
    // Nothing is expected here beyond a quiet run: a listener or update left behind would reach a
    // ring that no longer exists.
    GameFramework::MsgDispatcher::SendMessage("PlayerBelocked");
    Steps(3);
}

} // namespace
