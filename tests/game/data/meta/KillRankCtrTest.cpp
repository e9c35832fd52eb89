// The kill-ranking contest: opening at a match start, the rivals' growth by game time and by
// time away, the player's kills, the two end conditions, the cool-down and the saved board.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "framework/data/RandomHelper.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/KillRankCtr.h"

#include <set>

namespace metatest {
namespace {

// Runs the contest on a fake clock and stepped game time, reading its state from the saved board
// and from two messages counted by the fixture. StartContest lifts the finished matches to the
// online threshold and lets the controller open a contest; tests then let time pass, add kills or
// write rows directly. Growth comes by two ways, a game-time timer and a catch-up for time away,
// and the number of refresh messages tells how many steps were taken. Restart puts a new
// controller over the same record, while CloseAndReopen also saves, moves the clock and boots.
constexpr std::int64_t kMinute = 60000;

class KillRankCtrTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        GameFramework::RandomHelper::SetSeed(3);
        // Both listeners are in place before the first controller is made, so messages from its
        // Init count too. Tests interested in growth therefore set refreshes to 0 after the
        // contest has opened.
        GameFramework::MsgDispatcher::AddEventListener(
            "RefreshKillRank", GameFramework::EventHandler::From(this, "refresh", [this](const ObjectArray*) { ++refreshes; }));
        GameFramework::MsgDispatcher::AddEventListener(
            "KillRankOpenState", GameFramework::EventHandler::From(this, "state", [this](const ObjectArray* a) {
                openStates.push_back(*(*a)[0].As<bool>());
            }));
        Restart();
    }
    void TearDown() override {
        KillRankCtr::I()->Dispose();
        KillRankCtr::Release();
        MetaTest::TearDown();
    }
    /// A new controller over the record as it is now.
    void Restart() {
        // The first call comes from SetUp, when there is no controller yet to dispose of.
        if (ctr) ctr->Dispose();
        KillRankCtr::Release();
        ctr = KillRankCtr::I();
        ctr->Init();
    }
    /// The program closed and started again on the saved record `awayMs` later.
    void CloseAndReopen(std::int64_t awayMs) {
        // The pause time is stored before the clock moves, so the time away is exactly awayMs when
        // the new controller looks at it.
        StorePauseTime();
        ctr->Dispose();
        SaveAll();
        AdvanceClock(awayMs);
        Boot();
        Restart();
    }
    bool StartContest() {
        // Taking the greater value raises a low count to the threshold without lowering a higher
        // one: with a threshold of 5, 0 becomes 5 and 20 stays 20.
        Game()->FinishGameNum(std::max(Game()->FinishGameNum(), Online()->killRankOpen));
        bool justOpened = false;
        // True only if this very call opened the contest. The flag is read after IsNeedOpen has
        // filled it, as && works from left to right.
        return ctr->IsNeedOpen(justOpened) && justOpened;
    }
    KillRankData* Board() const { return ctr->Data(); }
    // Row id 0 is the player, so it is left out of the sum.
    int RivalKills() const {
        int total = 0;
        for (const KillRankInfo& row : Board()->KillRankInfoLst)
            if (row.confID != 0) total += row.killNum;
        return total;
    }
    // The argument is true when the game loses the foreground and false when it comes back; the
    // return is what sets off the catch-up.
    static void Pause(bool lost) { GameFramework::MsgDispatcher::SendMessage("GamePause", ObjectArray{lost}); }

    KillRankCtr* ctr = nullptr;
    int refreshes = 0;
    std::vector<bool> openStates;
};

TEST_F(KillRankCtrTest, AContestOpensAtTheMatchStartOnceEnoughMatchesAreFinished) {
    ASSERT_EQ(Online()->killRankOpen, 5);
    Received();
    bool justOpened = true;
    Game()->FinishGameNum(4);
    EXPECT_FALSE(ctr->IsNeedOpen(justOpened));
    EXPECT_FALSE(justOpened);
    Game()->FinishGameNum(5);
    EXPECT_TRUE(ctr->IsNeedOpen(justOpened));
    EXPECT_TRUE(justOpened);
    EXPECT_TRUE(ctr->IsNeedOpen(justOpened));
    EXPECT_FALSE(justOpened) << "already running";
    EXPECT_EQ(openStates, std::vector<bool>{true});
    ASSERT_EQ(Board()->KillRankInfoLst.size(), 5u);
    // The player's row comes first, with id 0, no kills and last rank 1; the four rivals follow
    // with last ranks 2 to 5.
    EXPECT_EQ(Board()->KillRankInfoLst[0], (KillRankInfo{0, 0, 1}));
    std::set<int> rivals;
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(Board()->KillRankInfoLst[i].lastRank, static_cast<int>(i) + 1);
        rivals.insert(Board()->KillRankInfoLst[i].confID);
    }
    // Four different ids in the set mean that no rival was drawn twice.
    EXPECT_EQ(rivals.size(), 4u);
    EXPECT_FALSE(rivals.count(0));
    const auto starts = ReceivedOf("activity_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].props["activity_name"], "KillMatch");
    // A threshold of 0 turns the contest off, although five finished matches would exceed it and
    // one is already running.
    Online()->killRankOpen = 0;
    EXPECT_FALSE(ctr->IsNeedOpen(justOpened)) << "switched off";
}

TEST_F(KillRankCtrTest, RivalsAreDrawnFromEveryRowOfTheRivalTable) {
    auto& table = ConfigMgr::I()->dicRankAiInfo;
    ASSERT_GE(table.size(), 5u);
    std::set<int> all, drawn;
    for (const auto& [id, row] : table) all.insert(row->ID);
    // Sixty contests with four rivals each are 240 draws, enough with the fixed seed for each row
    // to turn up.
    for (int contest = 0; contest < 60; ++contest) {
        // The board is emptied and marked closed before the restart, so the new controller finds
        // no contest to carry on and draws new rivals.
        Board()->KillRankInfoLst.clear();
        Board()->IsActivityOpen = 0;
        Restart();
        ASSERT_TRUE(StartContest());
        for (const KillRankInfo& row : Board()->KillRankInfoLst)
            if (row.confID != 0) drawn.insert(row.confID);
    }
    EXPECT_EQ(drawn, all) << "the last row is drawn too";
}

TEST_F(KillRankCtrTest, RivalsGrowUpToTwoKillsEveryThreeMinutesOfGameTime) {
    ASSERT_TRUE(StartContest());
    refreshes = 0;
    Seconds(179);
    EXPECT_EQ(refreshes, 0);
    // 179 s fall short of the 180 s step and 181 s pass it once.
    Seconds(2);
    EXPECT_EQ(refreshes, 1);
    // One step gives each of the four rivals at most 2 kills, so 8 together. No lower bound is
    // checked, as growth may be nothing.
    EXPECT_LE(RivalKills(), 8);
    EXPECT_EQ(ctr->playerInfo()->killNum, 0) << "the player's row never grows by itself";
    engine::Time::SetTimeScale(0.0f);  // the board is open over a match start
    // 200 s would be enough for another step if the timer ran on real time.
    Seconds(200);
    EXPECT_EQ(refreshes, 1) << "game time stopped";
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(KillRankCtrTest, ARestartDuringAContestMakesTheGrowthTimerAgain) {
    ASSERT_TRUE(StartContest());
    // One minute away is less than a step, so a refresh seen later has to come from the timer and
    // not from the catch-up.
    CloseAndReopen(kMinute);
    EXPECT_TRUE(ctr->IsOpen());
    EXPECT_TRUE(ctr->IsRefreshTiming());
    refreshes = 0;
    Seconds(181);
    EXPECT_EQ(refreshes, 1) << "rivals grow while the player plays after a restart";
}

TEST_F(KillRankCtrTest, TimeAwayCatchesUpOneStepPerThreeMinutes) {
    ASSERT_TRUE(StartContest());
    refreshes = 0;
    StorePauseTime();
    Pause(true);
    AdvanceClock(10 * kMinute);
    Pause(false);
    // 10 minutes hold three whole steps of 3 minutes.
    EXPECT_EQ(refreshes, 3) << "10 minutes away";
    CloseAndReopen(7 * kMinute);
    // 7 minutes add two steps, 3 + 2 = 5. The minute left over from before would not change that,
    // as 8 minutes hold two steps as well.
    EXPECT_EQ(refreshes, 5) << "a closed app counts too";
}

TEST_F(KillRankCtrTest, ACatchUpDoesNotCountTimeTheTimerAlreadyCovered) {
    StorePauseTime();  // a pause long before the contest
    AdvanceClock(60 * kMinute);
    ASSERT_TRUE(StartContest());
    refreshes = 0;
    Seconds(181);
    EXPECT_EQ(refreshes, 1);
    // The only stored pause time is over an hour old, which taken alone would give 20 steps or
    // more. The catch-up must not reach back past the contest's start or the step the timer has
    // just made.
    Pause(false);  // back without a new pause time stored
    EXPECT_EQ(refreshes, 1) << "the hour before the contest and the timer's step are not counted again";
    AdvanceClock(6 * kMinute);
    Pause(false);
    // Six further minutes are two steps, 1 + 2 = 3.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(KillRankCtrTest, AClockSetBackGivesNoGrowth) {
    ASSERT_TRUE(StartContest());
    refreshes = 0;
    StorePauseTime();
    // The time away comes out as -30 minutes and must count as none.
    AdvanceClock(-30 * kMinute);
    Pause(false);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(KillRankCtrTest, ThePlayersKillsAreCappedAndEndTheContest) {
    ASSERT_TRUE(StartContest());
    // Closed first, so that finding it open below shows that the end of the contest opened it.
    Close("KillRankUI");
    ctr->playerInfo()->killNum = 6;
    Game()->FinishGameNum(20);
    ctr->SetPlayerRankInfo(7);
    // 6 + 7 would be 13, but the target of 10 caps it. The controller's killNum keeps what was
    // really added, 10 - 6 = 4.
    EXPECT_EQ(ctr->playerInfo()->killNum, 10);
    EXPECT_EQ(ctr->killNum, 4);
    EXPECT_FALSE(ctr->IsOpen());
    EXPECT_EQ(Board()->IsActivityOpen, 0);
    // The number of finished matches is stored at the end, because the cool-down is counted from
    // it.
    EXPECT_EQ(Board()->ActivityEndLv, 20);
    EXPECT_EQ(Board()->IsNeedGetRew, 1);
    EXPECT_FALSE(ctr->IsRefreshTiming());
    EXPECT_TRUE(IsOpen("KillRankUI"));
    EXPECT_TRUE(IsOpen("KillRankOverUI"));
    EXPECT_EQ(openStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(Board()->GetNowRankNum(0), 1);
}

TEST_F(KillRankCtrTest, ThreeRivalsAtTheTargetEndTheContestTwoDoNot) {
    ASSERT_TRUE(StartContest());
    auto& rows = Board()->KillRankInfoLst;
    rows[1].killNum = rows[2].killNum = 10;
    EXPECT_FALSE(ctr->IsEnd());
    rows[3].killNum = 10;
    EXPECT_TRUE(ctr->IsEnd());
    // IsAutoOpenUI is more than a query: with the flag off it answers false and leaves the contest
    // running, with the flag on it ends a contest that is due. Calling it just to look would
    // change the state.
    ctr->allowAotoOpenUI = false;  // a match started from the hall
    EXPECT_FALSE(ctr->IsAutoOpenUI());
    EXPECT_TRUE(ctr->IsOpen());
    ctr->allowAotoOpenUI = true;
    EXPECT_TRUE(ctr->IsAutoOpenUI());
    EXPECT_FALSE(ctr->IsOpen());
}

TEST_F(KillRankCtrTest, AContestReachingItsEndDuringAMatchEndsAfterTheMatch) {
    ASSERT_TRUE(StartContest());
    Close("KillRankUI");
    for (std::size_t i = 1; i < 5; ++i) Board()->KillRankInfoLst[i].killNum = 10;
    // While a match is in the Start state the end is put off, even with four rivals at the target.
    // It is made up for by the next SetPlayerRankInfo once the match is over.
    Game()->SetGameStateChange(GameState::Start, nullptr);  // a match started from the result screen
    ctr->RefreshAiInfo(0);
    EXPECT_TRUE(ctr->IsOpen()) << "no board over the running match";
    EXPECT_FALSE(IsOpen("KillRankUI"));
    Game()->SetGameStateChange(GameState::Fail, nullptr);
    ctr->SetPlayerRankInfo(1);  // the after-match chain's update
    EXPECT_FALSE(ctr->IsOpen());
    EXPECT_TRUE(IsOpen("KillRankOverUI"));
}

TEST_F(KillRankCtrTest, TheNextContestWaitsForTheCoolDownInMatches) {
    ASSERT_EQ(Online()->killRankOpenLvCD, 8);
    ASSERT_TRUE(StartContest());
    Game()->FinishGameNum(20);
    ctr->EndKillRank();
    // The new controller knows the cool-down only from the record. The contest ended at 20 matches
    // with a cool-down of 8, so 27 is too early and 28 opens.
    Restart();
    bool justOpened = false;
    Game()->FinishGameNum(27);
    EXPECT_FALSE(ctr->IsNeedOpen(justOpened));
    Game()->FinishGameNum(28);
    EXPECT_TRUE(ctr->IsNeedOpen(justOpened));
    EXPECT_TRUE(justOpened);
}

TEST_F(KillRankCtrTest, AnUncollectedRewardOpensTheEndScreenAtStart) {
    Board()->SetIsNeedGetRew(1);
    Restart();
    EXPECT_TRUE(IsOpen("KillRankOverUI"));
}

TEST(KillRankDataTest, EqualKillsKeepTheLowerLastRankAhead) {
    KillRankData board;
    // Fields are id, kills and last rank. Five kills put id 4 in front; the three rows with 3
    // kills follow by last rank 1, 2, 3, which gives 7, 9, 0.
    board.KillRankInfoLst = {{0, 3, 3}, {4, 5, 4}, {7, 3, 1}, {9, 3, 2}};
    board.SortRankLst();
    std::vector<int> order;
    for (const auto& row : board.KillRankInfoLst) order.push_back(row.confID);
    EXPECT_EQ(order, (std::vector<int>{4, 7, 9, 0}));
    // Writes the present places into the last ranks, so the player, sorted to fourth, now has last
    // rank 4.
    board.RefreshRank();
    EXPECT_EQ(board.GetLastRankNum(0), 4);
    // Id 12 is not on the board; both rank queries then answer 1 and do not fail.
    EXPECT_EQ(board.GetNowRankNum(12), 1);
    EXPECT_EQ(board.GetLastRankNum(12), 1);
}

TEST(KillRankDataTest, TheSavedTextRoundTrips) {
    // The saved text is the rows as a JSON list, then the open flag, the finished matches at the
    // end and the reward flag, joined by underscores.
    const std::string text = R"([{"confID":7,"killNum":6,"lastRank":1},{"confID":0,"killNum":4,"lastRank":2}]_1_20_1)";
    KillRankData board(text);
    ASSERT_EQ(board.KillRankInfoLst.size(), 2u);
    EXPECT_EQ(board.KillRankInfoLst[0], (KillRankInfo{7, 6, 1}));
    EXPECT_EQ(board.IsActivityOpen, 1);
    EXPECT_EQ(board.ActivityEndLv, 20);
    EXPECT_EQ(board.IsNeedGetRew, 1);
    EXPECT_EQ(board.ToString(), text);
    // Blanks and line breaks are accepted when reading, even between list and underscore, but are
    // not written back.
    EXPECT_EQ(KillRankData(" [ {\"confID\":7, \"killNum\":6,\n\"lastRank\":1} ] _1_20_1").ToString(),
              R"([{"confID":7,"killNum":6,"lastRank":1}]_1_20_1)");
    const KillRankData empty("[]_0_0_0");
    EXPECT_TRUE(empty.KillRankInfoLst.empty());
    EXPECT_EQ(empty.IsActivityOpen + empty.ActivityEndLv + empty.IsNeedGetRew, 0);
    // Empty text reads as an empty board with its three numbers at 0.
    EXPECT_EQ(KillRankData("").ToString(), "[]_0_0_0");
}

} // namespace
} // namespace metatest
