// Placing the shipped camera content before the camera manager's set-up: loaded once through
// the game's template loader, calls that wait for it, a template that does not load, and a
// shutdown while it loads.
#include "game/core/CameraRigLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/GameAssets.h"
#include "game/core/OrbitCameraCtrl.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "tests/game/core/RoleAssetsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Proj_ylm;
using engine::GameObject;

// Checks how the camera template is loaded and placed, and when the calls that wait for it run.
// Place starts the load if the rig is not there yet and queues its call; WhenPlaced joins a
// running load, and both run their call at once when the rig is already placed. The loader's state
// is static and outlives a test, so TearDown has to clear it. Some tests replace the template
// loader to hold its answer or to fail at once, and the calls vector records what ran and in what
// order.
class CameraRigLoaderTest : public coretest::RoleAssetsTest {
protected:
    std::vector<std::string> calls;
    GameAssets::Callback heldLoad;  ///< a load the test answers by hand

    // An empty loader brings the default one back, and Reset drops calls still queued. Both come
    // before the base tear-down, because a replaced loader and the noted calls can hold a pointer
    // to this fixture.
    void TearDown() override {
        GameAssets::SetLoader({});
        CameraRigLoader::Reset();
        RoleAssetsTest::TearDown();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    // Keeps the answer instead of giving it, so the load stays open until the test calls heldLoad.
    // There is one slot: a second load would overwrite the first answer.
    void HoldLoads() {
        GameAssets::SetLoader([this](const std::string& path, GameAssets::Callback done) {
            EXPECT_EQ(path, CameraRigLoader::TemplatePath);
            heldLoad = std::move(done);
        });
    }
    static int CamerasObjects() {
        int found = 0;
        for (engine::GameObject* go : engine::SceneManager::DontDestroyOnLoadScene()->GetAllGameObjects())
            if (go->GetName() == CameraRigLoader::CamerasObjectName) ++found;
        return found;
    }
};

TEST_F(CameraRigLoaderTest, TheShippedRigIsPlacedBeforeTheCallRuns) {
    bool sawCameras = false;
    CameraRigLoader::Place([&] {
        calls.push_back("placed");
        // Looked up inside the call, since the rig has to be complete by the time the call runs,
        // not some frames later.
        GameObject* vs = GameObject::Find("vs");
        ASSERT_NE(vs, nullptr);
        sawCameras = vs->GetTransform()->GetChildCount() == 2;
    });
    EXPECT_TRUE(CameraRigLoader::IsLoading());
    EXPECT_TRUE(calls.empty()) << "the template loads first";
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, std::vector<std::string>{"placed"});
    EXPECT_TRUE(sawCameras);
    EXPECT_FALSE(CameraRigLoader::IsLoading());

    // What the camera manager looks for: the cameras in order, the rig with its head tracking,
    // the brain on the main camera; all kept across scene loads.
    GameObject* vs = GameObject::Find("vs");
    EXPECT_EQ(vs->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(vs->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<platform::camerarig::VirtualCamera>(), nullptr);
    auto* orbit = vs->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<OrbitCameraCtrl>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_NE(orbit->GetComponent<CameraHeadTrack>(), nullptr);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_NE(engine::Camera::Main()->GetComponent<platform::camerarig::CameraBrain>(), nullptr);

    // Placed already: the next call runs at once and nothing is loaded again.
    CameraRigLoader::Place(Note("again"));
    EXPECT_EQ(calls, (std::vector<std::string>{"placed", "again"}));
    // A second load could answer in a later frame, so some frames pass before the objects are
    // counted.
    Steps(5);
    EXPECT_EQ(CamerasObjects(), 1);
}

TEST_F(CameraRigLoaderTest, CallsAskedDuringTheLoadWaitForItInOrder) {
    HoldLoads();
    CameraRigLoader::Place(Note("initialize"));
    CameraRigLoader::WhenPlaced(Note("switch to the hero"));
    CameraRigLoader::Place(Note("second set-up"));
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(heldLoad);
    GameAssets::SetLoader({});
    bool loaded = false;
    // Loads the real template through the default loader and hands the result to the held
    // callback, so one late answer releases all three calls.
    GameAssets::LoadTemplate(CameraRigLoader::TemplatePath, [&](GameAssets::Result result) {
        heldLoad(std::move(result));
        loaded = true;
    });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"initialize", "switch to the hero", "second set-up"}));
    EXPECT_EQ(CamerasObjects(), 1);
    CameraRigLoader::WhenPlaced(Note("later"));
    EXPECT_EQ(calls.back(), "later") << "nothing to wait for";
}

TEST_F(CameraRigLoaderTest, ATemplateThatDoesNotLoadIsLoggedAndTheCallsStillRun) {
    // Answers with null inside the Place call itself, so the noted call has run by the next line
    // without a step.
    GameAssets::SetLoader([](const std::string&, GameAssets::Callback done) { done(nullptr); });
    CameraRigLoader::Place(Note("initialize"));
    EXPECT_EQ(calls, std::vector<std::string>{"initialize"});
    EXPECT_EQ(capture->Count(engine::LogType::Error, "CameraRigLoader: the camera template Camera/CameraRig could not be loaded"), 1);
    EXPECT_EQ(GameObject::Find("vs"), nullptr);
    EXPECT_FALSE(CameraRigLoader::IsLoading());
}

TEST_F(CameraRigLoaderTest, AShutdownDuringTheLoadDropsItsCalls) {
    HoldLoads();
    CameraRigLoader::Place(Note("initialize"));
    CameraRigLoader::WhenPlaced(Note("switch"));
    // Reset forgets the queue as well as the load. Otherwise the late null answer would log the
    // error seen in the test above and run both calls.
    CameraRigLoader::Reset();
    EXPECT_FALSE(CameraRigLoader::IsLoading());
    heldLoad(nullptr);  // the old load answers late
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(capture->Count(engine::LogType::Error, "CameraRigLoader"), 0);
}

TEST_F(CameraRigLoaderTest, ALoadLeftByAPlayerThatShutDownIsForgotten) {
    HoldLoads();
    CameraRigLoader::Place(Note("old boot"));
    ASSERT_TRUE(CameraRigLoader::IsLoading());
    StartPlayer();  // the old player goes; its load never answers
    EXPECT_FALSE(CameraRigLoader::IsLoading());
    // With the old load forgotten, Place asks the loader again; the immediate null answer runs the
    // new call alone.
    GameAssets::SetLoader([](const std::string&, GameAssets::Callback done) { done(nullptr); });
    CameraRigLoader::Place(Note("new boot"));
    EXPECT_EQ(calls, std::vector<std::string>{"new boot"});
}

} // namespace
