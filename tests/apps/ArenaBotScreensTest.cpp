// The bot on the real boot: a finger on the hall's start button, the match-making cards and the
// count-down seen on the way, then the match played with fingers on the battle screen.
#include "apps/arena/ArenaBot.h"
#include "framework/kernel/StartupFailure.h"
#include "game/core/GameUI.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/MatchUI.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/store/InsertPackUI.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Arena {
namespace {

using namespace Proj_ylm;

class ArenaBotScreensTest : public ArenaTest {};

TEST_F(ArenaBotScreensTest, TheBotStartsFromTheHallSeesTheCardsAndTheCountDownAndPlaysWithFingers) {
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    auto* game = RazudGameCtrl::I();
    ArenaBot bot(9);
    int openings = 0;  // of the match-making screen
    int cards = 0;     // most roles of a match with the match-making screen
    bool matchMaking = false;
    // The first launch shows the solo guide; its close button starts the teaching match. Guide
    // levels have no match-making screen.
    for (int match = 0; match < 4; ++match) {
        ASSERT_TRUE(StepUntil([&] {
            auto* guide = GameUI::Get<GuideSoloUI>();
            auto* hall = GameUI::Get<HallUI>();
            return game->m_GameState == RazudGameState::Enter && ((guide && guide->sceneObject) || (hall && hall->sceneObject));
        })) << match;
        ASSERT_TRUE(StepUntil([&] {
            auto* guide = GameUI::Get<GuideSoloUI>();
            auto* hall = GameUI::Get<HallUI>();
            if (guide && guide->sceneObject) bot.Tap(guide, "close_Btn");
            else if (hall && hall->sceneObject) bot.Tap(hall, "Bottom/scrimmage_Btn");
            return game->m_GameState != RazudGameState::Enter;
        })) << match;
        EXPECT_FALSE(GameUI::IsOpen<HallUI>()) << match;
        ASSERT_TRUE(StepUntil(
            [&] {
                if (auto* m = GameUI::Get<MatchUI>(); m && m->sceneObject) {
                    if (!matchMaking) ++openings;
                    matchMaking = true;
                    cards = std::max(cards, static_cast<int>(RoleCtrl::I()->m_allEnemyCfgs.size()) + 1);
                } else {
                    matchMaking = false;
                }
                bot.Tick();
                return game->m_GameState == RazudGameState::Win || game->m_GameState == RazudGameState::Lose ||
                       game->m_GameState == RazudGameState::Pause;
            },
            60 * 60 * 5))
            << match << " state " << static_cast<int>(game->m_GameState) << " stick visible "
            << (GameUI::Get<JpyStickUI>() && GameUI::Get<JpyStickUI>()->IsVisible());
        // Back to the hall for the next match.
        if (game->m_GameState == RazudGameState::Pause) RoleCtrl::I()->PlayerDead();
        ASSERT_TRUE(StepUntil([&] {
            // The interstitial's cover stops game time until it is answered: the bot watches.
            if (auto* cover = GameUI::Get<InsertPackUI>(); cover && cover->sceneObject) cover->ClickNormal();
            if (auto* over = GameUI::Get<GameOverUI>()) over->ClickClose();
            return game->m_GameState == RazudGameState::Enter && GameUI::IsOpen<HallUI>();
        }));
    }
    // Every card connected, one count-down per opening of the match-making screen.
    EXPECT_GE(cards, 2) << "a brawl with an opponent";
    EXPECT_EQ(bot.CardsSeen(), cards);
    EXPECT_EQ(bot.CountDownsSeen(), openings);
    EXPECT_GT(bot.Guards(), 0);
    EXPECT_EQ(MVRModule::GameData()->FinishGameNum(), 4);
}

} // namespace
} // namespace Arena
