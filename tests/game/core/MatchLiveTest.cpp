// The close-ball warning of the hero: a stop of time in the teaching match, which the prompted
// attack lifts, and the level's slow motion in a brawl, which lasts until the strike back.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/time/Time.h"
#include "game/core/BallModel.h"
#include "game/screens/match/JpyStickUI.h"

namespace matchtest {
namespace {

struct FreezeCase {
    const char* name;
    GameMode mode;
    float scaleAtTheWarning;  ///< the level's slow motion in a brawl, a stop in the teaching match
    float scaleAfterAttack;
};

class CloseBallFreezeTest : public MatchTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(CloseBallFreezeTest, ThePromptedAttackLiftsOnlyTheTeachingFreeze) {
    const FreezeCase& c = GetParam();
    BootToHall();
    RazudGameCtrl::I()->Init(c.mode);
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    CHero* hero = RoleCtrl::I()->Player();
    BallModel* ball = MapCtrl::I()->GetBallModel();
    ASSERT_TRUE(hero && ball);
    int attacks = 0;
    GameFramework::MsgDispatcher::AddEventListener(
        "HeroAttack", GameFramework::EventHandler::From(this, "attacks", [&attacks](const GameFramework::ObjectArray*) { ++attacks; }));
    // The ball comes within twice the guard reach of the hero, outside the guard band.
    const float guard = ConfigMgr::I()->settingConfig->hitTheShuttleScope;
    ball->GetTransform()->SetPosition(hero->GetTransform()->GetPosition() + engine::Vector3{1.5f * guard + 1, 1, 0});
    int verdict = -1;
    hero->BeAttack(ball, [&verdict](int code) { verdict = code; });
    EXPECT_EQ(verdict, 2) << c.name;
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scaleAtTheWarning) << c.name;

    GameUI::Get<JpyStickUI>()->ClickAttack();
    EXPECT_EQ(attacks, 1) << c.name;
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scaleAfterAttack) << c.name;
    // Frames run on: the clock of a lifted freeze advances.
    const float before = RazudGameCtrl::I()->GameTime;
    player->Run(3);
    EXPECT_GT(RazudGameCtrl::I()->GameTime, before) << c.name;
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Modes, CloseBallFreezeTest,
                         ::testing::Values(FreezeCase{"teaching", GameMode::Teaching, 0.0f, 1.0f},
                                           FreezeCase{"brawl", GameMode::Brawl, 0.5f, 0.5f}),
                         [](const ::testing::TestParamInfo<FreezeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace matchtest
