// The camera content is in place when the camera manager sets up in the hall: runs of the
// built program log no missing cameras on either back end, and a boot in this process finds
// the menu and player cameras, the orbit rig and the main camera's brain.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "tests/apps/ArenaProgram.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

namespace Arena {
namespace {

// Checks the camera rig from outside and from inside. The parameterised runs start the program in
// an install of its own and search its printed output, while the last test boots in the test
// process and inspects the objects below "vs". A RunCase's label ends both the install's name and
// the test's name, so labels must be unique and hold only letters, digits or underscores.
struct RunCase {
    const char* label;
    std::vector<std::string> args;
};

class ArenaCameraRigRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ArenaCameraRigRun, TheLogHasNoMissingCameras) {
    ArenaInstall install(std::string("camera-rig-") + GetParam().label, Content::Shared);
    const ArenaInstall::Outcome run = install.Run(GetParam().args);
    // This must pass before the searches below mean anything: a program that stopped early would
    // lack the camera messages too.
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("显示主UI"), std::string::npos) << "the hall was entered, so the cameras were set up";
    EXPECT_EQ(run.output.find("CameraCtrl:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("the scene has no object \"vs\""), std::string::npos);
    EXPECT_EQ(run.output.find("CameraRigLoader:"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaCameraRigRun,
                         ::testing::Values(RunCase{"Bundles", {"--frames", "300"}},
                                           RunCase{"Package", {"--frames", "300", "--use-new-res"}}),
                         [](const auto& info) { return std::string(info.param.label); });

class ArenaCameraRigBoot : public ArenaTest {};

TEST_F(ArenaCameraRigBoot, TheHallFindsTheCamerasInPlace) {
    ASSERT_TRUE(BootUntilStarted({}));
    ASSERT_TRUE(StepUntil([] { return Proj_ylm::RazudGameCtrl::I()->m_GameState == Proj_ylm::RazudGameState::Enter; }));
    // The Enter state alone does not show that the rig exists, so the object is waited for
    // separately.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("vs") != nullptr; }, 200));
    engine::GameObject* vs = engine::GameObject::Find("vs");
    // A fatal check, because the code below takes children 0 and 1 without testing for them.
    ASSERT_EQ(vs->GetTransform()->GetChildCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(vs->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<platform::camerarig::VirtualCamera>(), nullptr);
    // The order of the children matters: the orbit rig must be the second one.
    auto* orbit = vs->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<Proj_ylm::OrbitCameraCtrl>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_NE(orbit->GetComponent<Proj_ylm::CameraHeadTrack>(), nullptr);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_NE(engine::Camera::Main()->GetComponent<platform::camerarig::CameraBrain>(), nullptr);
    EXPECT_EQ(capture->Count("the scene has no object \"vs\""), 0);
    EXPECT_EQ(capture->Count("CameraRigLoader"), 0);
}

} // namespace
} // namespace Arena
