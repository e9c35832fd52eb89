// The game's services on the seams of the match: the role presentation's calls reach the real
// controller, tables, saved data and sounds; the camera calls of the match answer as the rig's
// intro would while no camera content is in place, and reach the rig once it is.
#include "game/start/MatchServices.h"

#include "engine/render/Camera.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/CameraRigLoader.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/data/config/WeaponConfig.h"
#include "tests/game/core/MatchTestSupport.h"

namespace matchtest {
namespace {

// Tests use the bare fixture to see the services answer without camera content, or call
// InstallCameraServices to run the same seams against a real rig.
class MatchServicesTest : public MatchTest {
protected:
    void TearDown() override {
        // The loader's state is static and would otherwise carry over into the next test, so it is
        // dropped before the base fixture goes down.
        CameraRigLoader::Reset();
        MatchTest::TearDown();
    }
    /// The boot's camera services over the shipped camera rig, as the start component installs
    /// them; the role template and animator preloads keep reporting done at once.
    void InstallCameraServices() {
        // The prefab text has to be on the shelf before the camera manager initialises, since the
        // rig is built from what this path returns.
        shelf.replaced[CameraRigLoader::TemplatePath] = ReadText(kAssets / "bundles/prefabs/camera/camerarig.prefab/CameraRig.prefab.json");
        MatchServices::Install();
        // Follows Install so that this setting has the last word on the preloads.
        MatchSeams::SetPreloads(nullptr);
        ASSERT_NE(CameraCtrl::I(), nullptr) << "a fresh run has its camera manager";
        CameraCtrl::I()->OnInit();
    }
};

TEST_F(MatchServicesTest, ThePresentationsCallsReachTheMatchTheDataAndTheSounds) {
    MatchServices::Install();
    IMatchController& controller = MatchSeams::GetController();
    IMatchData& data = MatchSeams::GetData();

    controller.ChangeGameState(RazudGameState::WaitStart);
    EXPECT_EQ(State(), RazudGameState::WaitStart);
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1) << "changed through the controller, so broadcast";
    EXPECT_EQ(controller.GameState(), RazudGameState::WaitStart);

    const nlohmann::json shipped = ShippedRow("WeaponConfig", 1);
    ASSERT_TRUE(shipped.is_object());
    std::shared_ptr<WeaponConfig> row = data.Weapon(1);
    ASSERT_TRUE(row);
    // Compares shared pointers, so an equal copy of the row would fail; the fields below are then
    // checked against the shipped JSON.
    EXPECT_EQ(row, ConfigMgr::I()->GetWeaponcfg(1)) << "the configuration's own row";
    EXPECT_EQ(row->id, 1);
    EXPECT_EQ(row->mod, shipped.at("mod"));
    EXPECT_EQ(row->Shield, shipped.at("Shield"));
    EXPECT_EQ(row->attack, shipped.at("attack"));
    EXPECT_EQ(row->hand, shipped.at("hand"));
    // An id without a row gives an empty pointer.
    EXPECT_FALSE(data.Weapon(9999));
    EXPECT_EQ(data.WeaponRowCount(), static_cast<int>(ShippedTable("WeaponConfig").at("Datas").size()));
    const nlohmann::json settings = ShippedTable("SettingConfig");
    EXPECT_EQ(data.JumpGroupText(), settings.at("jumpGroup"));
    EXPECT_EQ(data.RoleDancesText(), settings.at("roleDances"));

    // Two different values, so that swapped axes would show; each is read from the saved data and
    // again through the seam.
    data.SetHorCameraSpeed(7);
    data.SetVerCameraSpeed(9);
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed), 7);
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::VerCameraSpeed), 9);
    EXPECT_EQ(data.GetHorCameraSpeed(), 7);
    EXPECT_EQ(data.GetVerCameraSpeed(), 9);

    // The game's sounds by id: an id without a row is reported by the sound layer.
    LogLines log;
    // The log capture must already exist here, because the reported missing id is the only proof
    // that the call reached the sound layer.
    MatchSeams::GetDevice().PlaySound(99999);
    EXPECT_TRUE(log.Has("这个音乐配置没有找到：99999"));

    // No map and no line-up yet.
    EXPECT_EQ(controller.Ball(), nullptr);
    EXPECT_FALSE(controller.IsHero(engine::GameObject::Create("Someone")));
    EXPECT_FALSE(controller.IsHero(nullptr));
}

TEST_F(MatchServicesTest, CameraCallsWithoutTheCameraContentAnswerAsTheIntroWould) {
    MatchServices::Install();
    IMatchCameras& cameras = MatchSeams::GetCameras();
    ASSERT_NE(dynamic_cast<MatchCameras*>(&cameras), nullptr);
    EXPECT_FLOAT_EQ(cameras.OrbitYaw(), 90.0f) << "the joystick reads straight ahead";
    EXPECT_FLOAT_EQ(cameras.MainCameraFarClip(), 1000.0f) << "the skybox keeps its size";
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    // The state changes inside this call, with no frame run in between, so a match without a rig
    // cannot hang waiting for an intro.
    cameras.ChangeCameraToPlayer(hero->GetTransform());
    EXPECT_EQ(State(), RazudGameState::WaitStart) << "no rig to play the intro: the match is ready at once";
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1);
    cameras.ChangeCameraToMenu();
    EXPECT_EQ(State(), RazudGameState::WaitStart);
}

TEST_F(MatchServicesTest, TheMatchCameraCallsReachThePlacedRig) {
    InstallCameraServices();
    IMatchCameras& rig = MatchSeams::GetCameras();
    rig.CameraInitialize();
    // The rig arrives over several frames, so the test waits for both virtual cameras; the manager
    // is looked up anew on each check.
    ASSERT_TRUE(RunUntil([] { return CameraCtrl::I() && CameraCtrl::I()->VirtualCameras().size() == 2; }));
    CameraCtrl* cameras = CameraCtrl::I();
    ASSERT_NE(cameras->GetOrbitCameraCtrl(), nullptr);
    EXPECT_FLOAT_EQ(rig.MainCameraFarClip(), cameras->MainCamera()->GetFarClipPlane());
    EXPECT_NE(rig.MainCameraFarClip(), 1000.0f) << "the rig's own camera answers";

    engine::GameObject* hero = engine::GameObject::Create("Hero");
    // A hero turned by 30 degrees should give an orbit yaw of 30 + 90 = 120, in line with the 90
    // that stands for straight ahead without a rig.
    hero->GetTransform()->SetEulerAngles({0, 30, 0});
    rig.ChangeCameraToPlayer(hero->GetTransform());
    EXPECT_EQ(cameras->CurrentCameraType(), CameraType::Player);
    EXPECT_EQ(State(), RazudGameState::None) << "the intro runs first";
    EXPECT_NEAR(rig.OrbitYaw(), 120.0f, 0.01f) << "the rig stands behind the hero";
    // The intro has to end by itself and announce WaitStart once; a second broadcast would make
    // the count 2.
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::WaitStart; }));
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1);
    rig.ChangeCameraToMenu();
    EXPECT_EQ(cameras->CurrentCameraType(), CameraType::Menu);
}

TEST_F(MatchServicesTest, TheHeroOfAMatchIsTrackedByTheRigsHeadTracking) {
    InstallCameraServices();
    BootToHall();
    // The brawl starts only after the head tracking exists, so the hero is handed to a component
    // already in place.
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
