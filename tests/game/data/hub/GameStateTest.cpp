// The game state manager over the game data: accepted and refused changes, Quit back to the hall,
// and the framework paused and resumed.
#include "tests/game/data/save/SaveTestSupport.h"

#include "framework/kernel/GameFrameEntry.h"
#include "game/data/hub/GameStateReadyData.h"
#include "game/data/hub/MVRGameStateMananger.h"

namespace savetest {
namespace {

// Sends state changes through the game data and the state manager and checks the resulting state,
// the gaming and fighting flags, the log and the pause calls to the framework. The game data
// decide whether a change is accepted; the cases on Quit, pausing and startup go through the
// manager, whose calls can lead to a further change. The fixture replaces the framework's pause
// arbiter with a recorder, so pauses are counted without stopping anything. The recorder captures
// the fixture and must be removed before it is destroyed.
class GameStateTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Boot();
        // The first callback records each request in order, true for pause and false for resume;
        // the second always answers false.
        GameFramework::GameFrameEntry::SetPauseArbiter([this](bool pause) { pauses.push_back(pause); }, [] { return false; });
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        GameFramework::GameFrameEntry::SetPauseArbiter({}, {});
        SaveTest::TearDown();
    }
    MVRGameDataManage* Game() { return MVRModule::GameData(); }
    std::vector<bool> pauses;
};

TEST_F(GameStateTest, ChangesFollowTheStateRules) {
    struct Case {
        GameState from;
        GameState to;
        bool accepted;
        // The flags expected after an accepted change; for a refused one they are ignored and the
        // earlier values must remain.
        bool gaming;
        bool fighting;
    };
    const Case cases[] = {
        {GameState::Hall, GameState::Hall, false, false, false},
        {GameState::Hall, GameState::Continue, false, false, false},
        {GameState::Hall, GameState::Pause, false, false, false},
        {GameState::Hall, GameState::Ready, true, true, false},
        {GameState::Ready, GameState::Start, true, true, true},
        {GameState::Start, GameState::Pause, true, true, false},
        {GameState::Pause, GameState::Continue, true, true, true},
        {GameState::Continue, GameState::Victory, true, false, false},
        {GameState::Start, GameState::Fail, true, false, false},
    };
    for (const Case& c : cases) {
        // Passing through None gives each row the same starting point, whatever state the row
        // before it ended in.
        Game()->SetGameStateChange(GameState::None, nullptr);
        // Some states are refused from the wrong predecessor, as Hall to Pause is, so they are
        // reached by a legal path: Start before Pause, and Start then Pause before Continue.
        if (c.from == GameState::Pause) {
            Game()->SetGameStateChange(GameState::Start, nullptr);
        } else if (c.from == GameState::Continue) {
            Game()->SetGameStateChange(GameState::Start, nullptr);
            Game()->SetGameStateChange(GameState::Pause, nullptr);
        }
        Game()->SetGameStateChange(c.from, nullptr);
        const bool wasGaming = Game()->IsGaming, wasFighting = Game()->IsFighting;
        // Created after the setup changes, so their reports do not count. In the Hall to Hall row
        // the setup itself enters Hall, and the refused second change must leave no report.
        Log log;
        EXPECT_EQ(Game()->SetGameStateChange(c.to, nullptr), c.accepted) << NameOf(c.from) << "->" << NameOf(c.to);
        EXPECT_EQ(Game()->gameState(), c.accepted ? c.to : c.from) << NameOf(c.from) << "->" << NameOf(c.to);
        EXPECT_EQ(Game()->IsGaming, c.accepted ? c.gaming : wasGaming) << NameOf(c.to);
        EXPECT_EQ(Game()->IsFighting, c.accepted ? c.fighting : wasFighting) << NameOf(c.to);
        EXPECT_EQ(log.Has(std::string(" Report 状态改变 ") + NameOf(c.to)), c.accepted) << NameOf(c.to);
    }
}

TEST_F(GameStateTest, ReadyEndsTheFirstEntryAndVictoryMarksTheFirstWin) {
    // Set by hand so that the false below can come only from entering the level.
    Game()->IsFirstEnterGame(true);
    MVRModule::GameState()->EnterLevel(3, 1);
    EXPECT_FALSE(Game()->IsFirstEnterGame());
    EXPECT_FALSE(Game()->IsFirstWin());
    Game()->SetGameStateChange(GameState::Victory, nullptr);
    EXPECT_TRUE(Game()->IsFirstWin());
    auto data = GameStateReadyData::Create(4, 2);
    EXPECT_EQ(data->levelId, 4);
    EXPECT_EQ(data->difficulty, 2);
}

TEST_F(GameStateTest, QuitFromAMatchEndsInTheHall) {
    MVRGameStateMananger* states = MVRModule::GameState();
    states->SetGameState(GameState::Start);
    Log log;
    // One call makes two changes: Quit is reported first as a state of its own, then the game ends
    // in Hall, so Quit is not the state left behind.
    states->SetGameState(GameState::Quit);
    EXPECT_EQ(Game()->gameState(), GameState::Hall);
    EXPECT_TRUE(log.Has(" Report 状态改变 Quit"));
    EXPECT_TRUE(log.Has(" Report 状态改变 Hall"));
}

TEST_F(GameStateTest, PauseAndContinueHoldAndReleaseTheFramework) {
    MVRGameStateMananger* states = MVRModule::GameState();
    states->SetGameState(GameState::Continue);
    EXPECT_TRUE(pauses.empty()) << "not paused: nothing to resume";
    states->SetGameState(GameState::Start);
    states->SetGameState(GameState::Pause);
    // The repeated Pause must not reach the framework again: four calls after the empty check
    // leave just one true and one false.
    states->SetGameState(GameState::Pause);
    states->SetGameState(GameState::Continue);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(GameStateTest, TheStartOfTheStateManagerGoesToTheHall) {
    MVRModule::GameState()->OnInit();
    EXPECT_EQ(Game()->gameState(), GameState::Hall);
}

} // namespace
} // namespace savetest
