// Faults of the match set-up and scoring that are mended: the first-match enemy weakening, the
// winner's rank, set-ups that used to hang, a start pressed while the match loads, and the skybox
// check timer.
#include "tests/game/core/MatchTestSupport.h"

#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/MatchUI.h"

namespace matchtest {
namespace {

// Plays whole matches against the live controller, upsets one load, table row, preload or camera
// value at a time, and checks where the controller comes to rest. Failing loads are injected
// through the shelf, bad rows through ConfigMgr, and preloads and cameras through MatchSeams.
// Outcomes are read from the state, the journal, the captured log and the open screens. The cases
// with a failing set-up, map or preload remove the cause and start another match in the same
// session, so leftovers of the failure show up as a start that never arrives.
TEST_F(MatchTest, EnemyWeakeningFollowsTheMatchBeingPlayed) {
    BootToHall();
    // Indexed by match: the first expects 0.3, the second 0.5, the third 0.7 and the fourth 1.0.
    // Each round has to be played to its close, because the next StartBrawl begins from Enter.
    const float expected[] = {0.3f, 0.5f, 0.7f, 1.0f};
    for (float coef : expected) {
        StartBrawl();
        // Read during the match, as the enemies' parries do.
        EXPECT_FLOAT_EQ(RazudGameCtrl::I()->AIAtkCoef(), coef) << RazudGameCtrl::I()->m_playCount;
        // The second argument is the number of extra kills to credit, none here. The result has to
        // be on screen before it can be closed, and closing it leads back to Enter.
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0);
        WaitResultShown();
        GameUI::Get<GameOverUI>()->ClickClose();
        ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    }
    // Four rounds leave four plays in the saved data, so the count is checked there as well as
    // through the coefficient.
    EXPECT_EQ(MVRModule::LocalData()->GetIntSaved(IntSaved::PlayCount), 4);
}

TEST_F(MatchTest, AWinnerRanksFirstAndALoserBehindTheRolesStillStanding) {
    BootToHall();
    StartBrawl();
    // Every enemy falls: the last death wins the match.
    std::vector<engine::Ref<CRole>> enemies;
    // The enemies are collected first and killed in a second loop, so that no list of RoleCtrl is
    // being walked while a death may change it. Holding references also keeps the roles valid
    // meanwhile.
    for (auto& r : RoleCtrl::I()->m_roles)
        if (r.Get() != RoleCtrl::I()->Player()) enemies.push_back(r);
    // The state is asked before each kill, so nobody is killed once the match has left Start.
    for (auto& e : enemies)
        if (State() == RazudGameState::Start) e->ChangeState(StateId::Dead);
    EXPECT_EQ(State(), RazudGameState::Win);
    // Stops the test here if no end was recorded, since the rank below is read through this
    // pointer.
    ASSERT_TRUE(MVRADHelper::lastEndRecord);
    EXPECT_EQ(MVRADHelper::lastEndState, GameState::Victory);
    EXPECT_EQ(MVRADHelper::lastEndRecord->playerRank, 1);

    WaitResultShown();

    GameUI::Get<GameOverUI>()->ClickClose();
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    StartBrawl();
    // Taken before the death, while the hero still counts as active, hence the minus one. With
    // four active roles three others stand, and the hero's rank must be 3 + 1 = 4. The winner
    // above follows the same rule: nobody else stands, so the rank is 1.
    const int standing = static_cast<int>(RoleCtrl::I()->m_activeRoles.size()) - 1;
    RoleCtrl::I()->Player()->ChangeState(StateId::Dead);
    EXPECT_EQ(State(), RazudGameState::Lose);
    EXPECT_EQ(MVRADHelper::lastEndState, GameState::Fail);
    EXPECT_EQ(MVRADHelper::lastEndRecord->playerRank, standing + 1);
}

/// A set-up that cannot finish ends with an error line, the hall and a state from which the
/// next match starts once the cause is gone.
struct SetupFault {
    const char* name;
    // Part of the specific log line; the general failure line is checked separately for every
    // case.
    const char* errorText;
    // Runs after the boot, so the boot itself still succeeds and only the match set-up meets the
    // cause.
    std::function<void(MatchTest&, TemplateShelf&)> breakIt;
    // Has to undo all that breakIt changed, because the test ends by starting a match without a
    // new boot.
    std::function<void(TemplateShelf&)> mend;
};

class SetupFaultTest : public MatchTest, public ::testing::WithParamInterface<SetupFault> {};

TEST_P(SetupFaultTest, EndsWithAnErrorAndTheHallThenANewMatchStarts) {
    const SetupFault& fault = GetParam();
    BootToHall();
    // Closed by hand, so that an open hall further down shows that the failure path opened it.
    GameUI::CloseUI<HallUI>();
    LogLines log;
    fault.breakIt(*this, shelf);
    RazudGameCtrl::I()->Init(GameMode::Brawl);
    // A fixed number of frames instead of a wait for a state: a set-up that hangs then fails the
    // checks below by name.
    player->Run(30);
    EXPECT_TRUE(log.Has(fault.errorText)) << fault.name;
    EXPECT_TRUE(log.Has("对局准备失败:")) << fault.name;
    EXPECT_TRUE(GameUI::IsOpen<HallUI>()) << fault.name;
    EXPECT_FALSE(GameUI::IsOpen<JpyStickUI>()) << fault.name;
    EXPECT_FALSE(GameUI::IsOpen<MatchUI>()) << fault.name;
    EXPECT_EQ(State(), RazudGameState::Enter) << fault.name;
    // Roles already created when the set-up gives up must not stay for the next line-up.
    EXPECT_TRUE(RoleCtrl::I()->m_roles.empty()) << fault.name;

    fault.mend(shelf);
    StartBrawl();
}

// Adds to the paths that already fail and clears nothing; the cases below empty the whole list
// when they mend.
void FailAll(TemplateShelf& s, std::initializer_list<const char*> paths) {
    for (const char* p : paths) s.failing.insert(p);
}

// The first two error texts stop before the last digit of the path, so the line matches whichever
// of the three listed models the set-up asks for: "Role/Role_0" is found in a message about
// Role_01, Role_02 or Role_03.
INSTANTIATE_TEST_SUITE_P(
    Match, SetupFaultTest,
    ::testing::Values(
        SetupFault{"role model", "加载Role/Role_0",
                   [](MatchTest&, TemplateShelf& s) { FailAll(s, {"Role/Role_01", "Role/Role_02", "Role/Role_03"}); },
                   [](TemplateShelf& s) { s.failing.clear(); }},
        SetupFault{"ball skin", "球皮肤加载失败 mod=Ball/Ball_0",
                   [](MatchTest&, TemplateShelf& s) { FailAll(s, {"Ball/Ball_01", "Ball/Ball_02", "Ball/Ball_03"}); },
                   [](TemplateShelf& s) { s.failing.clear(); }},
        SetupFault{"empty line-up", "敌人阵容为空",
                   [](MatchTest&, TemplateShelf&) {
                       // The groups stay in the table and only their members go, so a group can
                       // still be looked up but yields no enemy.
                       for (auto& [id, group] : ConfigMgr::I()->dicGameAi()) group->param.clear();
                   },
                   [](TemplateShelf&) {
                       // Gives every group the same two members instead of its former ones, which
                       // is enough for a line-up that is not empty.
                       for (auto& [id, group] : ConfigMgr::I()->dicGameAi()) group->param = {1, 2};
                   }},
        SetupFault{"skill kind", "技能配置错误 skillId=1 sType=Teleport",
                   [](MatchTest&, TemplateShelf&) { ConfigMgr::I()->dicSkill[1]->sType = "Teleport"; },
                   [](TemplateShelf&) { ConfigMgr::I()->dicSkill[1]->sType = "DoubleHop"; }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name: "empty
        // line-up" becomes "empty_line_up".
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

/// What is still loading when the player presses start in the hall.
struct LoadingAtStart {
    const char* name;
    bool holdMap;       ///< the level's map template
    bool holdTemplate;  ///< the role template preload
};

class StartWhileLoadingTest : public MatchTest, public ::testing::WithParamInterface<LoadingAtStart> {};

TEST_P(StartWhileLoadingTest, KeepsTheRequestAndStartsTheMatchOnceTheLoadsAreIn) {
    const LoadingAtStart& c = GetParam();
    // With this flag saved the boot opens the hall; without it the guide would come first.
    MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
    MVRModule::GameData()->IsFirstEnterGame(true);  // the hall's start goes straight to a match
    std::vector<std::function<void()>> held;
    bool holding = c.holdMap;
    // holding and held are captured by reference, so the test can change the loader's behaviour
    // after it is installed.
    GameAssets::SetLoader([this, &holding, &held](const std::string& path, GameAssets::Callback done) {
        // Copies the callback and the path, because a held answer runs long after this call has
        // returned. The result is posted to the player and not handed over inside the load call.
        auto answer = [this, done, path] {
            auto res = shelf.Load(path);
            player->Post([done, res] { done(res); });
        };
        // rfind with position 0 tests for a prefix: "Map/Map_01" is held, while "Map/SkyBox_01" is
        // answered at once.
        if (holding && path.rfind("Map/Map_", 0) == 0) held.push_back(answer);
        else answer();
    });
    /// The animator preloads; the role template's is only asked for.
    struct HeldTemplate final : MatchPreloads {
        bool asked = false;
        void LoadRoleTemplate() override { asked = true; }
    } heldTemplate;
    const bool& templateAsked = heldTemplate.asked;
    // In the map case the preloads of the fixture stay in place, so only the map is late.
    if (c.holdTemplate) MatchSeams::SetPreloads(&heldTemplate);

    GameLauncher::I()->StartGame();
    // The screen exists before it has finished loading, so the press waits for both.
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<HallUI>() && GameUI::Get<HallUI>()->IsLoadedOrDisposed(); }));
    GameUI::Get<HallUI>()->ClickStart();
    // Time for all that is not held to arrive. The closed hall then shows that the press was
    // taken, and the state shows that the match still waits.
    player->Run(20);
    EXPECT_FALSE(GameUI::IsOpen<HallUI>()) << c.name;
    EXPECT_NE(State(), RazudGameState::Start) << c.name;

    // The loads come in: the match starts without another press.
    if (c.holdTemplate) {
        EXPECT_TRUE(templateAsked) << c.name;
        // Reports the gate by hand, as the preload would have done on finishing.
        RazudGameCtrl::I()->EnterGame(LoadGameData::LoadTemplate);
    }
    // Cleared before the release, so a map asked for from now on is answered directly instead of
    // being held with nothing left to release it.
    holding = false;
    for (auto& answer : held) answer();
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; })) << c.name << " " << static_cast<int>(State());
    EXPECT_TRUE(GameUI::IsOpen<JpyStickUI>()) << c.name;
    // The remembered press must start one match, not one for each load that comes in.
    EXPECT_EQ(journal.Count(RazudGameState::Start), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Match, StartWhileLoadingTest,
                         ::testing::Values(LoadingAtStart{"map", true, false}, LoadingAtStart{"role_template", false, true},
                                           LoadingAtStart{"both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchTest, AFailedMapOrSkyboxLoadReturnsToTheHallAndTheNextStartLoadsItAgain) {
    for (const char* broken : {"Map/Map_01", "Map/SkyBox_01"}) {
        SCOPED_TRACE(broken);
        // Each round gets a fresh run, so the second path is not tried with the map of the first
        // round in place.
        StopPlayer();
        StartPlayer();
        MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
        // Leaves the level one map to choose, so the broken path is sure to be among the loads.
        ConfigMgr::I()->GetLevelConfigById(1)->mapId = {1};
        shelf.failing = {broken};
        LogLines log;
        GameLauncher::I()->StartGame();
        player->Run(30);
        // The loop variable is a char pointer; it is made a string so that the text is compared
        // and not the address.
        EXPECT_TRUE(log.Has(std::string(broken) == "Map/Map_01" ? "加载地图失败 mod=Map/Map_01" : "假天空盒子加载失败 Map/SkyBox_01"));
        EXPECT_EQ(State(), RazudGameState::Enter);
        EXPECT_TRUE(GameUI::IsOpen<HallUI>());

        shelf.failing.clear();
        RazudGameCtrl::I()->Init(GameMode::Brawl);  // reloads the map first
        // The state was Enter before this start too, so HasMap is what makes the wait cover the
        // reload.
        ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter && MapCtrl::I()->HasMap(); }));
        StartBrawl();
    }
}

TEST_F(MatchTest, AFailedRoleTemplatePreloadIsAskedForAgainByTheNextStart) {
    MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
    /// The role template's preload fails until `ok`.
    struct FailingTemplate final : MatchPreloads {
        bool ok = false;
        // Answers inside the call, with success or failure depending on ok at that moment.
        void LoadRoleTemplate() override {
            if (ok) RazudGameCtrl::I()->EnterGame(LoadGameData::LoadTemplate);
            else RazudGameCtrl::I()->PreloadFailed(LoadGameData::LoadTemplate);
        }
    } failingTemplate;
    bool& templateOk = failingTemplate.ok;
    // Installed before the launch, because the boot already asks for the preloads.
    MatchSeams::SetPreloads(&failingTemplate);
    LogLines log;
    GameLauncher::I()->StartGame();
    player->Run(5);
    EXPECT_TRUE(log.Has("RazudGame LoadGameData 加载失败:LoadTemplate"));
    // The gate never opened, so the controller has not reached Init, yet the hall is open for
    // another try.
    EXPECT_EQ(State(), RazudGameState::None);
    EXPECT_TRUE(GameUI::IsOpen<HallUI>());

    templateOk = true;
    RazudGameCtrl::I()->Init(GameMode::Brawl);  // asks for the template again
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    StartBrawl();
}

TEST_F(MatchTest, TheSkyboxCheckTimerIsReplacedNotLeaked) {
    /// Counts the skybox's reads of the far clip plane.
    struct FarClip final : IMatchCameras {
        // Mutable because the counted getter is const.
        mutable int checks = 0;
        float farClip = 1000;
        float MainCameraFarClip() const override {
            ++checks;
            return farClip;
        }
    } cameras;
    int& checks = cameras.checks;
    float& farClip = cameras.farClip;
    MatchSeams::SetCameras(&cameras);
    BootToHall();
    MapCtrl::I()->Init();
    player->Run(2);
    MapCtrl::I()->Init();  // a second match's set-up while the first check still runs
    player->Run(2);
    // Only the next ten frames count. One timer gives about 10 reads; a first timer still running
    // beside it would give about 20 and break the upper bound, and a lost one would break the
    // lower.
    checks = 0;
    player->Run(10);
    EXPECT_LE(checks, 11);  // one timer: about one check per 0.02 s frame
    EXPECT_GE(checks, 9);

    // A changed far clip makes the check resize the skybox and end its own timer; -1 is the id
    // while none runs. The zero count below confirms that the reads have stopped.
    farClip = 500;
    player->Run(2);
    ASSERT_TRUE(MapCtrl::I()->SkyBoxObject());
    EXPECT_FLOAT_EQ(MapCtrl::I()->SkyBoxObject()->GetTransform()->GetLocalScale().x, 0.2f);
    EXPECT_EQ(MapCtrl::I()->SkyBoxTimerId(), -1);
    checks = 0;
    player->Run(5);
    EXPECT_EQ(checks, 0);

    MapCtrl::I()->Init();
    EXPECT_FLOAT_EQ(MapCtrl::I()->SkyBoxObject()->GetTransform()->GetLocalScale().x, 1.0f);
    // Put back before a frame runs. With 500 still in place the check would end by itself, and
    // OnDispose would find no running timer to stop.
    farClip = 1000;
    player->Run(2);
    MapCtrl::I()->OnDispose();  // disposing with the check running
    EXPECT_EQ(MapCtrl::I()->SkyBoxTimerId(), -1);
    player->Run(3);
    checks = 0;
    player->Run(5);
    EXPECT_EQ(checks, 0);
}

} // namespace
} // namespace matchtest
