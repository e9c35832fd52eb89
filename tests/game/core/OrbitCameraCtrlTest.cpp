// The orbit rig: yaw, pitch and zoom within their limits, the intro move that sets WaitStart,
// the glide, and the pose it reports to the camera package.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "game/core/CameraAxisProvider.h"
#include "game/core/MatchSeams.h"
#include "game/core/OrbitCameraCtrl.h"
#include "platform/camerarig/CameraBrain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Proj_ylm;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

/// The match state changes the rig asks for, and the saved camera speeds.
struct RigLinks final : IMatchController, IMatchData {
    // Keeps every request in order, repeats included, so comparing it with a one-entry list also
    // proves that nothing was asked for twice.
    std::vector<RazudGameState> states;
    int horSpeed = 0;
    int verSpeed = 0;
    void ChangeGameState(RazudGameState state) override { states.push_back(state); }
    int GetHorCameraSpeed() const override { return horSpeed; }
    void SetHorCameraSpeed(int value) override { horSpeed = value; }
    int GetVerCameraSpeed() const override { return verSpeed; }
    void SetVerCameraSpeed(int value) override { verSpeed = value; }
};

// Holds the rig on a hand-built hierarchy. With pitch limits of -10 to 30 and pivot heights of 0
// to 4, each degree is worth 0.1 of height, which gives the expected heights in the tests.
class OrbitCameraCtrlTest : public ::testing::Test {
protected:
    // Declared first, so it outlives the other members. A quarter second is exact in binary, so
    // eight frames make 2 s without rounding, which the intro test relies on.
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.25f}};
    RigLinks links;
    const std::vector<RazudGameState>& states = links.states;
    OrbitCameraCtrl* rig = nullptr;

    void SetUp() override {
        // One object answers both seams by raw pointer, so TearDown resets them before links goes
        // away with the fixture.
        MatchSeams::SetController(&links);
        MatchSeams::SetData(&links);
        GameObject* root = GameObject::Create("PlayerCamera");
        Transform* parent = root->GetTransform();
        // Each child becomes the parent of the next, giving a single chain down to CameraAgent. It
        // stands before the rig is added, because tests read the rig's part pointers before any
        // frame has run.
        for (const char* name : {"UpAndDown", "ZoomContainer", "CameraContainer", "CameraAgent"}) {
            GameObject* child = GameObject::Create(name);
            child->GetTransform()->SetParent(parent, false);
            parent = child->GetTransform();
        }
        rig = root->AddComponent<OrbitCameraCtrl>();
        rig->RotateSpeed(100);
        rig->UpAndDownSpeed(8);
        rig->DownPos({0, 0, 0});
        rig->UpPos({0, 4, 0});
        rig->UpAndDownLimit({-10, 30});
    }
    void TearDown() override { MatchSeams::Reset(); }
    float PivotY() const { return rig->m_CameraUpAndDown->GetLocalPosition().y; }
};

TEST_F(OrbitCameraCtrlTest, InitPlacesThePivotByTheShareOfTheWholePitchRange) {
    ASSERT_TRUE(rig->m_CameraAgentTrans);
    GameObject* hero = GameObject::Create("Hero");
    hero->GetTransform()->SetPosition({5, 0, 5});
    hero->GetTransform()->SetEulerAngles({0, 30, 0});
    rig->m_DefaultCameraRot = 0.0f;
    rig->Init(hero->GetTransform());
    EXPECT_NEAR(rig->m_CameraUpAndDown->GetLocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(PivotY(), 1.0f, 1e-4f);  // (0 - (-10)) / (30 - (-10)) of the way up
    // The root takes the hero's 30 plus 90; the zoom container's 270 brings the sum to 390, which
    // is the hero's own heading of 30 again.
    EXPECT_NEAR(rig->GetTransform()->GetEulerAngles().y, 120.0f, 1e-3f);
    EXPECT_TRUE(Vector3::Approximately(rig->GetTransform()->GetPosition(), {5, 0, 5}));
    EXPECT_TRUE(Vector3::Approximately(rig->m_CameraZoomContainer->GetLocalEulerAngles(), {40, 270, 0}, 1e-3f));
    EXPECT_EQ(rig->m_FollowTarget.Get(), hero->GetTransform());
}

TEST_F(OrbitCameraCtrlTest, PitchReachesItsEndPositionExactlyAtTheLimit) {
    struct Case {
        float angle;
        float expectedY;
    };
    // An angle of 25 gives (25 + 10) / 40 × 4 = 3.5; -30 and 60 lie outside the limits and end at
    // the limits' own heights. Init gets no target here and must still place the pivot.
    for (Case c : {Case{-10, 0}, Case{30, 4}, Case{25, 3.5f}, Case{10, 2}, Case{-30, 0}, Case{60, 4}}) {
        rig->m_DefaultCameraRot = c.angle;
        rig->Init(nullptr);
        EXPECT_NEAR(PivotY(), c.expectedY, 1e-4f) << c.angle;
    }
}

TEST_F(OrbitCameraCtrlTest, DragsTurnThePitchWithinItsLimitsAndReadNegativeAngles) {
    player.Step();  // frame time 0.25 s
    rig->m_CameraUpAndDown->SetLocalEulerAngles({0, 0, -10});
    ASSERT_NEAR(rig->m_CameraUpAndDown->GetLocalEulerAngles().z, 350.0f, 1e-3f);
    // Taken as 350, the pitch would be clamped to 30 and the pivot raised to 4, although the drag
    // amount is zero.
    rig->SetCameraUpAndDown(0, 0.0f);  // read as -10, not 350
    EXPECT_NEAR(PivotY(), 0.0f, 1e-4f);
    rig->SetCameraUpAndDown(0, 10.0f);  // up by 10 × 0.25 × 8 = 20 degrees
    EXPECT_NEAR(rig->m_CameraUpAndDown->GetLocalEulerAngles().z, 10.0f, 1e-3f);
    // 50 × 0.25 × 8 asks for 100 degrees on top of the present 10, so the pitch stops at 30.
    rig->SetCameraUpAndDown(0, 50.0f);  // beyond the upper limit
    EXPECT_NEAR(rig->m_CameraUpAndDown->GetLocalEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(PivotY(), 4.0f, 1e-4f);
    rig->SetCameraUpAndDown(1, 5.0f);  // dir 1 lowers
    EXPECT_NEAR(rig->m_CameraUpAndDown->GetLocalEulerAngles().z, 20.0f, 1e-3f);
}

TEST_F(OrbitCameraCtrlTest, ZoomStaysOnTheAxisWithinItsLimits) {
    player.Step();
    rig->m_CameraContainer->SetLocalPosition({1, 2, -10});
    // Passing true moves the camera back along negative z. One call is worth 2.5 here, as the
    // later move from -14 to -11.5 shows, so five calls from -10 would reach -22.5 without the
    // limit at -14. The sideways 1 and 2 are dropped to zero.
    for (int i = 0; i < 5; ++i) rig->SetCameraZoom(true);
    EXPECT_TRUE(Vector3::Approximately(rig->m_CameraContainer->GetLocalPosition(), {0, 0, -14}));
    rig->SetCameraZoom(false);
    EXPECT_TRUE(Vector3::Approximately(rig->m_CameraContainer->GetLocalPosition(), {0, 0, -11.5f}));
}

TEST_F(OrbitCameraCtrlTest, TheIntroMoveSetsWaitStartOnceAfterItsDuration) {
    rig->DoTracking();
    EXPECT_TRUE(Vector3::Approximately(rig->m_CameraContainer->GetLocalPosition(), rig->m_TackingOff));
    // The rig's late update is called by hand after each step; eight rounds of 0.25 s land exactly
    // on the end of the move.
    for (int frame = 1; frame <= 8; ++frame) {
        player.Step();
        rig->OnLateUpdate();
    }
    EXPECT_TRUE(states.empty());  // exactly 2 s: not yet past the duration
    EXPECT_TRUE(Vector3::Approximately(rig->m_CameraContainer->GetLocalPosition(), rig->m_DefaultOff));
    // The first extra frame passes the duration and asks for WaitStart; the second shows that the
    // request is not repeated.
    player.Step();
    rig->OnLateUpdate();
    player.Step();
    rig->OnLateUpdate();
    EXPECT_EQ(states, std::vector<RazudGameState>{RazudGameState::WaitStart});
}

TEST_F(OrbitCameraCtrlTest, TheGlideSlowsByTheDragDistanceAndFrameTime) {
    struct Case {
        float endDistance;
        float frameSeconds;
        float expectedFall;
    };
    // A longer drag slows less: in 1/60 s, 99 loses 5 where 50 loses 8.33. The fall per frame is
    // also bounded: 0.1 s is six times 1/60 s, yet 50 loses 15 and not 50. A distance of 0 leaves
    // the speed alone.
    for (Case c : {Case{50, 1.0f / 60.0f, 25.0f / 3.0f}, Case{50, 0.1f, 15.0f}, Case{99, 1.0f / 60.0f, 5.0f}, Case{0, 0.1f, 0.0f}}) {
        rig->OnDragEndDistance = c.endDistance;
        rig->m_RotateSpeed = 100.0f;
        player.Step(c.frameSeconds);
        rig->OnLateUpdate();
        EXPECT_NEAR(rig->m_RotateSpeed, 100.0f - c.expectedFall, 1e-3f) << c.endDistance << " " << c.frameSeconds;
    }
    // While a drag is held the speed must not fall, even with a distance that slowed it above.
    rig->IsOnDrag = true;
    rig->OnDragEndDistance = 50.0f;
    rig->m_RotateSpeed = 100.0f;
    player.Step();
    rig->OnLateUpdate();
    EXPECT_FLOAT_EQ(rig->m_RotateSpeed, 100.0f);
}

TEST_F(OrbitCameraCtrlTest, DragsTurnTheYawByTheSavedSpeed) {
    player.Step();  // 0.25 s
    // For yaw, direction 1 adds and 0 subtracts, the reverse of the pitch directions.
    rig->SetCameraRotate(1, 0.4f);
    EXPECT_NEAR(rig->GetTransform()->GetEulerAngles().y, 10.0f, 1e-3f);  // 100 × 0.25 × 0.4
    rig->SetCameraRotate(0, 0.4f);
    EXPECT_NEAR(rig->GetTransform()->GetEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(OrbitCameraCtrlTest, ThePackageReportsTheAgentsPose) {
    GameObject* main = GameObject::Create("Main Camera");
    // With no blend time the main camera takes the agent's pose within the single step below
    // instead of easing toward it.
    main->AddComponent<platform::camerarig::CameraBrain>()->defaultBlendTime = 0.0f;
    rig->m_CameraContainer->SetLocalPosition({0, 0, -10});
    rig->GetTransform()->SetPosition({3, 0, 0});
    player.Step();
    EXPECT_TRUE(Vector3::Approximately(main->GetTransform()->GetPosition(), rig->m_CameraAgentTrans->GetPosition()));
    EXPECT_TRUE(Vector3::Approximately(main->GetTransform()->GetPosition(), {3, 0, -10}));
}

TEST(CameraAxisProvider, AxisZeroReadsOne) {
    // This test stands outside the fixture, so it brings its own player for the object it creates.
    engine::Player player;
    auto* provider = GameObject::Create("Axes")->AddComponent<CameraAxisProvider>();
    EXPECT_FLOAT_EQ(provider->GetAxisValue(0), 1.0f);
    EXPECT_FLOAT_EQ(provider->GetAxisValue(1), 0.0f);
    EXPECT_FLOAT_EQ(provider->GetAxisValue(2), 0.0f);
}

} // namespace
