// A world-space label turns toward the main camera, easing at 20 per second of game time.
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "game/core/CameraCtrl.h"
#include "game/core/WorldCanvasTool.h"

#include "tests/support/OwnProcess.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Quaternion;
using engine::Vector3;

/// The camera manager is a component singleton whose end is final for a process: each case runs
/// in a process of its own.
using testsupport::InOwnProcess;

TEST(WorldCanvasTool, TurnsTowardTheMainCameraAndEasesThere) {
    InOwnProcess([] {
        engine::Player player{engine::PlayerSettings{.frameSeconds = 1.0f / 60.0f}};
        struct Case {
            const char* name;
            Vector3 camera;
            Vector3 label;
        };
        const Case cases[] = {
            {"InFront", {0, 0, 0}, {0, 0, 10}},
            {"ToTheSide", {10, 0, 10}, {0, 0, 10}},
            {"FromAbove", {0, 5, 0}, {0, 0, 10}},
        };
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::MainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        ASSERT_NE(Proj_ylm::CameraCtrl::I(), nullptr);
        for (const Case& c : cases) {
            cameraObject->GetTransform()->SetPosition(c.camera);
            engine::GameObject* label = engine::GameObject::Create("Label");
            label->GetTransform()->SetPosition(c.label);
            label->GetTransform()->SetRotation(Quaternion::AngleAxis(120.0f, Vector3::Up()));
            label->AddComponent<Proj_ylm::WorldCanvasTool>();
            const Quaternion target = Quaternion::LookRotation(c.label - c.camera, Vector3::Up());
            const float before = Quaternion::Angle(label->GetTransform()->GetRotation(), target);
            player.Step();
            const float afterOne = Quaternion::Angle(label->GetTransform()->GetRotation(), target);
            // One frame of 1/60 s at 20 per second goes a third of the way.
            EXPECT_NEAR(afterOne, before * (1.0f - 20.0f / 60.0f), 1.0f) << c.name;
            player.Run(60);
            EXPECT_LT(Quaternion::Angle(label->GetTransform()->GetRotation(), target), 0.1f) << c.name;
            const Vector3 facing = label->GetTransform()->GetRotation() * Vector3::Forward();
            const Vector3 along = (c.label - c.camera).Normalized();
            EXPECT_NEAR(Vector3::Dot(facing, along), 1.0f, 1e-4f) << c.name << ": it looks away from the camera, as a label read from it";
            engine::Object::Destroy(label);
            player.Step();
        }

        // Without a main camera it stays as it is.
        engine::Object::Destroy(cameraObject);
        player.Step();
        engine::GameObject* label = engine::GameObject::Create("Label");
        const Quaternion start = Quaternion::AngleAxis(45.0f, Vector3::Up());
        label->GetTransform()->SetRotation(start);
        label->AddComponent<Proj_ylm::WorldCanvasTool>();
        player.Run(5);
        EXPECT_LT(Quaternion::Angle(label->GetTransform()->GetRotation(), start), 1e-3f);
    });
}

} // namespace
