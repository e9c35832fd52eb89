// The kill plan and the level plan over a reward table: one reward due per match at most,
// owned skins skipped, surplus kills dropped, a lost position ending the kill plan.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/RewardCtr.h"

namespace metatest {
namespace {

// Kill plan: jindu 1 role 50 (2 kills), jindu 2 weapon 60 (3), jindu 3 ball 70 (4).
// Level plan: role 51 at count 2, role 52 at count 4.
constexpr const char* kTable = R"({"Datas":[
  {"id":1,"jindu":1,"type":1,"way":[1],"rewardType":1,"skin":50,"Params":2},
  {"id":2,"jindu":2,"type":1,"way":[1],"rewardType":2,"skin":60,"Params":3},
  {"id":3,"jindu":3,"type":1,"way":[1],"rewardType":3,"skin":70,"Params":4},
  {"id":4,"jindu":0,"type":2,"way":[1],"rewardType":1,"skin":51,"Params":2},
  {"id":5,"jindu":0,"type":2,"way":[1],"rewardType":1,"skin":52,"Params":4}]})";

// Plays matches against a RewardCtr loaded with kTable and reads back the reward due and the saved
// progress. Match repeats the same call order each time: finished count, level part, kills,
// skipping of owned rows, then the question whether a reward is due. Progress lives in Local()
// under saved keys, so tests set those keys to start from any position and read them to see what a
// match changed.
class RewardCtrTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        ChangeSkinCtr::Release();
        ChangeSkinCtr::I()->Init();
        Online()->onLineRewardTable = kTable;
        Online()->onLineKillReward = 1;
        Online()->onLineLevelReward = 0;
        // Emptied before OnInit so that the plans hold just the five rows of kTable.
        ConfigMgr::I()->dicReward().clear();
        rewards = RewardCtr::I();
        rewards->OnInit();
        // Written after OnInit so that each test starts at the first kill row with nothing
        // gathered, whatever the controller did on loading.
        Local()->SetIntSaved(IntSaved::CurrKillRewardID, 1);
        Local()->SetIntSaved(IntSaved::CurrKillRewardPlan, 0);
        Local()->SetBoolSaved(BoolSaved::KillRewardComplete, false);
        Local()->SetIntSaved(IntSaved::PlayerCompletLevel, 0);
        Local()->SetIntSaved(IntSaved::CurrLevelRewardPlan, 0);
    }
    /// One match as the result screen drives the plans; the id of the reward due, 0 for none.
    int Match(int kills) {
        // Raised before the plans run, because the online thresholds are compared with a count
        // that includes this match.
        Game()->FinishGameNum(Game()->FinishGameNum() + 1);
        rewards->OnPlayerLevelComplete();
        rewards->OnPlayerKill(kills);
        rewards->UpDataKillID();
        const bool due = rewards->OnNeedReward();
        // The flag and the config must agree in every match: a due reward has a row, and no reward
        // means a null row.
        EXPECT_EQ(due, rewards->GetRrewardConfig() != nullptr);
        return due ? rewards->GetRrewardConfig()->id : 0;
    }
    static int Position() { return Local()->GetIntSaved(IntSaved::CurrKillRewardID); }
    static int Gathered() { return Local()->GetIntSaved(IntSaved::CurrKillRewardPlan); }
    static bool KillPlanDone() { return Local()->GetBoolSaved(BoolSaved::KillRewardComplete); }
    RewardCtr* rewards = nullptr;
};

TEST_F(RewardCtrTest, TheTableSplitsIntoTwoPlansInTableOrder) {
    ASSERT_EQ(rewards->KillPlan().size(), 3u);
    ASSERT_EQ(rewards->LevelPlan().size(), 2u);
    EXPECT_EQ(rewards->KillPlan()[2]->id, 3);
    EXPECT_EQ(rewards->LevelPlan()[0]->id, 4);
    EXPECT_EQ(rewards->MaxLevelParams(), 4);
    EXPECT_EQ(rewards->m_CurrConfig()->id, 1);
    // Reward type 2 must ask about Arms; the two answers are compared, so it does not matter
    // whether weapon 1 is owned.
    EXPECT_TRUE(rewards->IsHaveProp(2, 1) == ChangeSkinCtr::I()->IsHava(ChangeSkinEnum::Arms, 1));
}

TEST_F(RewardCtrTest, SurplusKillsAreDroppedWhenTheRewardComesDue) {
    EXPECT_EQ(Match(1), 0);
    EXPECT_EQ(Gathered(), 1);
    EXPECT_FALSE(rewards->m_KillRewardIsFill());
    // 1 + 4 kills pass the 2 that row 1 needs, so the position moves to 2 and the gathered count
    // returns to 0.
    EXPECT_EQ(Match(4), 1) << "5 kills towards 2";
    EXPECT_EQ(Gathered(), 0) << "not 3";
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(Match(0), 0) << "the pending reward lasts one match";
}

TEST_F(RewardCtrTest, WithoutTheOnlineSwitchKillsNeverCount) {
    Online()->onLineKillReward = 0;
    EXPECT_FALSE(rewards->g_IsUnlockKill());
    // Nine kills would be enough for any kill row, so the 0 comes from the switch.
    EXPECT_EQ(Match(9), 0);
    EXPECT_EQ(Gathered(), 0);
}

TEST_F(RewardCtrTest, KillsCountOnlyOnceEnoughMatchesAreFinished) {
    Online()->onLineKillReward = 3;
    Match(2);
    Match(2);
    EXPECT_EQ(Gathered(), 0);
    Match(1);  // the third finished match
    // Just the third match's kill is there; the four from the first two matches are not added
    // later.
    EXPECT_EQ(Gathered(), 1);
}

TEST_F(RewardCtrTest, OwnedRowsAreSkippedKeepingTheGatheredKills) {
    ChangeSkinCtr::I()->AddItem(ChangeSkinEnum::Exterio, 50);
    Local()->SetIntSaved(IntSaved::CurrKillRewardPlan, 2);
    rewards->UpDataKillID();
    // Role 50 is owned, so row 1 is passed over without a reward, and the 2 kills now count
    // towards the 3 of row 2.
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(Gathered(), 2);
    ChangeSkinCtr::I()->AddItem(ChangeSkinEnum::Arms, 60);
    ChangeSkinCtr::I()->AddItem(ChangeSkinEnum::BallEffects, 70);
    rewards->UpDataKillID();
    EXPECT_TRUE(KillPlanDone()) << "no unowned row left";
    EXPECT_EQ(Match(50), 0);
}

TEST_F(RewardCtrTest, AKillRewardComesBeforeALevelRewardOfTheSameMatch) {
    Local()->SetIntSaved(IntSaved::PlayerCompletLevel, 2);
    // Two kills fill row 1 while the level count of 2 already reaches row 4; the kill row wins and
    // row 4 follows in the next match.
    EXPECT_EQ(Match(2), 1);
    EXPECT_EQ(Local()->GetIntSaved(IntSaved::CurrLevelRewardPlan), 0) << "the level part waits";
    EXPECT_EQ(Match(0), 4);
}

TEST_F(RewardCtrTest, TwoLevelRowsDueTogetherComeOneMatchApart) {
    Local()->SetBoolSaved(BoolSaved::KillRewardComplete, true);
    Local()->SetIntSaved(IntSaved::PlayerCompletLevel, 4);  // as after a table change
    Online()->onLineLevelReward = 1000;                     // the count does not move
    EXPECT_EQ(Match(0), 4);
    // The saved plan is 2, the count row 4 asks for, not the 4 already reached, so row 5 is still
    // to come.
    EXPECT_EQ(Local()->GetIntSaved(IntSaved::CurrLevelRewardPlan), 2);
    EXPECT_EQ(Match(0), 5);
    EXPECT_EQ(Match(0), 0);
}

TEST_F(RewardCtrTest, TheLevelCountGrowsAfterTheOnlineThresholdUpToTheLastRow) {
    Local()->SetBoolSaved(BoolSaved::KillRewardComplete, true);
    Online()->onLineLevelReward = 2;
    std::vector<int> due;
    for (int match = 1; match <= 9; ++match) due.push_back(Match(0));
    // Counting starts with the third finished match; rows come due at counts 2 and 4.
    EXPECT_EQ(due, (std::vector<int>{0, 0, 0, 4, 0, 5, 0, 0, 0}));
    EXPECT_EQ(Local()->GetIntSaved(IntSaved::PlayerCompletLevel), 4);
}

TEST_F(RewardCtrTest, APositionNotInTheTableEndsTheKillPlanOnly) {
    Log log;
    Local()->SetIntSaved(IntSaved::CurrKillRewardID, 9);
    Local()->SetIntSaved(IntSaved::PlayerCompletLevel, 2);
    // The 5 kills bring nothing since no row has id 9, yet level row 4 still comes due in the same
    // match.
    EXPECT_EQ(Match(5), 4);
    EXPECT_TRUE(KillPlanDone());
    EXPECT_TRUE(log.Has("CP---唯一为：9的奖励表没有这个ID???"));
    EXPECT_EQ(rewards->m_CurrConfig(), nullptr);
    // With no current row the fill check must answer false rather than read a null config.
    EXPECT_FALSE(rewards->m_KillRewardIsFill());
}

} // namespace
} // namespace metatest
