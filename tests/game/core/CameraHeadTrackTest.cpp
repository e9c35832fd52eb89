// Head tracking: the head looks where the camera looks, within its limits, on top of the pose;
// beyond them it turns back to the front, and a smoothed yaw past the limit turns the body.
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "game/core/CameraHeadTrack.h"
#include "tests/engine/animation/AnimationTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Proj_ylm;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class CameraHeadTrackTest : public ::testing::Test {
protected:
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.1f}};
    GameObject* hero = GameObject::Create("Hero");
    GameObject* head = GameObject::Create("Head");
    GameObject* view = GameObject::Create("Main Camera");
    CameraHeadTrack* track = GameObject::Create("Rig")->AddComponent<CameraHeadTrack>();

    void SetUp() override {
        head->GetTransform()->SetParent(hero->GetTransform(), false);
        head->GetTransform()->SetLocalPosition({0, 1.5f, 0});
        hero->AddComponent<engine::Animator>();
        view->SetTag(engine::Camera::MainCameraTag);
        view->AddComponent<engine::Camera>();
        track->Initialize(hero);
    }
    /// The camera on the hero's head height, looking `degrees` to the hero's right.
    void LookAside(float degrees) {
        view->GetTransform()->SetPosition({0, 1.5f, 0});
        view->GetTransform()->SetEulerAngles({0, degrees, 0});
    }
    Vector3 HeadForward() const { return head->GetTransform()->Forward(); }
    /// Frames of the late step as the camera manager runs it (after the pose).
    void Track(int frames) {
        for (int i = 0; i < frames; ++i) {
            player.Step();
            track->OnLateUpdate();
        }
    }
};

TEST_F(CameraHeadTrackTest, InitializeFindsTheHeadAndItsHeight) {
    EXPECT_TRUE(track->Tracking());
    // The camera at the origin looking ahead: the far point of its view, within the limits.
    EXPECT_TRUE(Vector3::Approximately(track->LookTarget(), {0, 0, 100}, 1e-3f));
}

TEST_F(CameraHeadTrackTest, TheHeadTurnsTowardTheViewWithinTheLimit) {
    LookAside(40);
    Track(30);
    EXPECT_NEAR(track->Yaw(), 40.0f, 0.5f);
    EXPECT_NEAR(HeadForward().x, std::sin(40.0f * 3.14159265f / 180.0f), 1e-2f);
    EXPECT_TRUE(Vector3::Approximately(hero->GetTransform()->Forward(), {0, 0, 1}));  // the body stays
}

TEST_F(CameraHeadTrackTest, BeyondTheLimitTheHeadTurnsBackToTheFront) {
    LookAside(71);
    Vector3 target = track->LookTarget();
    EXPECT_TRUE(Vector3::Approximately(target, {0, 1.5f, 1}, 1e-3f));
    track->autoTurnback = false;
    EXPECT_GT(track->LookTarget().x, 50.0f);
}

TEST_F(CameraHeadTrackTest, ASmoothedYawPastTheLimitTurnsTheBody) {
    track->autoTurnback = false;
    LookAside(85);
    Track(3);
    EXPECT_GT(track->Yaw(), 0.0f);
    Track(30);
    EXPECT_FLOAT_EQ(track->Yaw(), 70.0f);
    EXPECT_GT(hero->GetTransform()->GetEulerAngles().y, 1.0f);  // the excess went to the body
    track->useBodyRot = false;
    hero->GetTransform()->SetRotation(Quaternion::Identity());
    Track(5);
    EXPECT_NEAR(hero->GetTransform()->GetEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(CameraHeadTrackTest, StatesTaggedIgnoreHeadTrackLookAhead) {
    animtest::TestController assets;
    auto* controller = assets.controller;
    controller->layers[0].states[0].tag = "IgnoreHeadTrack";
    hero->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    LookAside(40);
    EXPECT_TRUE(Vector3::Approximately(track->LookTarget(), {0, 1.5f, 1}, 1e-3f));
}

TEST_F(CameraHeadTrackTest, WrapAngleBringsAnglesIntoTheHalfTurn) {
    EXPECT_FLOAT_EQ(CameraHeadTrack::WrapAngle(350), -10);
    EXPECT_FLOAT_EQ(CameraHeadTrack::WrapAngle(-190), 170);
    EXPECT_FLOAT_EQ(CameraHeadTrack::WrapAngle(180), 180);
}

} // namespace
