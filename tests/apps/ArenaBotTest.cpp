// The bot in a running match: it plays only through fingers on the battle screen, wanders, and
// opens the guard on most approaches of the ball while missing some.
#include "tests/game/core/MatchTestSupport.h"

#include "apps/arena/ArenaBot.h"
#include "game/core/BallModel.h"
#include "game/screens/match/JpyStickUI.h"

namespace matchtest {
namespace {

class ArenaBotTest : public MatchTest {};

TEST_F(ArenaBotTest, WandersAndGuardsMostApproachesThroughTheJoystick) {
    BootToHall();
    StartBrawl();
    GameFramework::MsgDispatcher::SendMessage("OnCompleteCamearBlendig");  // the battle screen shows
    player->Run(10);
    CHero* hero = RoleCtrl::I()->Player();
    ASSERT_TRUE(hero);
    ASSERT_TRUE(GameUI::Get<JpyStickUI>());
    int moves = 0, guardsSeen = 0;
    GameFramework::MsgDispatcher::AddEventListener(
        "PlayerState", GameFramework::EventHandler::From(this, "bot-test", [&moves](const GameFramework::ObjectArray*) { ++moves; }));
    Arena::ArenaBot bot(21, 0.3f);
    const engine::Vector3 start = hero->GetTransform()->GetPosition();
    float farthest = 0;
    BallModel* ball = MapCtrl::I()->GetBallModel();
    ASSERT_TRUE(ball);
    // Only the test moves the ball: its own flight would add approaches of its own.
    ball->SetEnabled(false);
    const int approaches = 40;
    for (int a = 0; a < approaches; ++a) {
        bool guarded = false;
        // The ball comes in from 10 m to 0.5 m over 20 frames.
        for (int f = 0; f <= 20; ++f) {
            const engine::Vector3 h = hero->GetTransform()->GetPosition();
            ball->GetTransform()->SetPosition(h + engine::Vector3{10.0f - f * 0.475f, 1, 0});
            bot.Tick();
            player->Step();  // the finger's press and release reach the button over two frames
            guarded = guarded || hero->IsAttack();
        }
        ball->GetTransform()->SetPosition(hero->GetTransform()->GetPosition() + engine::Vector3{30, 1, 0});
        // Away long enough for the attack button's 2 s cool-down to end.
        for (int f = 0; f < 110; ++f) {
            bot.Tick();
            player->Step();
            if (f < 3) guarded = guarded || hero->IsAttack();
        }
        guardsSeen += guarded ? 1 : 0;
        farthest = std::max(farthest, engine::Vector3::Distance(start, hero->GetTransform()->GetPosition()));
    }
    GameFramework::MsgDispatcher::RemoveEventListener("PlayerState", GameFramework::EventHandler::From(this, "bot-test", {}));
    EXPECT_GT(moves, 10);
    EXPECT_GT(farthest, 1.0f);
    EXPECT_EQ(bot.Guards() + bot.Misses(), approaches);
    EXPECT_EQ(guardsSeen, bot.Guards());
    EXPECT_GT(bot.Misses(), 0);
    EXPECT_GT(bot.Guards(), bot.Misses());
}

TEST_F(ArenaBotTest, DoesNothingOutsideAStartedMatch) {
    BootToHall();
    int sent = 0;
    GameFramework::MsgDispatcher::AddEventListener(
        "PlayerState", GameFramework::EventHandler::From(this, "bot-idle", [&sent](const GameFramework::ObjectArray*) { ++sent; }));
    Arena::ArenaBot bot(3);
    for (int i = 0; i < 200; ++i) bot.Tick();
    GameFramework::MsgDispatcher::RemoveEventListener("PlayerState", GameFramework::EventHandler::From(this, "bot-idle", {}));
    EXPECT_EQ(sent, 0);
}

} // namespace
} // namespace matchtest
