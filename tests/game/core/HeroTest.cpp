// The hero's hit rule against the ball: guard band, fatal reach, the path of a fast ball over
// a whole frame, automatic guard and invincibility.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/time/Time.h"
#include "game/core/BallModel.h"
#include "tests/game/core/PathBall.h"

namespace matchtest {
namespace {

class HeroTest : public MatchTest {
protected:
    CHero* StartedHero() {
        BootToHall();
        StartBrawl();
        if (BallModel* ball = MapCtrl::I()->GetBallModel()) ball->SetEnabled(false);
        player->Run(10);
        CHero* hero = RoleCtrl::I()->Player();
        m_ball = engine::GameObject::Create("PathBall")->AddComponent<PathBall>();
        m_ball->SetEnabled(false);
        return hero;
    }
    void TearDown() override {
        if (PathBall* b = m_ball.Get()) engine::Object::DestroyImmediate(b->GetGameObject());
        engine::Time::SetTimeScale(1);
        MatchTest::TearDown();
    }
    /// A ball point whose height-adjusted distance to the hero is `d` (along +z at height h.y).
    engine::Vector3 At(CHero* hero, float d) const {
        const engine::Vector3 h = hero->GetTransform()->GetPosition();
        const float lift = h.y <= 1 ? 1 - h.y : 0;
        return h + engine::Vector3{0, 0, d + lift};
    }
    int Hit(CHero* hero) {
        int code = -1;
        hero->BeAttack(m_ball.Get(), [&code](int c) { code = c; });
        return code;
    }
    float Guard() const { return ConfigMgr::I()->settingConfig->hitTheShuttleScope; }
    float Fatal() const { return ConfigMgr::I()->settingConfig->hitTheDieScope; }
    engine::Ref<PathBall> m_ball;
};

TEST_F(HeroTest, AStillBallIsStruckBackInTheBandOnlyWhenGuardedAndKillsInsideTheFatalReach) {
    CHero* hero = StartedHero();
    ASSERT_LT(Fatal(), Guard());
    struct Case {
        const char* name;
        float d;
        bool guard;
        bool wudi;
        int code;
    };
    const float mid = (Guard() + Fatal()) / 2;
    const std::vector<Case> cases = {
        {"far", Guard() * 3, true, false, 2},
        {"band, guard up", Guard() - 0.01f, true, false, 0},
        {"band, no guard", mid, false, false, 2},
        {"band, invincible", mid, false, true, 0},
    };
    for (const auto& c : cases) {
        hero->SetIsAttack(c.guard);
        PlayerConst::wudi = c.wudi;
        const auto p = At(hero, c.d);
        m_ball->SetPath(p, p);
        EXPECT_EQ(Hit(hero), c.code) << c.name;
    }
    PlayerConst::wudi = false;
    // Inside the fatal reach from the start of the frame: the guard does not help.
    hero->SetIsAttack(true);
    const auto p = At(hero, Fatal() - 0.01f);
    m_ball->SetPath(p, p);
    EXPECT_EQ(Hit(hero), 1);
    EXPECT_EQ(hero->AnimInt("state"), 4);
    EXPECT_NE(State(), RazudGameState::Start);
}

// A ball fast enough to cross the whole band between two frames is met in the band.
TEST_F(HeroTest, AFastBallCrossingTheBandInOneFrameIsStillStruckBack) {
    CHero* hero = StartedHero();
    hero->SetIsAttack(true);
    m_ball->SetPath(At(hero, Guard() + 3), At(hero, 0.05f));
    EXPECT_EQ(Hit(hero), 0);
    // Through and past the hero in one frame.
    hero->SetIsAttack(true);
    m_ball->SetPath(At(hero, Guard() + 3), At(hero, -Guard() - 3));
    EXPECT_EQ(Hit(hero), 0);
    EXPECT_EQ(State(), RazudGameState::Start);
    // Unguarded, the same path kills.
    hero->SetIsAttack(false);
    m_ball->SetPath(At(hero, Guard() + 3), At(hero, 0.05f));
    EXPECT_EQ(Hit(hero), 1);
}

TEST_F(HeroTest, InvincibleTheGuardRisesOnceWhenTheBallComesNear) {
    CHero* hero = StartedHero();
    hero->StartInvincible();
    ASSERT_TRUE(PlayerConst::wudi);
    const auto far = At(hero, Guard() + 4);
    m_ball->SetPath(far, far);
    EXPECT_EQ(Hit(hero), 2);
    EXPECT_TRUE(hero->IsAttack());
    EXPECT_TRUE(hero->HighlightOn());
}

TEST_F(HeroTest, ASecondPressDoesNotLengthenTheGuardWindow) {
    CHero* hero = StartedHero();
    const float window = ConfigMgr::I()->settingConfig->hitTheShuttleTime;
    const int frames = static_cast<int>(std::lround(window / 0.02f));
    ASSERT_GT(frames, 4);
    hero->ShieldAction();
    player->Run(frames / 2);
    hero->ShieldAction();
    EXPECT_TRUE(hero->IsAttack());
    player->Run(frames - frames / 2 + 2);
    EXPECT_FALSE(hero->IsAttack());
}

TEST_F(HeroTest, ANearBallSlowsTimeOnceAndTheStrikeBackRestoresIt) {
    CHero* hero = StartedHero();
    auto level = std::make_shared<LevelConfig>(*MapCtrl::I()->CurLevelConfig);
    level->timeScale = 0.25f;
    MapCtrl::I()->CurLevelConfig = level;
    hero->BeLock();
    const auto near = At(hero, Guard() * 1.5f);
    m_ball->SetPath(near, near);
    EXPECT_EQ(Hit(hero), 2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    hero->SetIsAttack(true);
    const auto band = At(hero, Guard() - 0.01f);
    m_ball->SetPath(band, band);
    EXPECT_EQ(Hit(hero), 0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(hero->HighlightOn());
}

// A revive while invincible ends the invincibility, with its message.
TEST_F(HeroTest, AReviveEndsARunningInvincibility) {
    CHero* hero = StartedHero();
    std::vector<bool> buff;
    GameFramework::MsgDispatcher::AddEventListener(
        "InvincibleBuffState", GameFramework::EventHandler::From(this, "buff", [&buff](const GameFramework::ObjectArray* a) {
            if (a && !a->empty())
                if (auto* b = (*a)[0].As<bool>()) buff.push_back(*b);
        }));
    hero->StartInvincible();
    hero->StartInvincible();  // ignored while invincible
    EXPECT_EQ(GameCtrl::I()->TempData->InvincibleNum, 1);
    hero->Reset();
    EXPECT_TRUE(PlayerConst::wudi);  // a reset alone leaves it
    hero->GameContinue();
    EXPECT_FALSE(PlayerConst::wudi);
    EXPECT_EQ(buff, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace matchtest
