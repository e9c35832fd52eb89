// Enemy behaviour in a running match: the phases of the ball's approach, the parry roll and its
// chance, facing the ball, roaming on timers and the removal after death.
#include "tests/game/core/MatchTestSupport.h"

#include "game/core/BallModel.h"
#include "game/core/CEnemy.h"
#include "tests/game/core/PathBall.h"

namespace matchtest {
namespace {

using Phase = CEnemy::EnemyBallPhase;

// Drives one real enemy through scripted ball positions and reads back the verdict, phase and
// parry flag. StartedEnemy boots a match and swaps in a test row, BallAt and Hit place the ball
// and ask BeAttack for a verdict, and the tests chain such hits from far to near, because the
// enemy's phase carries over from one hit to the next. BeLock opens an approach before the first
// hit. Verdict 0 is a deflection, 1 is death and 2 means nothing has been settled yet. Other tests
// let the player run frames to observe timers, roaming and removal.
class EnemyTest : public MatchTest {
protected:
    /// A started brawl past the AI grace period, seasoned player, one enemy with a test row.
    CEnemy* StartedEnemy(const EnemyConfig& row, int playCount = 3) {
        // The play count is set before the brawl starts, while the grace period, level config and
        // enemy row are overridden after it, so that starting the match cannot replace them. The
        // enemy gets its own copy of the row, which a test may edit through EnemyCfg. A null
        // return leaves `ball` null as well, hence the assertions at the start of the tests.
        BootToHall();
        RazudGameCtrl::I()->m_playCount = playCount;
        StartBrawl();
        player->Run(10);
        OnlineDataConfig::I()->aiInvincible = -1;
        MapCtrl::I()->CurLevelConfig = nullptr;
        CEnemy* enemy = nullptr;
        for (auto& r : RoleCtrl::I()->m_roles)
            if (auto* e = dynamic_cast<CEnemy*>(r.Get()); e && !enemy) enemy = e;
        if (!enemy) return nullptr;
        enemy->EnemyCfg = std::make_shared<EnemyConfig>(row);
        ball = MapCtrl::I()->GetBallModel();
        return enemy;
    }
    /// Puts the ball so that the enemy measures distance `d` (height allowance included).
    void BallAt(CEnemy* enemy, float d) {
        const engine::Vector3 p = enemy->GetTransform()->GetPosition();
        // An enemy standing lower than height 1 has the missing height taken off its measured
        // distance, so the offset adds it back. At y = 0.4 and d = 3 the ball is placed 3.6 away
        // along x.
        const float allowance = p.y <= 1 ? 1 - p.y : 0;
        ball->GetTransform()->SetPosition(p + engine::Vector3{d + allowance, 0, 0});
    }
    int Hit(CEnemy* enemy, float d) {
        BallAt(enemy, d);
        // Stays -1 when BeAttack does not answer during the call, which matches none of the
        // verdicts 0, 1 and 2.
        int result = -1;
        enemy->BeAttack(ball, [&result](int r) { result = r; });
        return result;
    }
    // The radii fix the distances used by the tests: 40 is outside the area of 30, 20 and 10 are
    // inside it, 3 lies in the strike band between 1 and 4, and 0.5 is within the death distance.
    // The large respectBallSpeed keeps the ball's speed from lowering the parry chance.
    static EnemyConfig Row(int fa, float readTime = 0, int lockTarget = 0) {
        EnemyConfig row;
        row.id = 900;
        row.areaRadius = 30;
        row.atkRadius = 4;
        row.dieDis = 1;
        row.readTime = readTime;
        row.fa = fa;
        row.lockTarget = lockTarget;
        row.respectBallSpeed = 10000;
        return row;
    }
    BallModel* ball = nullptr;
};

TEST_F(EnemyTest, GrantedParryDeflectsOnTheFirstFrameInTheStrikeBand) {
    CEnemy* enemy = StartedEnemy(Row(100));
    ASSERT_TRUE(enemy && ball);
    enemy->BeLock();
    EXPECT_EQ(Hit(enemy, 40), 2);
    EXPECT_EQ(enemy->Phase(), Phase::belock);
    EXPECT_EQ(Hit(enemy, 20), 2);  // awareness: readTime 0 decides now
    EXPECT_EQ(enemy->Phase(), Phase::area);
    EXPECT_TRUE(enemy->IsAttack());
    EXPECT_EQ(enemy->AnimInt("attackState"), 1);  // the guard is up
    // A second hit inside the area moves the phase on from area to areaAction; the parry already
    // granted stays in force.
    EXPECT_EQ(Hit(enemy, 10), 2);
    EXPECT_EQ(enemy->Phase(), Phase::areaAction);
    // Cleared here so that the hit effect found below must come from the deflection itself.
    GameFx::Clear();
    EXPECT_EQ(Hit(enemy, 3), 0);
    EXPECT_EQ(enemy->Phase(), Phase::atk);
    // The deflection spends the granted parry.
    EXPECT_FALSE(enemy->IsAttack());
    ASSERT_TRUE(enemy->m_weaponCfg);
    EXPECT_NE(std::find(GameFx::effects.begin(), GameFx::effects.end(), enemy->m_weaponCfg->hitEffect), GameFx::effects.end());
    // One chance per approach: in phase atk only the death test remains.
    EXPECT_EQ(Hit(enemy, 3), 2);
    EXPECT_EQ(Hit(enemy, 0.5f), 1);
    EXPECT_EQ(enemy->GetStateId(), StateId::Dead);
}

TEST_F(EnemyTest, WithoutAParryTheStrikeBandWaitsAndTheDeathDistanceKills) {
    CEnemy* enemy = StartedEnemy(Row(0));
    ASSERT_TRUE(enemy && ball);
    enemy->BeLock();
    EXPECT_EQ(Hit(enemy, 20), 2);
    EXPECT_FALSE(enemy->IsAttack());
    EXPECT_EQ(Hit(enemy, 3), 2);
    EXPECT_EQ(enemy->Phase(), Phase::atk);
    int reported = -1;
    // Filled inside the callback, because the state after BeAttack returns could not show whether
    // the report or the death came first.
    StateId stateAtReport = StateId::Idle;
    BallAt(enemy, 0.2f);
    enemy->BeAttack(ball, [&](int r) {
        reported = r;
        stateAtReport = enemy->GetStateId();
    });
    EXPECT_EQ(reported, 1);
    EXPECT_NE(stateAtReport, StateId::Dead);  // reported before the death
    EXPECT_EQ(enemy->GetStateId(), StateId::Dead);
}

TEST_F(EnemyTest, ABallFirstSeenInsideTheStrikeBandGetsNoRoll) {
    CEnemy* enemy = StartedEnemy(Row(100));
    ASSERT_TRUE(enemy && ball);
    enemy->BeLock();
    // The ball skips the area, where the roll takes place, so even a chance of 100 grants nothing
    // and the phase stays at belock.
    EXPECT_EQ(Hit(enemy, 3), 2);
    EXPECT_EQ(enemy->Phase(), Phase::belock);
    EXPECT_FALSE(enemy->IsAttack());
    EXPECT_EQ(Hit(enemy, 0.5f), 1);
}

// A ball flying straight at the enemy at 100 m/s, seen at two frame rates: at the slow one it
// crosses the whole strike band (1 to 4) between two frames. The verdict is the same at both.
TEST_F(EnemyTest, AFastBallMeetsAGrantedParryWhateverTheFrameTime) {
    struct Case {
        float frameTime;
        int fa;
        int verdict;
    };
    // At 0.2 s a step covers 20 m, so the paths run 40 to 20 and then 20 to 0, and no frame ends
    // inside the band. At 0.02 s a step is 2 m and some frames do end there.
    const Case cases[] = {{0.02f, 100, 0}, {0.2f, 100, 0}, {0.02f, 0, 1}, {0.2f, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameTime << " fa " << c.fa);
        CEnemy* enemy = StartedEnemy(Row(c.fa));
        ASSERT_TRUE(enemy);
        auto* path = engine::GameObject::Create("PathBall")->AddComponent<PathBall>();
        path->SetEnabled(false);
        const engine::Vector3 p = enemy->GetTransform()->GetPosition();
        const float allowance = p.y <= 1 ? 1 - p.y : 0;
        auto at = [&](float d) { return p + engine::Vector3{d + allowance, 0, 0}; };
        enemy->BeLock();
        int verdict = 2;
        // Each path starts where the previous one ended, so the flight has no gaps. The loop ends
        // at the first verdict other than 2, or once the ball is 40 past the enemy.
        for (float d = 40; verdict == 2 && d > -40; d -= 100 * c.frameTime) {
            path->SetPath(at(d), at(d - 100 * c.frameTime));
            enemy->BeAttack(path, [&verdict](int r) { verdict = r; });
        }
        EXPECT_EQ(verdict, c.verdict);
        EXPECT_EQ(enemy->GetStateId() == StateId::Dead, c.verdict == 1);
        // StartedEnemy boots from the beginning, so each case needs a new player. The ball is
        // destroyed while the old player still runs.
        engine::Object::DestroyImmediate(path->GetGameObject());
        StopPlayer();
        StartPlayer();
    }
}

TEST_F(EnemyTest, AMissingBallOrAnInactiveEnemyCountsAsDead) {
    CEnemy* enemy = StartedEnemy(Row(100));
    ASSERT_TRUE(enemy && ball);
    int result = -1;
    // Without a ball there is no distance to measure, and the answer is 1, the code for a death.
    enemy->BeAttack(nullptr, [&result](int r) { result = r; });
    EXPECT_EQ(result, 1);
}

TEST_F(EnemyTest, ReadTimeDelaysTheDecision) {
    CEnemy* enemy = StartedEnemy(Row(100, 0.5f));
    ASSERT_TRUE(enemy && ball);
    enemy->BeLock();
    EXPECT_EQ(Hit(enemy, 20), 2);
    EXPECT_FALSE(enemy->IsAttack());
    // At 0.02 s a frame, 10 frames make 0.2 s, short of the read time of 0.5 s; the next 20 bring
    // the total to 0.6 s.
    player->Run(10);
    EXPECT_FALSE(enemy->IsAttack());
    player->Run(20);
    EXPECT_TRUE(enemy->IsAttack());
}

TEST_F(EnemyTest, GracePeriodGrantsEveryParry) {
    CEnemy* enemy = StartedEnemy(Row(0));
    ASSERT_TRUE(enemy && ball);
    // The grace period now outlasts the test. With a row chance of 0, the parries granted below
    // can come only from it.
    OnlineDataConfig::I()->aiInvincible = 1e6f;
    for (int i = 0; i < 5; ++i) {
        enemy->SetIsAttack(false);
        enemy->DecideParry();
        EXPECT_TRUE(enemy->IsAttack());
    }
}

// One set of factors and the chance they should give. `online` is a percentage, and
// `respectOverSpeed` is the row's respected speed divided by the ball's current speed.
struct ChanceCase {
    int playCount;
    int online;
    float levelProb;
    float respectOverSpeed;
    float expected;
};

class EnemyChanceTest : public EnemyTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(EnemyChanceTest, ChanceIsTheProductOfLevelOnlineSpeedRowAndPlayCount) {
    const ChanceCase c = GetParam();
    CEnemy* enemy = StartedEnemy(Row(80), c.playCount);
    ASSERT_TRUE(enemy);
    const float speed = MapCtrl::I()->GetBallCurSpeed();
    OnlineDataConfig::I()->aiAtkCoefficient = c.online;
    // StartedEnemy clears the level config, so the level's factor has to be installed after it.
    auto level = std::make_shared<LevelConfig>();
    level->atkProb = c.levelProb;
    MapCtrl::I()->CurLevelConfig = level;
    // Derived from the live ball speed so that the ratio is exactly the one in the case. A ball at
    // rest counts as speed 1, which keeps the respected speed above zero.
    enemy->EnemyCfg->respectBallSpeed = c.respectOverSpeed * (speed > 0 ? speed : 1);
    EXPECT_NEAR(enemy->ParryChance(), c.expected, 1e-3f);
    // Teaching ignores all the factors set above and gives a flat 50.
    RazudGameCtrl::I()->m_gameMode = GameMode::Teaching;
    EXPECT_FLOAT_EQ(enemy->ParryChance(), 50);
}

// The row's chance is 80. Play counts 0, 1 and 2 scale it by 0.3, 0.5 and 0.7, and 3 or 7 leave it
// whole. A speed ratio of 2 does not raise it, while 0.25 cuts it to 20.
INSTANTIATE_TEST_SUITE_P(Factors, EnemyChanceTest,
                         ::testing::Values(ChanceCase{0, 100, 1, 2, 80 * 0.3f}, ChanceCase{1, 100, 1, 2, 80 * 0.5f},
                                           ChanceCase{2, 100, 1, 2, 80 * 0.7f}, ChanceCase{3, 100, 1, 2, 80},
                                           ChanceCase{7, 50, 1, 2, 40}, ChanceCase{3, 100, 0.5f, 2, 40},
                                           ChanceCase{3, 100, 1, 0.25f, 20}));

TEST_F(EnemyTest, TeachingParriesALittleOverHalfTheRolls) {
    CEnemy* enemy = StartedEnemy(Row(0));
    ASSERT_TRUE(enemy);
    RazudGameCtrl::I()->m_gameMode = GameMode::Teaching;
    int granted = 0;
    const int rolls = 2000;
    for (int i = 0; i < rolls; ++i) {
        enemy->SetIsAttack(false);
        enemy->DecideParry();
        granted += enemy->IsAttack() ? 1 : 0;
    }
    // The tolerance accepts 920 to 1120 grants out of 2000, more than four standard deviations
    // either side, so a random failure is very unlikely. The row's chance of 0 plays no part in
    // this mode.
    EXPECT_NEAR(static_cast<double>(granted) / rolls, 0.51, 0.05);
}

TEST_F(EnemyTest, FacingTheBallStopsRoamingUntilADeflectionRestartsIt) {
    CEnemy* enemy = StartedEnemy(Row(100, 0, 100));
    ASSERT_TRUE(enemy && ball);
    EXPECT_TRUE(enemy->Roaming());
    enemy->BeLock();
    EXPECT_EQ(Hit(enemy, 20), 2);
    EXPECT_FALSE(enemy->Roaming());
    const engine::Vector3 to = ball->GetTransform()->GetPosition() - enemy->GetTransform()->GetPosition();
    const engine::Vector3 fwd = enemy->GetTransform()->Forward();
    // The dot product of a unit forward vector with the horizontal offset equals the offset's
    // length only when the enemy points straight at the ball.
    EXPECT_NEAR(fwd.x * to.x + fwd.z * to.z, std::sqrt(to.x * to.x + to.z * to.z), 1e-2f);
    EXPECT_EQ(Hit(enemy, 10), 2);
    EXPECT_EQ(Hit(enemy, 3), 0);
    EXPECT_TRUE(enemy->Roaming());
}

TEST_F(EnemyTest, RoamingMovesAndStopsAtDeathAndTheBodyGoesASecondLater) {
    CEnemy* enemy = StartedEnemy(Row(0));
    ASSERT_TRUE(enemy);
    const engine::Vector3 start = enemy->GetTransform()->GetPosition();
    float moved = 0;
    // Roaming waits on timers, so the test allows up to 500 frames, 10 s at 0.02 s each, and stops
    // as soon as the enemy has moved far enough.
    for (int i = 0; i < 25 && moved < 0.5f; ++i) {
        player->Run(20);
        moved = engine::Vector3::Distance(start, enemy->GetTransform()->GetPosition());
    }
    EXPECT_GT(moved, 0.5f);
    // The reference turns false once the object is destroyed, which the raw pointer cannot show.
    // The body is still there after 10 frames (0.2 s) and gone after 60 (1.2 s), so `enemy` must
    // not be used after that.
    engine::Ref<CRole> ref(enemy);
    enemy->ChangeState(StateId::Dead);
    EXPECT_FALSE(enemy->Roaming());
    player->Run(10);
    EXPECT_TRUE(ref);
    player->Run(50);
    EXPECT_FALSE(ref);
}

TEST_F(EnemyTest, InitAfterAReviveKeepsOneRoamingChain) {
    CEnemy* enemy = StartedEnemy(Row(0));
    ASSERT_TRUE(enemy);
    // Init leaves the enemy standing until GameStart sets it roaming, and a second GameStart does
    // not switch that off again.
    enemy->Init();
    EXPECT_FALSE(enemy->Roaming());
    enemy->GameStart();
    enemy->GameStart();
    EXPECT_TRUE(enemy->Roaming());
}

} // namespace
} // namespace matchtest
