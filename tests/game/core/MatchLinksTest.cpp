// The role presentation's calls into the match, the game data and the sounds: without installed
// answers they reach the real controller, tables and saved data; installed answers take them;
// and the camera calls of the match answer as the rig's intro would while no camera content is
// in place.
#include "game/core/MatchLinks.h"

#include "engine/render/Camera.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/CameraRigLoader.h"
#include "game/core/MatchServices.h"
#include "game/core/OrbitCameraCtrl.h"
#include "tests/game/core/MatchTestSupport.h"

namespace matchtest {
namespace {

// Checks the two sets of replaceable calls between the presentation and the match. The Call
// functions of MatchLinks go to an installed answer if there is one, and otherwise to the real
// controller, tables, saved data and sounds. The camera functions of MatchHooks are tried first
// without a camera rig, where the switch to the player finishes at once, and then with the shipped
// rig, where an intro runs before the match is ready. Both sets are shared by the whole program,
// so the fixture has to clear what a test installs.
class MatchLinksTest : public MatchTest {
protected:
    // The installed answers may refer to locals of the test body, which are gone by now, so they
    // are dropped before the base fixture takes the run down.
    void TearDown() override {
        MatchLinks::Reset();
        CameraRigLoader::Reset();
        MatchTest::TearDown();
    }
    /// The boot's camera services over the shipped camera rig, as the start component installs
    /// them; the role template and animator preloads keep reporting done at once.
    void InstallCameraServices() {
        shelf.replaced[CameraRigLoader::TemplatePath] = ReadText(kAssets / "bundles/prefabs/camera/camerarig.prefab/CameraRig.prefab.json");
        MatchServices::Install();
        // Has to follow Install, which fills the hooks. Emptied again, both preloads count as done
        // without loading anything.
        MatchHooks::LoadAnimator = {};
        MatchHooks::LoadRoleTemplate = {};
        ASSERT_NE(CameraCtrl::I(), nullptr) << "a fresh run has its camera manager";
        CameraCtrl::I()->OnInit();
    }
};

TEST_F(MatchLinksTest, WithoutInstalledAnswersTheCallsReachTheMatchAndTheData) {
    MatchLinks::Reset();

    MatchLinks::CallChangeGameState(MatchStates::WaitStart);
    EXPECT_EQ(State(), RazudGameState::WaitStart);
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1) << "changed through the controller, so broadcast";
    EXPECT_EQ(MatchLinks::CallGameState(), MatchStates::WaitStart);

    // The expected values are read from the shipped table, so a change of the game's data does not
    // break the test.
    const nlohmann::json shipped = ShippedRow("WeaponConfig", 1);
    ASSERT_TRUE(shipped.is_object());
    std::optional<WeaponRow> row = MatchLinks::CallWeapon(1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->id, 1);
    EXPECT_EQ(row->mod, shipped.at("mod"));
    EXPECT_EQ(row->Shield, shipped.at("Shield"));
    EXPECT_EQ(row->attack, shipped.at("attack"));
    EXPECT_EQ(row->hand, shipped.at("hand"));
    // An id without a row gives an empty optional and not a default row.
    EXPECT_FALSE(MatchLinks::CallWeapon(9999).has_value());
    EXPECT_EQ(MatchLinks::CallWeaponRowCount(), static_cast<int>(ShippedTable("WeaponConfig").at("Datas").size()));
    const nlohmann::json settings = ShippedTable("SettingConfig");
    EXPECT_EQ(MatchLinks::CallJumpGroupText(), settings.at("jumpGroup"));
    EXPECT_EQ(MatchLinks::CallRoleDancesText(), settings.at("roleDances"));

    // Written through the links, then read both from the saved data and back through the links,
    // which covers each direction by itself.
    MatchLinks::CallSetHorCameraSpeed(7);
    MatchLinks::CallSetVerCameraSpeed(9);
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed), 7);
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::VerCameraSpeed), 9);
    EXPECT_EQ(MatchLinks::CallGetHorCameraSpeed(), 7);
    EXPECT_EQ(MatchLinks::CallGetVerCameraSpeed(), 9);

    // The game's sounds by id: an id without a row is reported by the sound layer.
    LogLines log;
    // An id known to have no row: the complaint in the log proves that the call arrived at the
    // sound layer.
    MatchLinks::CallPlaySound(99999);
    EXPECT_TRUE(log.Has("这个音乐配置没有找到：99999"));

    // No map and no line-up yet.
    EXPECT_EQ(MatchLinks::CallBall(), nullptr);
    EXPECT_FALSE(MatchLinks::CallIsHero(engine::GameObject::Create("Someone")));
    EXPECT_FALSE(MatchLinks::CallIsHero(nullptr));
}

TEST_F(MatchLinksTest, InstalledAnswersTakeTheCalls) {
    std::vector<int> played, changed;
    // The lambdas store into the locals above, so what they collect can be compared afterwards.
    MatchLinks::PlaySound = [&](int id) { played.push_back(id); };
    MatchLinks::ChangeGameState = [&](int state) { changed.push_back(state); };
    MatchLinks::GameState = [] { return MatchStates::Win; };
    LogLines log;
    MatchLinks::CallPlaySound(99999);
    MatchLinks::CallChangeGameState(MatchStates::WaitStart);
    EXPECT_EQ(played, std::vector<int>{99999});
    EXPECT_FALSE(log.Has("99999")) << "the sound layer is not reached";
    EXPECT_EQ(changed, std::vector<int>{MatchStates::WaitStart});
    // There was no boot, so None means that the forwarded change never touched the controller.
    EXPECT_EQ(State(), RazudGameState::None) << "the controller is not reached";
    EXPECT_EQ(MatchLinks::CallGameState(), MatchStates::Win);
}

TEST_F(MatchLinksTest, CameraCallsWithoutTheCameraContentAnswerAsTheIntroWould) {
    MatchServices::Install();
    // The hooks are function objects, and calling an empty one would throw; the test stops here
    // instead.
    ASSERT_TRUE(MatchHooks::OrbitYaw && MatchHooks::MainCameraFarClip && MatchHooks::ChangeCameraToPlayer);
    EXPECT_FLOAT_EQ(MatchHooks::OrbitYaw(), 90.0f) << "the joystick reads straight ahead";
    EXPECT_FLOAT_EQ(MatchHooks::MainCameraFarClip(), 1000.0f) << "the skybox keeps its size";
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    MatchHooks::ChangeCameraToPlayer(hero->GetTransform());
    EXPECT_EQ(State(), RazudGameState::WaitStart) << "no rig to play the intro: the match is ready at once";
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1);
    // The switch to the menu camera moves no state, so a match that is ready stays ready.
    MatchHooks::ChangeCameraToMenu();
    EXPECT_EQ(State(), RazudGameState::WaitStart);
}

TEST_F(MatchLinksTest, TheMatchCameraCallsReachThePlacedRig) {
    InstallCameraServices();
    MatchHooks::CameraInitialize();
    // The rig is placed over some frames, and its two virtual cameras mark it as complete.
    ASSERT_TRUE(RunUntil([] { return CameraCtrl::I() && CameraCtrl::I()->VirtualCameras().size() == 2; }));
    CameraCtrl* cameras = CameraCtrl::I();
    ASSERT_NE(cameras->GetOrbitCameraCtrl(), nullptr);
    EXPECT_FLOAT_EQ(MatchHooks::MainCameraFarClip(), cameras->MainCamera()->GetFarClipPlane());
    // 1000 is the answer given without a rig, so another value rules out that the default replied.
    EXPECT_NE(MatchHooks::MainCameraFarClip(), 1000.0f) << "the rig's own camera answers";

    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->GetTransform()->SetEulerAngles({0, 30, 0});
    MatchHooks::ChangeCameraToPlayer(hero->GetTransform());
    EXPECT_EQ(cameras->CurrentCameraType(), CameraType::Player);
    EXPECT_EQ(State(), RazudGameState::None) << "the intro runs first";
    // The hero's yaw of 30 plus 90 gives 120, in line with the 90 that is answered when there is
    // no rig.
    EXPECT_NEAR(MatchHooks::OrbitYaw(), 120.0f, 0.01f) << "the rig stands behind the hero";
    // With a rig, WaitStart comes only at the end of the intro, so frames have to run.
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::WaitStart; }));
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1);
    MatchHooks::ChangeCameraToMenu();
    EXPECT_EQ(cameras->CurrentCameraType(), CameraType::Menu);
}

TEST_F(MatchLinksTest, TheHeroOfAMatchIsTrackedByTheRigsHeadTracking) {
    // The services go in before the boot, so that the boot and the match both work with the real
    // camera manager.
    InstallCameraServices();
    BootToHall();
    // The head tracking arrives with the rig, and it has to be there before the match hands it a
    // hero.
    ASSERT_TRUE(RunUntil([] { return CameraCtrl::I() && CameraCtrl::I()->GetCameraHeadTrack(); }));
    StartBrawl();
    CHero* hero = RoleCtrl::I()->Player();
    ASSERT_NE(hero, nullptr);
    CameraHeadTrack* head = CameraCtrl::I()->GetCameraHeadTrack();
    EXPECT_EQ(head->Hero(), hero->GetGameObject());
    EXPECT_TRUE(head->Tracking());
}

} // namespace
} // namespace matchtest
