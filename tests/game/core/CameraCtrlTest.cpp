// The camera manager on the shipped camera rig: switching cameras, the blend-complete message,
// the pointer flags, the central zoom strip, and the late step's order (input, rig, head).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/OrbitCameraCtrl.h"
#include "tests/game/core/RoleAssetsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Proj_ylm;
using engine::GameObject;
using engine::Vector2;

// Runs the camera manager in a live player with the loaded camera rig, a hero and scripted
// touches, and checks the outcome frame by frame. SetUp places the rig first, then creates the
// manager and calls OnInit and Initialize by hand, so that it has cameras to find. The tests then
// switch cameras or set pointer flags and step the player; touches are scheduled by absolute frame
// number, so they are queued before the step that reaches that frame. Results are read from
// priorities, the zoom container, the head yaw and a count of blend messages.
class CameraCtrlTest : public coretest::RoleAssetsTest {
protected:
    CameraCtrl* cameras = nullptr;
    GameObject* hero = nullptr;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    int blendMessages = 0;

    void SetUp() override {
        RoleAssetsTest::SetUp();
        player->SetInputSource(input);
        GameObject* rig = nullptr;
        // The load may answer in a later frame, so rig is filled through the captured reference
        // while RunUntil waits. A load without info leaves it null, and the assertion then ends
        // the set-up before the test body runs.
        GameFramework::ResLoadHelper::LoadPrefab("Camera/CameraRig", [&](std::shared_ptr<GameFramework::ResourcesInfo> info) {
            rig = info ? info->Instantiate(true) : nullptr;
        });
        ASSERT_TRUE(RunUntil([&] { return rig != nullptr; }));
        hero = GameObject::Create("Hero");
        hero->GetTransform()->SetPosition({2, 0, 3});
        GameObject* head = GameObject::Create("Head");
        head->GetTransform()->SetParent(hero->GetTransform(), false);
        head->GetTransform()->SetLocalPosition({0, 1.6f, 0});
        hero->AddComponent<engine::Animator>();
        // The manager itself, as the singleton's first read makes it.
        cameras = GameObject::Create("CameraCtrl")->AddComponent<CameraCtrl>();
        cameras->OnInit();
        cameras->Initialize();
        GameFramework::MsgDispatcher::AddEventListener(
            CameraCtrl::BlendCompleteMessage, GameFramework::EventHandler::From(this, "blend", [this](const GameFramework::ObjectArray*) { ++blendMessages; }));
        Step();
    }
    // A missing camera shows as -99 and keeps its slot, so index 0 stays the menu camera and index
    // 1 the player's.
    std::vector<int> Priorities() const {
        std::vector<int> out;
        for (const auto& c : cameras->VirtualCameras()) out.push_back(c ? c->Priority() : -99);
        return out;
    }
    // Both fingers sit at y 900 and differ only in x, so the pinch gap is x1 - x0.
    void Pinch(int frame, float x0, float x1, engine::TouchPhase phase) {
        engine::InputFrame f;
        f.touches = {{0, {x0, 900}, {}, phase}, {1, {x1, 900}, {}, phase}};
        input->At(frame, f);
    }
    int Frame() const { return engine::Time::FrameCount(); }
};

TEST_F(CameraCtrlTest, TheSceneCamerasAndTheZoomStripAreFound) {
    ASSERT_EQ(cameras->VirtualCameras().size(), 2u);
    EXPECT_NE(cameras->GetOrbitCameraCtrl(), nullptr);
    EXPECT_NE(cameras->GetCameraHeadTrack(), nullptr);
    EXPECT_EQ(cameras->CurrentCameraType(), CameraType::None);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    ASSERT_NE(cameras->MainCamera(), nullptr);
    EXPECT_EQ(cameras->MainCamera()->GetGameObject()->GetName(), "Main Camera");
    engine::Rect strip = cameras->ZoomArea();
    // On a 1080 wide screen the strip runs from x 140 to 940, over the full height.
    EXPECT_FLOAT_EQ(strip.x, 1080 * 0.5f - 400);
    EXPECT_FLOAT_EQ(strip.width, 800);
    EXPECT_FLOAT_EQ(strip.height, 1920);
}

TEST_F(CameraCtrlTest, SwitchingToThePlayerBlendsAnnouncesTheEndAndTheIntroSetsWaitStart) {
    cameras->ChangeCamera(CameraType::Player, hero->GetTransform(), true);
    EXPECT_EQ(Priorities(), (std::vector<int>{-1, 10}));
    EXPECT_EQ(cameras->VirtualCameras()[1]->Follow(), hero->GetTransform());
    Step();
    EXPECT_EQ(blendMessages, 0);
    ASSERT_TRUE(RunUntil([&] { return blendMessages > 0; }, 120));  // a 1 s blend
    EXPECT_TRUE(stateChanges.empty());                                // the 2 s intro goes on
    // Extra frames after the end show that the message is sent once per switch and not repeated.
    Steps(3);
    EXPECT_EQ(blendMessages, 1);
    ASSERT_TRUE(RunUntil([&] { return !stateChanges.empty(); }, 120));
    EXPECT_EQ(stateChanges, std::vector<RazudGameState>{RazudGameState::WaitStart});
    auto* orbit = cameras->GetOrbitCameraCtrl();
    EXPECT_TRUE(engine::Vector3::Approximately(cameras->MainCamera()->GetTransform()->GetPosition(),
                                               orbit->m_CameraAgentTrans->GetPosition(), 1e-3f));
}

TEST_F(CameraCtrlTest, BackToTheMenuBeforeTheBlendEndsSendsNothing) {
    cameras->ChangeCamera(CameraType::Player, hero->GetTransform(), false);
    // Five frames leave the blend unfinished; the 150 after the switch back give a message that
    // was still due enough time to show up.
    Steps(5);
    cameras->ChangeCamera(CameraType::Menu, nullptr, false);
    EXPECT_EQ(Priorities(), (std::vector<int>{10, -1}));
    Steps(150);
    EXPECT_EQ(blendMessages, 0);
    cameras->ChangeCamera(CameraType::None, nullptr, false);
    EXPECT_EQ(Priorities(), (std::vector<int>{-1, -1}));
}

TEST_F(CameraCtrlTest, PointerFlags) {
    cameras->AddStatus(Status::Jpy);
    // IsStatus is true when at least one flag of the mask is set: Zoom is not, Jpy is.
    EXPECT_TRUE(cameras->IsStatus(Status::Jpy | Status::Zoom));
    EXPECT_FALSE(cameras->IsStatus(Status::CameraRot));
    cameras->PointerDown();
    EXPECT_EQ(cameras->Status(), Status::Jpy | Status::CameraRot);
    // The flags are removed separately: Jpy goes first, PointerUp then clears CameraRot and
    // nothing is left.
    cameras->RmvStatus(Status::Jpy);
    cameras->PointerUp();
    EXPECT_EQ(cameras->Status(), 0);
}

TEST_F(CameraCtrlTest, PinchesZoomOnlyInsideTheStripWithTheJoystickFree) {
    cameras->ChangeCamera(CameraType::Player, hero->GetTransform(), false);
    auto* container = cameras->GetOrbitCameraCtrl()->m_CameraContainer.Get();
    const int f = Frame() + 1;
    Pinch(f, 500, 600, engine::TouchPhase::Began);
    Pinch(f + 1, 450, 650, engine::TouchPhase::Moved);  // spread inside the strip: zoom in
    // The strip starts at x 140, so the finger at 100 is outside, and the gap growing from 200 to
    // 600 must not zoom.
    Pinch(f + 2, 100, 700, engine::TouchPhase::Moved);  // one finger outside
    Pinch(f + 3, 400, 700, engine::TouchPhase::Moved);
    // The gap grows from 300 to 400 with both fingers inside, so it is the joystick flag that has
    // to hold the zoom back.
    Pinch(f + 4, 350, 750, engine::TouchPhase::Moved);
    // Plays frame f, where the touches only begin; z read after it is the value before the spread.
    Step();
    float z = container->GetLocalPosition().z;
    Step();
    EXPECT_GT(container->GetLocalPosition().z, z);
    EXPECT_TRUE(cameras->IsStatus(Status::Zoom));
    z = container->GetLocalPosition().z;
    Step();
    EXPECT_FLOAT_EQ(container->GetLocalPosition().z, z);
    EXPECT_FALSE(cameras->IsStatus(Status::Zoom));
    cameras->AddStatus(Status::Jpy);
    Steps(2);  // spreads while the joystick is held
    EXPECT_FLOAT_EQ(container->GetLocalPosition().z, z);
}

TEST_F(CameraCtrlTest, HeadTrackingRunsOnlyWithTheDragAreaHeldAndNoZoom) {
    cameras->ChangeCamera(CameraType::Player, hero->GetTransform(), false);
    CameraHeadTrack* head = cameras->GetCameraHeadTrack();
    head->Initialize(hero);
    // The camera looks 30 degrees to the hero's right.
    cameras->MainCamera()->GetTransform()->SetEulerAngles({0, 30, 0});
    Steps(3);
    EXPECT_FLOAT_EQ(head->Yaw(), 0.0f);  // drag area not held
    cameras->PointerDown();
    const int f = Frame() + 1;
    Pinch(f, 500, 600, engine::TouchPhase::Began);
    Pinch(f + 1, 450, 650, engine::TouchPhase::Moved);
    Steps(2);  // the second frame zooms: no head tracking in it
    float before = head->Yaw();
    EXPECT_TRUE(cameras->IsStatus(Status::Zoom));
    // No touches are scripted for this frame, so the zoom is over while the drag area is still
    // held, and the yaw moves again.
    Step();
    EXPECT_NE(head->Yaw(), before);
}

} // namespace
