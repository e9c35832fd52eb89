// The virtual-camera package: the brain follows the highest priority, blends over a fixed
// time with an activated event and a completion report, and subclasses overwrite the state.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/IInputAxisProvider.h"
#include "platform/camerarig/VirtualCamera.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using platform::camerarig::CameraBrain;
using platform::camerarig::CameraState;
using platform::camerarig::VirtualCamera;

/// A camera that reports a fixed pose, as rigs that compute their own pose do.
class PinnedCamera : public VirtualCamera {
public:
    Vector3 pinned{0, 50, 0};

protected:
    // Runs after the base class has filled the state, so the value written here replaces the
    // position taken from the transform or the follow target.
    void OnStateComputed(CameraState& state, float) override { state.RawPosition = pinned; }
};

// Members initialise in the order they are declared, and the tests rely on it. The player comes
// first because the objects are created on it, the brain exists before the connection asks for its
// event, and the activations list exists before a handler can push to it.
class CameraBrainTest : public ::testing::Test {
protected:
    // With 0.25 s a frame, the 1 s blend set below takes four frames.
    engine::Player player{engine::PlayerSettings{.frameSeconds = 0.25f}};
    GameObject* mainObject = GameObject::Create("Main Camera");
    CameraBrain* brain = [this] {
        mainObject->AddComponent<engine::Camera>();
        auto* b = mainObject->AddComponent<CameraBrain>();
        b->defaultBlendTime = 1.0f;
        return b;
    }();
    // The menu camera starts at priority 10 and hero at -1, so menu wins until a test changes
    // that.
    VirtualCamera* menu = MakeCamera<VirtualCamera>("menu", {0, 0, -10}, 10);
    VirtualCamera* hero = MakeCamera<VirtualCamera>("hero", {10, 0, 0}, -1);
    // Each pair holds the incoming camera first and the outgoing one second.
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> activations;
    platform::camerarig::CameraActivatedEvent::Connection connection =
        brain->CameraActivated().Connect([this](VirtualCamera* in, VirtualCamera* out) { activations.push_back({in, out}); });

    template <class T>
    T* MakeCamera(const char* name, Vector3 position, int priority) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* cam = go->AddComponent<T>();
        cam->Priority(priority);
        return cam;
    }
    // Reads the main object and not a virtual camera, so it shows what the brain has written.
    Vector3 Pose() const { return mainObject->GetTransform()->GetPosition(); }
};

TEST_F(CameraBrainTest, UsageExample) {
    player.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), menu);
    EXPECT_TRUE(Vector3::Approximately(Pose(), {0, 0, -10}));  // the first camera is a cut
    ASSERT_EQ(activations.size(), 1u);
    // No camera was live before the first one, so the outgoing side is null.
    EXPECT_EQ(activations[0].second, nullptr);
    EXPECT_EQ(CameraBrain::GetActiveBrain(0), brain);
    EXPECT_EQ(CameraBrain::GetActiveBrain(1), nullptr);
}

TEST_F(CameraBrainTest, PriorityChangeBlendsOverTheFixedTimeAndReportsCompletion) {
    player.Step();
    hero->Priority(10);
    menu->Priority(-1);
    // This step starts the blend but adds no time to it: two more frames make 0.5 s of 1 s, and
    // four complete it.
    player.Step();
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[1].first, hero);
    EXPECT_EQ(activations[1].second, menu);
    // The handle is kept because it can still be asked for completion after the brain itself has
    // stopped blending.
    auto blend = brain->ActiveBlend();
    ASSERT_TRUE(blend);
    EXPECT_FALSE(blend->IsComplete());
    player.Run(2);  // half-way: eased weight 0.5
    // Half of the way from (0, 0, -10) to (10, 0, 0) is (5, 0, -5).
    EXPECT_TRUE(Vector3::Approximately(Pose(), {5, 0, -5}, 1e-3f));
    player.Run(2);
    EXPECT_TRUE(blend->IsComplete());
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Vector3::Approximately(Pose(), {10, 0, 0}));
}

TEST_F(CameraBrainTest, FollowTargetAndStateHookSetThePose) {
    auto* target = GameObject::Create("target");
    target->GetTransform()->SetPosition({3, 0, 3});
    menu->Follow(target->GetTransform());
    menu->followOffset = {0, 2, 0};
    // A zero blend time turns each switch into a cut, so one step is enough to see the final pose.
    brain->defaultBlendTime = 0.0f;
    player.Step();
    // Target (3, 0, 3) plus offset (0, 2, 0).
    EXPECT_TRUE(Vector3::Approximately(Pose(), {3, 2, 3}));
    auto* pinned = MakeCamera<PinnedCamera>("pinned", {}, 20);
    player.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), pinned);
    EXPECT_TRUE(Vector3::Approximately(Pose(), {0, 50, 0}));
    // The target goes while the pinned camera, with priority 20, is still live, so menu loses it
    // on standby and must cope when it takes over.
    engine::Object::Destroy(target);
    player.Step();
    pinned->SetEnabled(false);
    player.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), menu);  // a lost target leaves the camera's own pose
    // This is the position menu was created with, so following the target had not overwritten its
    // own transform.
    EXPECT_TRUE(Vector3::Approximately(Pose(), {0, 0, -10}));
}

TEST_F(CameraBrainTest, ADisconnectedListenerIsNotCalled) {
    // Disconnecting before the first step means that even the initial activation must go unheard;
    // the handler count shows the entry is removed and not merely skipped.
    connection.Disconnect();
    player.Step();
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(brain->CameraActivated().HandlerCount(), 0);
}

TEST(CameraAxisProvider, IsAnInterfaceOfAxes) {
    // Compiles only while GetAxisValue is the one pure virtual function an implementer must
    // supply.
    struct Fixed : platform::camerarig::IInputAxisProvider {
        float GetAxisValue(int axis) const override { return axis == 0 ? 1.0f : 0.0f; }
    } provider;
    EXPECT_FLOAT_EQ(provider.GetAxisValue(0), 1.0f);
    EXPECT_FLOAT_EQ(provider.GetAxisValue(2), 0.0f);
}

} // namespace
