// The match controller's state machine from the boot to the hall, through a brawl and back.
#include "tests/game/core/MatchTestSupport.h"

#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/MatchUI.h"

namespace matchtest {
namespace {

// Walks the controller through its states, either by calling RazudGameCtrl or by pressing the
// buttons of the screens, and compares the current state with the broadcasts collected in journal.
// BootToHall ends in Enter with a map in place, Init with a mode begins a set-up, and the set-up
// passes WaitStart before Start. Win and Lose end a match, and the result screen leads back to the
// hall or into another match. Some changes happen inside the call and are checked at once; others
// need frames and are awaited with RunUntil. A test that compares an exact list of broadcasts
// clears the journal first.
TEST_F(MatchTest, UsageBootToHallThenABrawlStarts) {
    LogLines log;
    BootToHall();
    EXPECT_TRUE(log.Has("显示主UI"));
    EXPECT_TRUE(GameUI::IsOpen<HallUI>());
    EXPECT_TRUE(MapCtrl::I()->HasMap());
    EXPECT_EQ(journal.states.back(), RazudGameState::Enter);

    GameUI::Get<HallUI>()->ClickStart();
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    EXPECT_EQ(RazudGameCtrl::I()->m_gameMode, GameMode::Brawl);
    EXPECT_TRUE(GameUI::IsOpen<JpyStickUI>());
    EXPECT_FALSE(GameUI::IsOpen<MatchUI>());  // closed when it saw WaitStart
    EXPECT_EQ(journal.Count(RazudGameState::WaitStart), 1);
    EXPECT_EQ(journal.states.back(), RazudGameState::Start);
}

TEST_F(MatchTest, FirstLaunchOpensTheGuideAndSetsTheFlag) {
    // The argument asks for a first launch, with the difficulty flag not yet saved.
    BootToHall(true);
    EXPECT_TRUE(GameUI::IsOpen<GuideSoloUI>());
    EXPECT_FALSE(GameUI::IsOpen<HallUI>());
    // Other tests save this flag by hand to boot straight into the hall.
    EXPECT_TRUE(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsSelectDifficulty));
    EXPECT_TRUE(MVRModule::GameData()->IsFirstEnterGame());
    EXPECT_EQ(GameUI::Get<GuideSoloUI>()->Mode(), GameMode::Teaching);
}

TEST_F(MatchTest, PreloadGatesInEitherOrderGiveOneInitAfterTheSecond) {
    // Both requests do nothing, so a gate opens only when the test reports it and the order is
    // under its control.
    struct AskedOnly final : IMatchPreloads {
        void LoadAnimator() override {}
        void LoadRoleTemplate() override {}
    } askedOnly;  // the gates are reported below
    for (bool animatorFirst : {true, false}) {
        SCOPED_TRACE(animatorFirst);
        // The gates of the previous round are already open, so each order needs a fresh run. The
        // journal is emptied as well, because the counts at the end are per round.
        StopPlayer();
        StartPlayer();
        journal.states.clear();
        MatchSeams::SetPreloads(&askedOnly);
        LogLines log;
        RazudGameCtrl::I()->OnEnter();
        const LoadGameData first = animatorFirst ? LoadGameData::LoadAnimator : LoadGameData::LoadTemplate;
        const LoadGameData second = animatorFirst ? LoadGameData::LoadTemplate : LoadGameData::LoadAnimator;
        // One gate alone must leave the state at None; the second moves it to Init within the same
        // call.
        RazudGameCtrl::I()->EnterGame(first);
        EXPECT_EQ(State(), RazudGameState::None);
        RazudGameCtrl::I()->EnterGame(second);
        EXPECT_EQ(State(), RazudGameState::Init);
        EXPECT_TRUE(log.Has("RazudGame LoadGameData :  LoadAnimator:True  LoadTemplate:True"));
        // Logged at the first gate, which shows that each report sets only its own flag.
        EXPECT_TRUE(log.Has(animatorFirst ? "RazudGame LoadGameData :  LoadAnimator:True  LoadTemplate:False"
                                          : "RazudGame LoadGameData :  LoadAnimator:False  LoadTemplate:True"));
        RazudGameCtrl::I()->EnterGame(second);  // a repeat does not enter Init again
        ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
        // The first map loads after Init's broadcast; its ready step then enters Enter.
        EXPECT_EQ(journal.Count(RazudGameState::Init), 1);
        EXPECT_EQ(journal.Count(RazudGameState::Enter), 1);
    }
}

TEST_F(MatchTest, BrawlPlacesEveryRoleOnItsOwnSpawnPointFacingTheCentre) {
    BootToHall();
    // Enemies start roaming with Start: look at the line-up while it waits for the start.
    RazudGameCtrl::I()->Init(GameMode::Brawl);
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::WaitStart; })) << static_cast<int>(State());
    auto* roles = RoleCtrl::I();
    ASSERT_TRUE(roles->Player());
    // The hero and at least three enemies.
    EXPECT_GE(roles->m_roles.size(), 4u);  // the first level's AI groups have three enemies or more
    std::vector<engine::Vector3> spots;
    for (auto& r : roles->m_roles) {
        const engine::Vector3 p = r->GetTransform()->GetPosition();
        // Each role is compared with those placed before it, so every pair is measured once and
        // the first role with nobody.
        for (const auto& q : spots) EXPECT_GT(engine::Vector3::Distance(p, q), 1.0f);
        spots.push_back(p);
        // The centre is the origin, and height is dropped so that only the heading counts. A role
        // at (3, 1, 4) should look along (-0.6, 0, -0.8).
        const engine::Vector3 toCentre = engine::Vector3{-p.x, 0, -p.z}.Normalized();
        // For unit vectors a dot product above 0.99 means less than about eight degrees off.
        EXPECT_GT(engine::Vector3::Dot(r->GetTransform()->Forward(), toCentre), 0.99f);
    }
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    EXPECT_EQ(roles->m_activeRoles.size(), roles->m_roles.size());
    const auto level = MapCtrl::I()->CurLevelConfig;
    ASSERT_TRUE(level);
    // The group was picked from those of the level, whichever one it was.
    EXPECT_NE(std::find(level->gameAIs.begin(), level->gameAIs.end(), roles->GameAIid), level->gameAIs.end());
}

TEST_F(MatchTest, TeachingTakesItsEnemiesFromTheSettings) {
    BootToHall();
    RazudGameCtrl::I()->Init(GameMode::Teaching);
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    // A brawl on the first level has at least four roles, so a count of three also tells that the
    // level's groups were not used.
    EXPECT_EQ(RoleCtrl::I()->m_roles.size(), 3u);  // hero + "101,102"
    EXPECT_EQ(RoleCtrl::I()->GameAIid, 1);
}

TEST_F(MatchTest, EndWithTheSameMapBroadcastsEnterThreeTimesAndNeverEnd) {
    BootToHall();
    StartBrawl();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Win, 0);
    ASSERT_TRUE(GameUI::IsOpen<GameOverUI>());
    // One map per level keeps the map.
    ConfigMgr::I()->GetLevelConfigById(1)->mapId = {MapCtrl::I()->CurMapCfg->id};
    WaitResultShown();
    // Drops the broadcasts of the match itself, so the list below holds only what the close sends.
    journal.states.clear();
    engine::GameObject* map = MapCtrl::I()->MapObject();
    GameUI::Get<GameOverUI>()->ClickClose();
    // No frame runs after the click, so all three broadcasts come from within it. The unchanged
    // object pointer then shows that the map was kept and not loaded again.
    EXPECT_EQ(journal.states, (std::vector<RazudGameState>{RazudGameState::Enter, RazudGameState::Enter, RazudGameState::Enter}));
    EXPECT_EQ(MapCtrl::I()->MapObject(), map);
    // Back to the hall, the battle screen closed.
    EXPECT_TRUE(GameUI::IsOpen<HallUI>());
    EXPECT_FALSE(GameUI::IsOpen<JpyStickUI>());
}

TEST_F(MatchTest, RestartOfATeachingMatchContinuesAsABrawl) {
    BootToHall();
    RazudGameCtrl::I()->Init(GameMode::Teaching);
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0);
    WaitResultShown(true);
    GameUI::Get<GameOverUI>()->ClickAgain();
    // The mode has changed before any frame runs, and it is checked again once the set-up has gone
    // through.
    EXPECT_EQ(RazudGameCtrl::I()->m_gameMode, GameMode::Brawl);
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    EXPECT_EQ(RazudGameCtrl::I()->m_gameMode, GameMode::Brawl);
    // The restart mark must be used up by now, or it would still be set for the next match.
    EXPECT_FALSE(RazudGameCtrl::I()->m_isRestart);
}

TEST_F(MatchTest, GameTimeRunsOnlyInStart) {
    BootToHall();
    RazudGameCtrl::I()->Init(GameMode::Brawl);
    // Start is accepted as well, in case WaitStart has already passed when the condition is looked
    // at.
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::WaitStart || State() == RazudGameState::Start; }));
    auto* game = RazudGameCtrl::I();
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    player->Run(10);
    // Ten frames of 0.02 s make 0.2 s; the tolerance allows for one frame more or less.
    EXPECT_NEAR(game->GameTime, 0.2f, 0.03f);
    for (RazudGameState held : {RazudGameState::Pause, RazudGameState::WaitStart, RazudGameState::Win}) {
        // Writes the field directly. ChangeGameState would also run the reactions to the state,
        // and Pause, for one, could turn into Lose at once.
        game->m_GameState = held;
        const float before = game->GameTime;
        player->Run(5);
        EXPECT_EQ(game->GameTime, before) << static_cast<int>(held);
    }
}

TEST_F(MatchTest, PauseWithoutARevivalOfferEndsInLose) {
    BootToHall();
    StartBrawl();
    // Zero finished games against a threshold of two: no revival is offered, and Pause becomes
    // Lose within the same call.
    MVRModule::GameData()->FinishGameNum(0);  // below the online revive threshold of 2
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
    EXPECT_EQ(State(), RazudGameState::Lose);
    EXPECT_FALSE(GameUI::IsOpen<ReviveUI>());
    EXPECT_EQ(MVRADHelper::lastEndState, GameState::Fail);
}

TEST_F(MatchTest, PauseWithARevivalOfferContinuesTheMatch) {
    BootToHall();
    StartBrawl();
    // Five finished games pass the threshold, so the offer opens.
    MVRModule::GameData()->FinishGameNum(5);
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
    EXPECT_TRUE(GameUI::IsOpen<ReviveUI>());
    // Nothing is pressed here: the revival comes through while the frames run.
    ASSERT_TRUE(RunUntil([] { return GameCtrl::I()->TempData->ReviveNum == 1; }));
    // The revive puts the match back in Start and broadcasts it.
    EXPECT_EQ(State(), RazudGameState::Start);
    EXPECT_EQ(journal.states.back(), RazudGameState::Start);
    const float before = RazudGameCtrl::I()->GameTime;
    player->Run(5);
    EXPECT_GT(RazudGameCtrl::I()->GameTime, before);
}

TEST_F(MatchTest, DebugWinCreditsExtraKills) {
    BootToHall();
    StartBrawl();
    CHero* hero = RoleCtrl::I()->Player();
    // Two beaten roles and the five credited ones make seven. The result screen, the gold and the
    // end record must all use that sum.
    hero->m_beatRoles = {"a", "b"};
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Win, 5);
    const DeadUIData& data = GameOverTipLogicCtr::I()->Last();
    EXPECT_TRUE(data.m_IsWin);
    EXPECT_EQ(data.m_DeadCount, 7);
    EXPECT_EQ(data.m_GetGold, 7 * ConfigMgr::I()->settingConfig->killAward);
    ASSERT_TRUE(MVRADHelper::lastEndRecord);
    EXPECT_EQ(MVRADHelper::lastEndRecord->killNum, 7);
    EXPECT_EQ(MVRADHelper::lastEndRecord->ballSpeed, 0);
}

} // namespace
} // namespace matchtest
