// The after-match chain over a table of outcomes: which screens open, in which order, each
// only after the previous one closed, with the online defaults of the win pack (wins 4 and 6)
// and of the angel-and-demon offer (finished matches 5 and 8).
#include "tests/game/data/meta/MetaTestSupport.h"

#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/GameOverTipLogicCtr.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/RewardCtr.h"
#include "game/data/meta/WinPackCtr.h"

namespace metatest {
namespace {

const char* const kChainScreens[] = {"KillRankUI", "KillRankOverUI", "CommonPropUI", "WinPackUI", "DevilAngelUI"};

class AfterMatchChainTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        for (auto release : {&ChangeSkinCtr::Release, &GameOverTipLogicCtr::Release, &KillRankCtr::Release, &WinPackCtr::Release})
            release();
        ChangeSkinCtr::I()->Init();
        KillRankCtr::I()->Init();
        WinPackCtr::I()->Init();
        // One level-plan row due at the first level-plan count: a pending reward when asked for.
        Online()->onLineRewardTable =
            R"({"Datas":[{"id":77,"jindu":0,"type":2,"way":[1],"rewardType":1,"skin":999,"Params":1}]})";
        Online()->onLineLevelReward = 0;
        ConfigMgr::I()->dicReward().clear();
        RewardCtr::I()->OnInit();
    }
    void TearDown() override {
        GameOverTipLogicCtr::I()->StopChain();
        KillRankCtr::I()->Dispose();
        WinPackCtr::I()->Dispose();
        MetaTest::TearDown();
    }
    /// Runs the chain to its end, closing each screen it opens one frame after it appeared;
    /// answers the screens in the order they were seen open. Fails when two chain screens were
    /// open together unless `together` allows it.
    std::vector<std::string> Drive(bool together = false) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < 600; ++frame) {
            std::vector<std::string> open;
            for (const char* name : kChainScreens)
                if (IsOpen(name)) open.push_back(name);
            if (!together) {
                EXPECT_LE(open.size(), 1u) << "screens open together at frame " << frame;
            }
            for (const std::string& name : open) {
                seen.push_back(name);
                Close(name);
            }
            if (!GameOverTipLogicCtr::I()->IsChainRunning() && open.empty()) break;
            Frames(1);
        }
        EXPECT_FALSE(GameOverTipLogicCtr::I()->IsChainRunning());
        return seen;
    }
    /// A match end as the result screen leaves it: the counters advanced, the reward plans run.
    void EndMatch(bool win, int kills, int finished, int wins, bool reward) {
        Game()->FinishGameNum(finished);
        Game()->WinCount(wins);
        Local()->SetIntSaved(IntSaved::PlayerCompletLevel, reward ? 1 : 0);
        Local()->SetIntSaved(IntSaved::CurrLevelRewardPlan, 0);
        Local()->SetBoolSaved(BoolSaved::KillRewardComplete, true);
        RewardCtr::I()->OnPlayerLevelComplete();
        Local()->SetIntSaved(IntSaved::PlayerCompletLevel, reward ? 1 : 0);
        RewardCtr::I()->OnNeedReward();
        GameOverTipLogicCtr::I()->GameOver(DeadUIData{win, "", "", kills, kills * 10});
        Close("GameOverUI");
        GameOverTipLogicCtr::I()->CheckOpenUI();
    }
    /// A contest running with the player's row at `playerKills`.
    void RunContest(int playerKills) {
        Game()->FinishGameNum(Online()->killRankOpen);
        bool justOpened = false;
        ASSERT_TRUE(KillRankCtr::I()->IsNeedOpen(justOpened));
        Close("KillRankUI");
        KillRankCtr::I()->playerInfo()->killNum = playerKills;
    }
};

struct Outcome {
    const char* name;
    bool win;
    int kills, finished, wins;
    bool reward, contest, packBuildable;
    std::vector<std::string> screens;
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class AfterMatchOutcomeTest : public AfterMatchChainTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(AfterMatchOutcomeTest, OpensItsScreensOneAfterAnother) {
    const Outcome& o = GetParam();
    ASSERT_EQ(Online()->onlineWinPackFirstOpen, 4);
    ASSERT_EQ(Online()->onlineWinPackLastOpen, 6);
    ASSERT_EQ(Online()->onlineAngleGiftFirstOpen, 5);
    ASSERT_EQ(Online()->onlineAngleGiftLastOpen, 8);
    if (o.contest) RunContest(0);
    if (!o.packBuildable) ConfigMgr::I()->dicRole.clear();
    EndMatch(o.win, o.kills, o.finished, o.wins, o.reward);
    EXPECT_EQ(Drive(), o.screens);
}

const Outcome kOutcomes[] = {
    {"LossNoCountMatches", false, 0, 3, 0, false, false, true, {}},
    {"LossAtFirstAngelCount", false, 1, 5, 0, false, false, true, {"DevilAngelUI"}},
    {"LossAtLastAngelCount", false, 1, 8, 0, false, false, true, {"DevilAngelUI"}},
    {"LossBetweenAngelCounts", false, 1, 6, 0, false, false, true, {}},
    {"LossAfterLastAngelCount", false, 1, 9, 0, false, false, true, {}},
    {"LossAtWinPackCountOffersNoPack", false, 1, 7, 4, false, false, true, {}},
    {"WinAtFirstPackCount", true, 2, 7, 4, false, false, true, {"WinPackUI"}},
    {"WinAtLastPackCount", true, 2, 9, 6, false, false, true, {"WinPackUI"}},
    {"WinBetweenPackCounts", true, 2, 9, 5, false, false, true, {}},
    {"WinPackAndAngelCountShowsOnlyThePack", true, 2, 5, 4, false, false, true, {"WinPackUI"}},
    {"WinWhosePackCannotBeBuiltFallsToTheAngel", true, 2, 5, 4, false, false, false, {"DevilAngelUI"}},
    {"WinAtAngelCountOnly", true, 2, 8, 3, false, false, true, {"DevilAngelUI"}},
    {"RewardThenAngel", false, 1, 5, 0, true, false, true, {"CommonPropUI", "DevilAngelUI"}},
    {"RewardThenPack", true, 1, 7, 6, true, false, true, {"CommonPropUI", "WinPackUI"}},
    {"ContestBoardThenRewardThenAngel", false, 3, 8, 0, true, true, true, {"KillRankUI", "CommonPropUI", "DevilAngelUI"}},
    {"ContestWithoutKillsSkipsTheBoard", false, 0, 8, 0, false, true, true, {"DevilAngelUI"}},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, AfterMatchOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AfterMatchChainTest, TheResultScreenGetsTheRecordAndTheCallbackThatStartsTheChain) {
    Game()->FinishGameNum(5);
    GameOverTipLogicCtr::I()->GameOver(DeadUIData{false, "", "", 2, 20});
    GameFramework::BaseUI* result = UI()->GetUI("GameOverUI");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetArg<DeadUIData>(0).m_DeadCount, 2);
    EXPECT_EQ(GameOverTipLogicCtr::I()->Last().m_GetGold, 20);
    EXPECT_FALSE(GameOverTipLogicCtr::I()->IsChainRunning()) << "nothing before the screen has shown itself";
    const auto shown = result->GetArg<std::function<void()>>(1);
    ASSERT_TRUE(shown);
    shown();
    EXPECT_EQ(Drive(), std::vector<std::string>{"DevilAngelUI"});
}

TEST_F(AfterMatchChainTest, KillsThatEndTheContestDoNotWaitForTheBoard) {
    RunContest(6);
    Game()->FinishGameNum(6);
    KillRankCtr::I()->allowAotoOpenUI = true;
    EndMatch(false, 7, 6, 0, true);
    // The contest's own screens and the reward dialog are open in the same frame.
    EXPECT_EQ(Drive(true), (std::vector<std::string>{"KillRankUI", "KillRankOverUI", "CommonPropUI"}));
    EXPECT_FALSE(KillRankCtr::I()->IsOpen());
    // Closing the board settled it; the player's row stopped at the target.
    EXPECT_EQ(KillRankCtr::I()->playerInfo()->killNum, Online()->killRankKillMax);
}

TEST_F(AfterMatchChainTest, StoppingTheChainAtTheBoardOpensNothingMore) {
    RunContest(0);
    EndMatch(false, 3, 8, 0, true);
    ASSERT_GE(FramesUntil([] { return IsOpen("KillRankUI"); }), 0);
    GameOverTipLogicCtr::I()->StopChain();  // the result screen went away
    Close("KillRankUI");
    Frames(10);
    for (const char* name : kChainScreens) EXPECT_FALSE(IsOpen(name)) << name;
}

TEST_F(AfterMatchChainTest, ASecondStartBeginsAgainFromTheFirstStep) {
    EndMatch(false, 1, 5, 0, true);
    ASSERT_GE(FramesUntil([] {
                  if (IsOpen("CommonPropUI")) Close("CommonPropUI");
                  return IsOpen("DevilAngelUI");
              }),
              0);
    GameOverTipLogicCtr::I()->CheckOpenUI();
    // The restarted chain shows the pending dialog again, then the offer once more.
    EXPECT_EQ(Drive(true), (std::vector<std::string>{"CommonPropUI", "DevilAngelUI", "DevilAngelUI"}));
}

} // namespace
} // namespace metatest
