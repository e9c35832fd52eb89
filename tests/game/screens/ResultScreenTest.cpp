// The result screen applies the match it is opened with: counters at once, the kill gold when it
// shows itself 1.5 s later; its exits lead to the hall, the next match or the video gold; the
// hero view's render texture goes with the screen.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/assets/Asset.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/RewardCtr.h"
#include "game/screens/results/GameOverRawImg.h"
#include "game/screens/results/KillRewTipItem.h"
#include "game/screens/results/PathTween.h"
#include "game/screens/widgets/LangText.h"

namespace matchtest {
namespace {

// The tests reach the screen in two ways. Open hands made-up match data to GameOver with no match
// behind it, so result and kill count can be chosen freely. The others start a brawl, set the hero
// to Dead and wait for the screen that the match itself raises.
class ResultScreenTest : public MatchTest {
protected:
    MVRGameDataManage* Game() { return MVRModule::GameData(); }
    int Gold() { return MVRModule::LocalData()->GetIntSaved(IntSaved::Gold); }
    /// Opens the screen as the match's end does, and waits for its template.
    GameOverUI* Open(const DeadUIData& data) {
        GameOverTipLogicCtr::I()->GameOver(data);
        // The wait asks for the screen and for its scene object, because outlets can be read once
        // the template is loaded. An ASSERT macro returns void and would not compile in a function
        // with a return value, so a timeout is recorded here and the caller may still get null.
        EXPECT_TRUE(RunUntil([] { return GameUI::Get<GameOverUI>() && static_cast<bool>(GameUI::Get<GameOverUI>()->sceneObject); }));
        return GameUI::Get<GameOverUI>();
    }
    /// Lets game time pass (0.02 s a frame).
    void Advance(float seconds) { player->Run(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // The award comes from the loaded settings, so BootToHall has to run before this is called.
    static DeadUIData Data(bool win, int kills) {
        DeadUIData d;
        d.m_IsWin = win;
        d.m_DeadCount = kills;
        d.m_GetGold = kills * ConfigMgr::I()->settingConfig->killAward;
        return d;
    }
    /// The hero-view camera the result screen expects in the scene, and a main camera.
    void AddHeroViewCamera() {
        // The last hero-view check looks for this root name on the camera's parent, so the camera
        // must stay a child of it.
        engine::GameObject* root = engine::GameObject::Create("GameOverRawImgCam");
        engine::GameObject* cam = engine::GameObject::Create("Cam01");
        cam->GetTransform()->SetParent(root->GetTransform(), false);
        cam->AddComponent<engine::Camera>();
        if (!engine::Camera::Main()) {
            engine::GameObject* main = engine::GameObject::Create("Main Camera");
            main->SetTag(engine::Camera::MainCameraTag);
            main->AddComponent<engine::Camera>();
        }
    }
};

TEST_F(ResultScreenTest, TheMatchIsAppliedAtOnceAndTheKillGoldWhenTheScreenShows) {
    BootToHall();
    const auto* setting = ConfigMgr::I()->settingConfig.get();
    struct Case {
        bool win;
        int kills;
    };
    // Wins and losses each appear with and without kills, so counters that depend on the result
    // are told apart from gold that depends on the kills.
    const Case cases[] = {{true, 3}, {false, 0}, {false, 2}, {true, 0}};
    // No interstitial: its cover would stop game time before the screen shows.
    OnlineDataConfig::I()->insertOpen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.win ? "win " : "loss ") + std::to_string(c.kills));
        // The rounds share one player and its saved data, so the starting values are read again
        // each time: after the first win the level is already one higher.
        const int level = Game()->LevelID(), wins = Game()->WinCount(), finished = Game()->FinishGameNum(), gold = Gold();
        GameOverUI* over = Open(Data(c.win, c.kills));
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(Game()->FinishGameNum(), finished + 1);
        EXPECT_EQ(Game()->LevelID(), level + (c.win ? 1 : 0));
        EXPECT_EQ(Game()->WinCount(), wins + (c.win ? 1 : 0));
        EXPECT_EQ(over->Get<engine::Text>("killNum")->GetText(), std::to_string(c.kills));
        EXPECT_EQ(over->Get<engine::Text>("getGoldNum")->GetText(), std::to_string(c.kills * setting->killAward));
        // The result plays no part in this sum: a loss uses killAwardVictory as well. With 0 kills
        // the product is 0 and the floor killAwardDefeat decides; with 2 kills it is the larger of
        // the floor and 2 * killAward * killAwardVictory.
        const int videoGold = std::max(setting->killAwardDefeat, c.kills * setting->killAward * setting->killAwardVictory);
        EXPECT_EQ(over->VideoGold(), videoGold);
        // Hidden for 1.5 s: nothing saved yet, and no button takes a press.
        EXPECT_FALSE(over->sceneObject->ActiveSelf());
        EXPECT_EQ(Gold(), gold);
        // Closing is tried while the screen is still hidden. If it went through here, the screen
        // would be gone before the kill gold is saved.
        over->ClickClose();
        EXPECT_TRUE(GameUI::IsOpen<GameOverUI>());
        // 1.6 s makes 80 frames, five more than the 75 of the hidden time. Advance adds 0.5 before
        // the cast, so a quotient such as 79.999 still gives 80 and not 79.
        Advance(1.6f);
        EXPECT_TRUE(over->IsShown());
        EXPECT_TRUE(over->sceneObject->ActiveSelf());
        EXPECT_EQ(Gold(), gold + c.kills * setting->killAward);
        // The kill gold is saved once per opening, however long the screen stays.
        Advance(2.0f);
        EXPECT_EQ(Gold(), gold + c.kills * setting->killAward);
        over->ClickClose();
        EXPECT_FALSE(GameUI::IsOpen<GameOverUI>());
        EXPECT_TRUE(GameUI::IsOpen<HallUI>());
        player->Run(2);
    }
}

TEST_F(ResultScreenTest, TheAgainButtonShowsThreeSecondsAfterOpeningAndStartsTheNextMatch) {
    BootToHall();
    StartBrawl();
    RoleCtrl::I()->Player()->ChangeState(StateId::Dead);
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<GameOverUI>() && static_cast<bool>(GameUI::Get<GameOverUI>()->sceneObject); }));
    GameOverUI* over = GameUI::Get<GameOverUI>();
    Advance(1.6f);
    ASSERT_TRUE(over->IsShown());
    // At 1.6 s the screen is up but its again button is not, so the handler is called directly to
    // prove that it checks the button's state itself.
    EXPECT_FALSE(over->Get("again_Btn")->ActiveSelf());
    over->ClickAgain();
    EXPECT_TRUE(GameUI::IsOpen<GameOverUI>()) << "a hidden again button takes no press";
    // Together with the first wait this makes 3.1 s since opening, just past the three seconds.
    Advance(1.5f);
    EXPECT_TRUE(over->Get("again_Btn")->ActiveSelf());
    over->ClickAgain();
    EXPECT_FALSE(GameUI::IsOpen<GameOverUI>());
    EXPECT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; })) << "the next match starts";
}

TEST_F(ResultScreenTest, ASuccessfulVideoPaysTheVideoGoldAndAFailedOneChangesNothing) {
    BootToHall();
    StartBrawl();
    RoleCtrl::I()->Player()->ChangeState(StateId::Dead);
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<GameOverUI>() && static_cast<bool>(GameUI::Get<GameOverUI>()->sceneObject); }));
    GameOverUI* over = GameUI::Get<GameOverUI>();
    Advance(1.6f);
    // Read after the screen has shown itself, when the kill gold is already saved. Taken earlier,
    // that payment would be mistaken for an effect of the video.
    const int gold = Gold();
    over->OnVideoResult(false);
    EXPECT_TRUE(GameUI::IsOpen<GameOverUI>());
    EXPECT_EQ(Gold(), gold);
    // Asked for before the successful result, since that call closes the screen.
    const int videoGold = over->VideoGold();
    over->OnVideoResult(true);
    EXPECT_EQ(Gold(), gold + videoGold);
    EXPECT_FALSE(GameUI::IsOpen<GameOverUI>());
    EXPECT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
}

TEST_F(ResultScreenTest, TheRemoveAdsClickIsBoundOnceHoweverOftenTheAdFreeStateIsAnnounced) {
    BootToHall();
    GameOverUI* over = Open(Data(false, 0));
    auto* btn = over->Get<engine::Button>("removeAdsBtn");
    ASSERT_NE(btn, nullptr);
    // The count is compared with its own starting value, so the test holds however many listeners
    // the screen adds when it opens.
    const int bound = btn->onClick.GetListenerCount();
    EXPECT_GE(bound, 1);
    for (int i = 0; i < 3; ++i) GameFramework::MsgDispatcher::SendMessage(GlobalEventType::BuyADS);
    EXPECT_EQ(btn->onClick.GetListenerCount(), bound);
    EXPECT_TRUE(btn->GetGameObject()->ActiveSelf());
    // Once ad-free, the button goes.
    MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    // The saved flag has to be set before the message goes out, because the screen decides about
    // the button when the message arrives.
    GameFramework::MsgDispatcher::SendMessage(GlobalEventType::BuyADS);
    EXPECT_FALSE(btn->GetGameObject()->ActiveSelf());
}

TEST_F(ResultScreenTest, TheRewardButtonGoesOnceTheRewardIsGrantedSoNothingIsSoldTwice) {
    BootToHall();
    OnlineDataConfig::I()->insertOpen = 0;
    OnlineDataConfig::I()->onLineKillReward = 1;  // the kill plan runs from the first finished match
    // Kills enough for the first row of the kill plan: its reward is due.
    if (RewardCtr::I()->KillPlan().empty()) RewardCtr::I()->OnInit();
    const auto& plan = RewardCtr::I()->KillPlan();
    ASSERT_FALSE(plan.empty());
    // The saved progress is pointed at the first row and the match below brings exactly that row's
    // Params as kills, the smallest count meant to make its reward due.
    MVRModule::LocalData()->SetIntSaved(IntSaved::CurrKillRewardID, plan.front()->jindu);
    GameOverUI* over = Open(Data(true, plan.front()->Params));
    ASSERT_NE(over, nullptr);
    Advance(1.6f);
    const RewardCtr::Row due = RewardCtr::I()->GetRrewardConfig();
    ASSERT_TRUE(due);
    ASSERT_EQ(due->type, 1);
    engine::Transform* found = over->sceneObject->GetTransform()->Find("AnimRoot/PropCommonItem/OpenRewardBtn");
    ASSERT_NE(found, nullptr);
    engine::GameObject* button = found->GetGameObject();
    // The chain's dialog grants it (here straight through the owned-skins controller).
    const ChangeSkinEnum kind = due->rewardType == 3 ? ChangeSkinEnum::BallEffects
                                : due->rewardType == 2 ? ChangeSkinEnum::Arms
                                                       : ChangeSkinEnum::Exterio;
    // rewardType picks the category: 3 is BallEffects, 2 is Arms, anything else Exterio. No frame
    // runs between this call and the check below, so the button has to be hidden within AddItem
    // itself.
    ChangeSkinCtr::I()->AddItem(kind, due->skin);
    EXPECT_FALSE(button->ActiveSelf()) << "the button of a reward already owned is hidden";
    // Even a press that reaches it opens no second sale.
    if (GameUI::IsOpen("CommonPropUI")) GameUI::CloseUI("CommonPropUI");
    player->Run(2);
    ASSERT_NE(over->TipItem(), nullptr);
    // The handler is called directly, past the hidden button, so it must find out for itself that
    // the reward is owned. A dialog left open was closed above; otherwise the final check could
    // not tell it from a new one.
    over->TipItem()->ClickOpenReward();
    player->Run(2);
    EXPECT_FALSE(GameUI::IsOpen("CommonPropUI"));
}

TEST_F(ResultScreenTest, TheHeroViewsRenderTextureIsReleasedWhenTheScreenCloses) {
    BootToHall();
    StartBrawl();
    // The camera has to be in the scene before the hero dies, because the view takes hold of it
    // when the screen opens.
    AddHeroViewCamera();
    player->Run(2);
    RoleCtrl::I()->Player()->ChangeState(StateId::Dead);
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<GameOverUI>() && static_cast<bool>(GameUI::Get<GameOverUI>()->sceneObject); }));
    GameOverUI* over = GameUI::Get<GameOverUI>();
    auto* view = over->Get<GameOverRawImg>("gameOverRawImg");
    ASSERT_NE(view, nullptr);
    // This handle does not keep the texture alive: it turns false once the texture is destroyed,
    // which the check after closing relies on.
    engine::Ref<engine::Texture2D> texture(view->Texture());
    ASSERT_TRUE(texture) << "the view draws into its own texture";
    EXPECT_EQ(texture->GetWidth(), GameOverRawImg::kTextureSize);
    EXPECT_EQ(over->Get<engine::RawImage>("gameOverRawImg")->GetTexture(), texture.Get());
    // The camera belongs to the scene and not to the screen, so this pointer is still good after
    // the close, when the camera must have let go of the texture.
    engine::Camera* cam = view->ViewCamera();
    EXPECT_EQ(cam->GetTargetTexture(), texture.Get());
    // The whole mask is compared, so the view camera may draw the hero layer and nothing else.
    EXPECT_EQ(cam->GetCullingMask(), 1 << GameOverRawImg::kHeroLayer);
    Advance(1.6f);
    over->ClickClose();
    player->Run(3);
    EXPECT_FALSE(texture) << "closing the screen destroys its texture";
    EXPECT_EQ(cam->GetTargetTexture(), nullptr);
    EXPECT_EQ(cam->GetTransform()->GetParent()->GetGameObject()->GetName(), "GameOverRawImgCam");
    // With the screen gone, the main camera must have the hero layer in its mask, or the hero
    // would be missing from the scene.
    if (engine::Camera* main = engine::Camera::Main()) {
        EXPECT_NE(main->GetCullingMask() & (1 << GameOverRawImg::kHeroLayer), 0);
    }
}

TEST_F(ResultScreenTest, APathTweenEndsOnTheLastPointWithItsEasing) {
    // From the origin these points make two legs of length 1. Half the way is therefore the corner
    // (1, 0, 0), a quarter is the middle of the first leg at x = 0.5, and the full way is the last
    // point.
    const std::vector<engine::Vector3> points{{1, 0, 0}, {1, 1, 0}};
    EXPECT_NEAR(PointOnPath({0, 0, 0}, points, 0.5f).x, 1.0f, 1e-5f);
    EXPECT_NEAR(PointOnPath({0, 0, 0}, points, 1.0f).y, 1.0f, 1e-5f);
    EXPECT_NEAR(PointOnPath({0, 0, 0}, points, 0.25f).x, 0.5f, 1e-5f);
    // The tolerance is wider here than above because the plain exponential formula does not quite
    // reach its ends: at 0 it leaves 2^-10 / 2, about 0.0005.
    for (PathEase e : {PathEase::Linear, PathEase::OutCirc, PathEase::InOutExpo}) {
        EXPECT_NEAR(EvaluatePathEase(e, 0), 0.0f, 1e-3f);
        EXPECT_NEAR(EvaluatePathEase(e, 1), 1.0f, 1e-3f);
    }
}

} // namespace
} // namespace matchtest
