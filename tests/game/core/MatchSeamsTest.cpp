// The seams of the match: each answers with its defaults while nothing is installed, an
// installed one takes its calls, and a reset brings the defaults back.
#include "game/core/MatchSeams.h"

#include "game/data/config/WeaponConfig.h"
#include "tests/game/core/MatchTestSupport.h"

namespace matchtest {
namespace {

// Checks the seam objects that MatchSeams hands out for the controller, the data, the device, the
// preloads and the cameras. With nothing installed, the controller, data and device seams swallow
// calls and give neutral answers, while the preload and camera defaults report to the real
// controller so that a match can still proceed. A fake derives from a seam's interface, overrides
// the calls it cares about and is installed by address until Reset. The state, the journal and the
// log show whether the real game was reached.
class MatchSeamsTest : public MatchTest {
protected:
    // The order matters: a reset made before the base set-up would be undone by it.
    void SetUp() override {
        MatchTest::SetUp();
        MatchSeams::Reset();  // the fixture installs the game's services
    }
};

TEST_F(MatchSeamsTest, AnInstalledSeamTakesItsCallsUntilReset) {
    struct Sounds final : IMatchDevice {
        std::vector<int> played;
        void PlaySound(int soundId) override { played.push_back(soundId); }
    } sounds;
    // Overrides two calls only; the interface has bodies for the rest, which is what the question
    // for the ball below relies on.
    struct Over final : IMatchController {
        std::vector<RazudGameState> changed;
        RazudGameState GameState() const override { return RazudGameState::Win; }
        void ChangeGameState(RazudGameState state) override { changed.push_back(state); }
    } over;
    // Only the address is passed, so the fakes must live until the reset.
    MatchSeams::SetDevice(&sounds);
    MatchSeams::SetController(&over);

    LogLines log;
    MatchSeams::GetDevice().PlaySound(99999);
    MatchSeams::GetController().ChangeGameState(RazudGameState::WaitStart);
    EXPECT_EQ(sounds.played, std::vector<int>{99999});
    EXPECT_FALSE(log.Has("99999")) << "the sound layer is not reached";
    EXPECT_EQ(over.changed, std::vector<RazudGameState>{RazudGameState::WaitStart});
    EXPECT_EQ(State(), RazudGameState::None) << "the controller is not reached";
    EXPECT_EQ(MatchSeams::GetController().GameState(), RazudGameState::Win);
    // Calls the fake leaves alone keep the seam's defaults.
    EXPECT_EQ(MatchSeams::GetController().Ball(), nullptr);

    MatchSeams::Reset();
    EXPECT_EQ(MatchSeams::GetController().GameState(), RazudGameState::None);
    MatchSeams::GetDevice().PlaySound(1);
    // Still the single entry from before: the sound played after the reset did not arrive at the
    // fake.
    EXPECT_EQ(sounds.played, std::vector<int>{99999});
}

TEST_F(MatchSeamsTest, WithoutTheGamesServicesThePresentationsCallsReachNothing) {
    IMatchController& controller = MatchSeams::GetController();
    controller.ChangeGameState(RazudGameState::WaitStart);
    // The default controller seam ignores a gate report, unlike the default preloads, which open
    // the gates of the real controller.
    controller.EnterGame(LoadGameData::LoadAnimator);
    EXPECT_EQ(State(), RazudGameState::None);
    EXPECT_TRUE(journal.states.empty());
    EXPECT_EQ(controller.GameState(), RazudGameState::None);
    EXPECT_EQ(controller.Ball(), nullptr);
    EXPECT_FALSE(controller.IsHero(engine::GameObject::Create("Someone")));

    // The shipped tables and a saved record are in place, yet not read.
    IMatchData& data = MatchSeams::GetData();
    // Makes sure that the row exists, so the null on the next line comes from the seam and not
    // from missing data.
    ASSERT_TRUE(ConfigMgr::I()->GetWeaponcfg(1));
    EXPECT_EQ(data.Weapon(1), nullptr);
    EXPECT_EQ(data.WeaponRowCount(), 0);
    EXPECT_EQ(data.JumpGroupText(), "");
    EXPECT_EQ(data.RoleDancesText(), "");
    const int savedHor = MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed);
    // Differs from the saved value, so a write that got through would show in the last comparison.
    data.SetHorCameraSpeed(savedHor + 7);
    data.SetVerCameraSpeed(9);
    EXPECT_EQ(data.GetHorCameraSpeed(), 0);
    EXPECT_EQ(data.GetVerCameraSpeed(), 0);
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::HorCameraSpeed), savedHor);

    LogLines log;
    MatchSeams::GetDevice().PlaySound(99999);
    MatchSeams::GetDevice().PhoneShake(300, 30);
    EXPECT_FALSE(log.Has("99999"));
}

TEST_F(MatchSeamsTest, WithoutThePreloadServicesEachGateIsDoneAtOnce) {
    LogLines log;
    // The default reports its gate straight away, so the first request opens one gate and the
    // second takes the controller to Init without a frame.
    MatchSeams::GetPreloads().LoadAnimator();
    EXPECT_TRUE(log.Has("RazudGame LoadGameData :  LoadAnimator:True  LoadTemplate:False"));
    EXPECT_EQ(State(), RazudGameState::None);
    MatchSeams::GetPreloads().LoadRoleTemplate();
    EXPECT_TRUE(log.Has("RazudGame LoadGameData :  LoadAnimator:True  LoadTemplate:True"));
    EXPECT_EQ(State(), RazudGameState::Init);
}

TEST_F(MatchSeamsTest, WithoutTheCameraManagerTheSwitchToTheHeroEndsAtOnce) {
    IMatchCameras& cameras = MatchSeams::GetCameras();
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    cameras.CameraInitialize();
    cameras.TrackHeroHead(hero);
    EXPECT_FLOAT_EQ(cameras.OrbitYaw(), 90.0f) << "the joystick reads straight ahead";
    EXPECT_FLOAT_EQ(cameras.MainCameraFarClip(), 1000.0f) << "the skybox keeps its size";
    // Neither the initialising nor the tracking nor the reads may change the state; only the
    // switch to the hero does.
    EXPECT_TRUE(journal.states.empty());
    // With no intro to wait for, the default itself moves the match on to WaitStart; otherwise the
    // set-up would stay at this point.
    cameras.ChangeCameraToPlayer(hero->GetTransform());
    EXPECT_EQ(State(), RazudGameState::WaitStart);
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1);
    cameras.ChangeCameraToMenu();
    EXPECT_EQ(State(), RazudGameState::WaitStart);
}

} // namespace
} // namespace matchtest
