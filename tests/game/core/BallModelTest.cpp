// The homing ball in a running match: pressure tuning, target choice, flight, deflection and
// kill with its cool-down.
#include "tests/game/core/MatchTestSupport.h"

#include "game/core/BallModel.h"
#include "game/core/CEnemy.h"
#include "game/core/CHero.h"
#include "game/screens/dialogs/SettingUI.h"
#include "game/screens/match/JpyStickUI.h"

namespace matchtest {
namespace {

// Exercises the ball's tuning values alone, then the ball itself inside a started match. Some
// tests let the player run frames; others disable the ball and call ChooseTarget, OnHitResult or
// BeAttack by hand. Roles, level and tuning come from shared controllers, so a test that needs a
// certain target swaps the active role list, calls ChooseTarget and puts the list back at once.
// Lost matches are judged by the game state and by the last end record.
TEST(PlayerPressureTest, FillsFromTheArrayWithDefaultsForMissingEntries) {
    struct Case {
        std::vector<float> in;
        PlayerPressure out;
    };
    // Entries are filled by position, and each missing one keeps its own default: {5, 20} sets the
    // first two and leaves 2 and 8.
    const std::vector<Case> cases = {
        {{}, {3, 10, 2, 8}},
        {{5}, {5, 10, 2, 8}},
        {{5, 20}, {5, 20, 2, 8}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        PlayerPressure p;
        p.Init(c.in);
        EXPECT_EQ(p.playerNoAttactTime, c.out.playerNoAttactTime);
        EXPECT_EQ(p.playerNoAttactRg, c.out.playerNoAttactRg);
        EXPECT_EQ(p.playerNoAttactInterval, c.out.playerNoAttactInterval);
        EXPECT_EQ(p.playerNoAttactIntervalRg, c.out.playerNoAttactIntervalRg);
    }
}

class BallTest : public MatchTest {
protected:
    // The result may be null, so the caller has to check it before relying on it.
    BallModel* StartedBall() {
        BootToHall();
        StartBrawl();
        return MapCtrl::I()->GetBallModel();
    }
    // Returns the first active role that is neither the hero nor `besides`, or null if there is
    // none. Passing the first enemy found gives a second, different one.
    CRole* SomeEnemy(CRole* besides = nullptr) {
        for (auto& r : RoleCtrl::I()->m_activeRoles)
            if (r.Get() && r.Get() != RoleCtrl::I()->Player() && r.Get() != besides) return r.Get();
        return nullptr;
    }
    // Sets the flag on a copy of the level and makes the copy current, leaving the original config
    // untouched. Tests that later write targetPlayer = false change this copy too.
    void TargetPlayerLevel() {
        auto lv = std::make_shared<LevelConfig>(*MapCtrl::I()->CurLevelConfig);
        lv->targetPlayer = true;
        MapCtrl::I()->CurLevelConfig = lv;
    }
};

TEST_F(BallTest, StartsWithATargetAndHomesInNeverBelowHeightOne) {
    BallModel* ball = StartedBall();
    ASSERT_TRUE(ball);
    CRole* target = ball->Target();
    ASSERT_TRUE(target);
    const float before = engine::Vector3::Distance(ball->GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
    // Stops as soon as the ball picks another target, since the distance to the old one would then
    // say nothing about homing.
    for (int i = 0; i < 20 && ball->Target() == target; ++i) {
        player->Run(1);
        EXPECT_GE(ball->GetTransform()->GetPosition().y, 1.0f);
    }
    if (ball->Target() == target) {
        const float after = engine::Vector3::Distance(ball->GetTransform()->GetPosition(), target->GetTransform()->GetPosition());
        EXPECT_LT(after, before);
    }
    EXPECT_GT(ball->CurSpeed(), OnlineDataConfig::I()->ballSpeed * 0.99f);
}

TEST_F(BallTest, ALostMatchReportsTheSpeedOfTheBallThatKilledTheHero) {
    BallModel* ball = StartedBall();
    CHero* hero = RoleCtrl::I()->Player();
    ASSERT_TRUE(ball && hero);
    player->Run(40);  // the ball speeds up past its start speed
    // From here the ball is driven by hand, so its own step must not retarget or hit in between.
    ball->SetEnabled(false);
    TargetPlayerLevel();
    auto saved = RoleCtrl::I()->m_activeRoles;
    // With the hero as the sole candidate on a level that targets the player, the choice is
    // certain. The full list goes back before the hit, because the rest of the match works on it.
    RoleCtrl::I()->m_activeRoles = {engine::Ref<CRole>(hero)};
    ball->ChooseTarget();
    RoleCtrl::I()->m_activeRoles = saved;
    ASSERT_EQ(ball->Target(), hero);
    const float killing = ball->CurSpeed();
    // If the ball were still at its start speed, the record check below could not tell the killing
    // speed from the reset one.
    ASSERT_GT(killing, OnlineDataConfig::I()->ballSpeed);
    ASSERT_LT(MVRModule::GameData()->FinishGameNum(), OnlineDataConfig::I()->onlineRevive);  // no revive offer

    // The ball's own hit test on the unguarded hero, as its step runs it.
    ball->GetTransform()->SetPosition(hero->GetTransform()->GetPosition());
    // The hero decides the outcome of the attack and hands it back as a code, which the ball acts
    // on in OnHitResult.
    hero->BeAttack(ball, [ball](int code) { ball->OnHitResult(code); });
    ASSERT_EQ(State(), RazudGameState::Lose);
    ASSERT_TRUE(MVRADHelper::lastEndRecord);
    // The record holds the speed times 100 with the fraction cut off: 12.345 becomes 1234.
    EXPECT_EQ(MVRADHelper::lastEndRecord->ballSpeed, static_cast<int>(killing * 100));
    EXPECT_EQ(ball->CurSpeed(), OnlineDataConfig::I()->ballSpeed);  // the kill reset the ball itself
}

// Every way out of a lost match reports the ball as it is when the match is lost: the hero
// killed outright, the settings screen's leave after an enemy kill, a revive turned down.
TEST_F(BallTest, EveryWayOutOfALostMatchReportsTheBallSpeedAtTheMomentOfLoss) {
    enum class Way { HeroKilled, LeaveAfterEnemyKill, ReviveDeclined };
    const struct {
        const char* name;
        Way way;
    } cases[] = {{"hero killed", Way::HeroKilled},
                 {"leave through the settings after an enemy kill", Way::LeaveAfterEnemyKill},
                 {"revive declined", Way::ReviveDeclined}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each way out gets a fresh game. The ball and hero pointers are fetched again afterwards,
        // since those of the previous round belong to the stopped player.
        StopPlayer();
        ResetGame();
        StartPlayer();
        BallModel* ball = StartedBall();
        CHero* hero = RoleCtrl::I()->Player();
        ASSERT_TRUE(ball && hero);
        player->Run(40);  // the ball speeds up past its start speed
        ASSERT_EQ(State(), RazudGameState::Start);
        ball->SetEnabled(false);
        TargetPlayerLevel();
        // Cleared so that a record left by an earlier round cannot satisfy the checks below.
        MVRADHelper::lastEndRecord.reset();
        // The speed of the ball when the loss is broadcast.
        float atLoss = -1;
        GameFramework::MsgDispatcher::AddEventListener(
            "RazudGameState", GameFramework::EventHandler::From(this, "loss-speed", [&atLoss, ball](const GameFramework::ObjectArray* args) {
                const auto* s = args && !args->empty() ? (*args)[0].As<RazudGameState>() : nullptr;
                // Keeps the speed at the first Lose message only; a negative atLoss means that
                // none has come yet.
                if (s && *s == RazudGameState::Lose && atLoss < 0) atLoss = ball->CurSpeed();
            }));
        const float start = OnlineDataConfig::I()->ballSpeed;
        float killing = 0;
        auto killHero = [&] {
            auto saved = RoleCtrl::I()->m_activeRoles;
            RoleCtrl::I()->m_activeRoles = {engine::Ref<CRole>(hero)};
            ball->ChooseTarget();
            RoleCtrl::I()->m_activeRoles = saved;
            ASSERT_EQ(ball->Target(), hero);
            // Read before the attack, because the kill resets the ball's speed.
            killing = ball->CurSpeed();
            ball->GetTransform()->SetPosition(hero->GetTransform()->GetPosition());
            hero->BeAttack(ball, [ball](int code) { ball->OnHitResult(code); });
        };
        if (c.way == Way::HeroKilled) {
            MVRModule::GameData()->FinishGameNum(0);  // no revive offer
            killHero();
        } else if (c.way == Way::ReviveDeclined) {
            // A count equal to onlineRevive is enough for the offer, which pauses the match
            // instead of losing it at once.
            MVRModule::GameData()->FinishGameNum(OnlineDataConfig::I()->onlineRevive);
            ReviveAnswer::kind = ReviveAnswer::Kind::Decline;  // the revive screen's give-up, once it is up
            killHero();
            ASSERT_EQ(State(), RazudGameState::Pause);
            // The loss comes only after the offer is declined, by which time the ball is back at
            // its start speed.
            ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Lose; }));
        } else {
            CRole* victim = SomeEnemy();
            CRole* killer = SomeEnemy(victim);
            ASSERT_TRUE(victim && killer);
            // The last hitter is not eligible as a target, so of the two roles listed below only
            // the victim remains. The targetPlayer flag must be off as well, or the hero would be
            // preferred.
            ball->SetLastHitter(killer);
            auto saved = RoleCtrl::I()->m_activeRoles;
            RoleCtrl::I()->m_activeRoles = {engine::Ref<CRole>(victim), engine::Ref<CRole>(killer)};
            MapCtrl::I()->CurLevelConfig->targetPlayer = false;
            ball->ChooseTarget();
            RoleCtrl::I()->m_activeRoles = saved;
            ASSERT_EQ(ball->Target(), victim);
            killing = ball->CurSpeed();
            ball->OnHitResult(1);
            player->Run(5);  // within the kill's cool-down
            JpyStickUI* stick = GameUI::Get<JpyStickUI>();
            ASSERT_TRUE(stick);
            stick->ClickSetting();
            // Waits for the scene object too, since the dialog can be found before it is ready to
            // be clicked.
            ASSERT_TRUE(RunUntil([] { return GameUI::Get<SettingUI>() && GameUI::Get<SettingUI>()->sceneObject; }));
            GameUI::Get<SettingUI>()->ClickLeaveMatch();
        }
        // The handler is identified by its owner and name, so an empty function will do. It must
        // go before the round ends, as it writes to a local of this round.
        GameFramework::MsgDispatcher::RemoveEventListener("RazudGameState", GameFramework::EventHandler::From(this, "loss-speed", {}));
        ASSERT_EQ(State(), RazudGameState::Lose);
        ASSERT_TRUE(MVRADHelper::lastEndRecord);
        ASSERT_GE(atLoss, 0);
        EXPECT_EQ(MVRADHelper::lastEndRecord->ballSpeed, static_cast<int>(atLoss * 100));
        // Makes the two expected values differ. With a start speed of 10 and a killing speed of
        // 14, a hero killed outright must report 1400 and the other two ways 1000.
        ASSERT_GT(killing, start);
        // Killed outright, the hero meets the ball at its full speed; otherwise the kill has
        // already sent the ball back to its start speed.
        EXPECT_EQ(MVRADHelper::lastEndRecord->ballSpeed, static_cast<int>((c.way == Way::HeroKilled ? killing : start) * 100));
    }
}

TEST_F(BallTest, AKillSendsTheBallToTheCentreAndItChoosesAgainAfterTheCoolDown) {
    BallModel* ball = StartedBall();
    CRole* victim = SomeEnemy();
    CRole* killer = SomeEnemy(victim);
    ASSERT_TRUE(victim && killer);
    ball->SetEnabled(false);
    TargetPlayerLevel();
    ball->SetLastHitter(killer);
    // Force the victim as the target: only it is a candidate.
    auto saved = RoleCtrl::I()->m_activeRoles;
    RoleCtrl::I()->m_activeRoles = {engine::Ref<CRole>(victim), engine::Ref<CRole>(killer)};
    MapCtrl::I()->CurLevelConfig->targetPlayer = false;
    ball->ChooseTarget();
    RoleCtrl::I()->m_activeRoles = saved;
    ASSERT_EQ(ball->Target(), victim);
    // Moves the ball away from the centre so that the reset to (0, 1, 0) can be seen.
    ball->GetTransform()->SetPosition({5, 3, 5});
    ball->OnHitResult(1);
    const auto p = ball->GetTransform()->GetPosition();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(ball->CurSpeed(), OnlineDataConfig::I()->ballSpeed);
    EXPECT_EQ(ball->Target(), nullptr);
    EXPECT_EQ(ball->LastHitter(), nullptr);
    // -1 stands for no timer, so the cool-down is running.
    EXPECT_NE(ball->KillTimerId(), -1);
    // The kill is credited to the last hitter, which the ball itself has already forgotten.
    EXPECT_EQ(killer->m_beatRoles.size(), 1u);
    ball->SetEnabled(true);
    // Turns the cool-down into frames of 0.02 seconds: 2 seconds give 100 frames. The target must
    // then still be missing after 95 and be set after 105, and the margin of five absorbs
    // rounding.
    const int cdFrames = static_cast<int>(OnlineDataConfig::I()->ballKillCD / 0.02f);
    player->Run(cdFrames - 5);
    EXPECT_EQ(ball->Target(), nullptr);
    player->Run(10);
    EXPECT_NE(ball->Target(), nullptr);
}

TEST_F(BallTest, OnATargetPlayerLevelAnEnemyDeflectionGoesToTheHero) {
    BallModel* ball = StartedBall();
    ball->SetEnabled(false);
    TargetPlayerLevel();
    CRole* enemy = SomeEnemy();
    ball->SetLastHitter(enemy);
    ball->ChooseTarget();
    // The active list is left whole here, so the hero is chosen by the level's flag and not for
    // want of others.
    EXPECT_EQ(ball->Target(), RoleCtrl::I()->Player());
    EXPECT_EQ(ball->PressureValue(), 0);
}

TEST_F(BallTest, DeadRolesAndTheLastHitterAreNeverChosen) {
    BallModel* ball = StartedBall();
    ball->SetEnabled(false);
    CRole* dead = SomeEnemy();
    ASSERT_TRUE(dead);
    dead->ChangeState(StateId::Dead);
    ASSERT_EQ(State(), RazudGameState::Start);
    auto& active = RoleCtrl::I()->m_activeRoles;
    // Death may have taken the role off the active list. Putting it back makes ChooseTarget itself
    // responsible for passing it over.
    if (std::none_of(active.begin(), active.end(), [&](auto& r) { return r.Get() == dead; })) active.emplace_back(dead);
    CHero* hero = RoleCtrl::I()->Player();
    // Repeated because a single pick could miss the dead role by chance. The last hitter is set
    // again before each pick.
    for (int i = 0; i < 20; ++i) {
        ball->SetLastHitter(hero);
        ball->ChooseTarget();
        ASSERT_TRUE(ball->Target());
        EXPECT_NE(ball->Target(), dead);
        EXPECT_NE(ball->Target(), hero);
    }
}

TEST_F(BallTest, NoCandidateLeavesTheBallIdleWithAnError) {
    BallModel* ball = StartedBall();
    ball->SetEnabled(false);
    LogLines log;
    auto saved = RoleCtrl::I()->m_activeRoles;
    RoleCtrl::I()->m_activeRoles.clear();
    ball->ChooseTarget();
    RoleCtrl::I()->m_activeRoles = saved;
    EXPECT_EQ(ball->Target(), nullptr);
    EXPECT_TRUE(log.Has("球没有找到目标,目标数量为0"));
    // Finding no target is logged but does not end the match.
    EXPECT_EQ(State(), RazudGameState::Start);
}

// A weapon row with an unreadable sound id must not stop the deflection: the ball turns to a
// new target away from the hero and the bad id is logged.
TEST_F(BallTest, AHeroDeflectionWithABadSoundIdStillRetargets) {
    BallModel* ball = StartedBall();
    ball->SetEnabled(false);
    CHero* hero = RoleCtrl::I()->Player();
    ASSERT_TRUE(hero);
    ASSERT_FALSE(ConfigMgr::I()->dicWeapon.empty());
    TargetPlayerLevel();
    // Letters, no text, digits with a trailing letter, a number too large for 32 bits and a
    // negative one. "12x" must be refused whole, not read as 12.
    for (const char* wave : {"abc", "", "12x", "99999999999", "-3"}) {
        // Works on a copy, so the weapon table keeps its sound ids. A hero without a weapon
        // borrows the first row of the table.
        auto weapon = std::make_shared<WeaponConfig>(hero->m_weaponCfg ? *hero->m_weaponCfg : *ConfigMgr::I()->dicWeapon.begin()->second);
        weapon->wave = wave;
        hero->m_weaponCfg = weapon;
        // Needed in each round: the previous deflection left the hero as last hitter, and as such
        // he could not be targeted again.
        ball->SetLastHitter(SomeEnemy());
        ball->ChooseTarget();
        ASSERT_EQ(ball->Target(), hero) << wave;
        // Created per round, so each bad id has to produce its own log line.
        LogLines log;
        const int before = hero->CurAttackBallCount;
        // Code 0 is a deflection, where 1 in the tests above is a kill. The hero's count rises, he
        // becomes the last hitter, and the ball has to turn to someone else.
        ball->OnHitResult(0);
        EXPECT_TRUE(log.Has("武器音效id无效")) << wave;
        EXPECT_EQ(hero->CurAttackBallCount, before + 1) << wave;
        EXPECT_EQ(ball->LastHitter(), hero) << wave;
        ASSERT_TRUE(ball->Target()) << wave;
        EXPECT_NE(ball->Target(), hero) << wave;
    }
}

} // namespace
} // namespace matchtest
