// The start gate of the hub: four steps in any order, entered once, the warning line naming each
// step; the state manager starts before the launcher.
#include "tests/game/data/save/SaveTestSupport.h"

#include "game/data/hub/IGameLauncher.h"
#include "game/data/hub/MVRGameStateMananger.h"
#include "game/data/meta/RedDotCtr.h"

#include <array>

namespace savetest {
namespace {

using Step = MVRModule::MVRStartModule;

/// Records each start with the game state at that moment.
struct FakeLauncher : IGameLauncher {
    // One entry per start, so the size tells how often the gate opened and the value which state
    // the game was in.
    std::vector<GameState> starts;
    void StartGame() override { starts.push_back(MVRModule::GameData()->gameState()); }
};

class StartGateTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The hub gets a pointer to the fixture's member, so the launcher must live as long as the
        // hub may use it.
        MVRModule::SetGameLauncher(&launcher);
    }
    FakeLauncher launcher;
};

TEST_F(StartGateTest, TheFourStepsOpenTheGateOnceInAnyOrder) {
    std::array<Step, 4> order{Step::LoadingUI, Step::Procedure, Step::LoadData, Step::AssetBundle};
    // next_permutation stops after the last ordering, so it has to begin from the sorted one to
    // visit all 4! = 24 orders.
    std::sort(order.begin(), order.end());
    do {
        // Clears the gate left open by the previous order; the launcher is then handed over again
        // before any step is reported.
        MVRModule::Release();
        MVRModule::SetGameLauncher(&launcher);
        launcher.starts.clear();
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(MVRModule::EneterGame(order[i]));
        EXPECT_TRUE(launcher.starts.empty());
        EXPECT_TRUE(MVRModule::EneterGame(order[3]));
        EXPECT_TRUE(MVRModule::isEneterGame);
        // The recorded state is already Hall, which the state manager enters on its start, so it
        // must have run before the launcher.
        EXPECT_EQ(launcher.starts, std::vector<GameState>{GameState::Hall}) << "the state manager starts first";
        // After the opening each step still answers true, but the launcher is not called again.
        for (Step s : order) EXPECT_TRUE(MVRModule::EneterGame(s));
        EXPECT_EQ(launcher.starts.size(), 1u);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(StartGateTest, EachReportLogsTheStepsWithTheirFlags) {
    Log log;
    MVRModule::EneterGame(Step::LoadData);
    MVRModule::EneterGame(Step::LoadData);
    // A repeated step is logged again but adds nothing: both lines show one flag set. The flags
    // keep a fixed order in the line, whatever order the steps arrive in.
    EXPECT_EQ(log.Count("MVRStartModule :  LoadingUI:False  Procedure:False  LoadData:True  AssetBundle:False"), 2);
    MVRModule::EneterGame(Step::AssetBundle);
    MVRModule::EneterGame(Step::LoadingUI);
    EXPECT_TRUE(log.Has("MVRStartModule :  LoadingUI:True  Procedure:False  LoadData:True  AssetBundle:True"));
    EXPECT_TRUE(launcher.starts.empty());
    MVRModule::EneterGame(Step::Procedure);
    EXPECT_TRUE(log.Has("MVRStartModule :  LoadingUI:True  Procedure:True  LoadData:True  AssetBundle:True"));
    // Counted after the gate has opened, so that any further line would show.
    const auto lines = log.lines.size();
    EXPECT_TRUE(MVRModule::EneterGame(Step::Procedure));
    EXPECT_EQ(log.lines.size(), lines) << "a report after the opening logs nothing";
}

TEST_F(StartGateTest, DisposeLetsTheGateCollectAgain) {
    for (Step s : {Step::LoadingUI, Step::Procedure, Step::LoadData, Step::AssetBundle}) MVRModule::EneterGame(s);
    // Kept to prove that OnDispose closes the gate without replacing the game data object.
    MVRGameDataManage* game = MVRModule::GameData();
    MVRModule::OnDispose();
    EXPECT_FALSE(MVRModule::isEneterGame);
    // A single step answers false again, so the four flags were cleared along with isEneterGame.
    EXPECT_FALSE(MVRModule::EneterGame(Step::LoadingUI));
    EXPECT_EQ(MVRModule::GameData(), game) << "the game data stay";
}

TEST_F(StartGateTest, TheHubCachesItsManagersAndFindsTheSaveManagerOnceItExists) {
    // Before Boot there is no save manager, and the hub must not keep that empty answer: the same
    // call has to find the manager afterwards.
    EXPECT_FALSE(MVRModule::LocalData());
    auto* game = MVRModule::GameData();
    auto* state = MVRModule::GameState();
    auto* pools = MVRModule::PoolTool();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(MVRModule::GameData(), game);
    EXPECT_EQ(MVRModule::GameState(), state);
    EXPECT_EQ(MVRModule::PoolTool(), pools);
    EXPECT_EQ(MVRModule::RedDot(), RedDotCtr::I());
    Boot();
    EXPECT_TRUE(MVRModule::LocalData());
    EXPECT_EQ(MVRModule::LocalData(), MVRLoaclDataManager::I);
}

TEST_F(StartGateTest, TheSaveLoaderReportsItsStep) {
    Log log;
    Boot();
    MVRModule::SetGameLauncher(&launcher);
    EXPECT_TRUE(log.Has("LoadData:True"));
    // LoadData is left out on purpose. Three steps open the gate only because Boot has already
    // reported the fourth.
    for (Step s : {Step::LoadingUI, Step::Procedure, Step::AssetBundle}) MVRModule::EneterGame(s);
    EXPECT_EQ(launcher.starts.size(), 1u);
}

} // namespace
} // namespace savetest
