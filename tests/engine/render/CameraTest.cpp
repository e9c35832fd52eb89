// Cameras: the main camera by tag and the world, viewport and screen conversions.
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

// The screen is 1000 by 500 pixels, so a full-size camera has aspect 2, and the tests work out
// their expected points from that.
class CameraTest : public ::testing::Test {
protected:
    engine::Player player{engine::PlayerSettings{.screen = {1000, 500, 300.0f}}};
    GameObject* object = [] {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::MainCameraTag);
        return go;
    }();
    Camera* camera = object->AddComponent<Camera>();
};

// Main needs both the tag and an enabled camera: the untagged "Other" is never chosen, even when
// it is the sole camera left, yet AllCameras still counts it.
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    camera->SetEnabled(true);
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

TEST_F(CameraTest, PerspectivePointsRoundTripThroughTheScreen) {
    camera->SetFieldOfView(90.0f);
    object->GetTransform()->SetPosition({0, 0, -10});
    // The z of a screen point is the distance in front of the camera: 0 - (-10) = 10.
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Vector3::Approximately(centre, {500, 250, 10}));
    // At distance 10 with 90 degrees the view is 20 units high and 40 wide (aspect 2).
    Vector3 corner = camera->WorldToViewportPoint({20, 10, 0});
    EXPECT_TRUE(Vector3::Approximately(corner, {1, 1, 10}));
    // A quarter across and a quarter up the screen: x = (0.25 * 2 - 1) * 20 = -10 and y = (0.25 *
    // 2 - 1) * 10 = -5.
    Vector3 back = camera->ScreenToWorldPoint({250, 125, 10});
    EXPECT_TRUE(Vector3::Approximately(back, {-10, -5, 0}, 1e-3f));
}

TEST_F(CameraTest, OrthographicViewportFollowsTheRotationAndRect) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});  // right half: 500 x 500 pixels
    object->GetTransform()->SetEulerAngles({0, 90, 0});  // looking along +x
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.0f);
    // Depth runs along +x here, so x = 3 becomes z = 3. The size is half the view height, so y = 5
    // is the top edge, pixel 500. Sideways the point is centred in the right half: 500 + 250 =
    // 750.
    Vector3 p = camera->WorldToScreenPoint({3, 5, 0});
    EXPECT_TRUE(Vector3::Approximately(p, {750, 500, 3}, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(camera->ScreenToWorldPoint(p), {3, 5, 0}, 1e-3f));
}

} // namespace
