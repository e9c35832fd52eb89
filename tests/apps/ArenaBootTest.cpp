/*
 * Boots the whole arena program inside the test process and checks what the boot leaves behind:
 * the order of its log lines, the controllers, the services on the match's seams, the build type
 * and the failure state. Each test boots through BootUntilStarted with its own settings, then
 * reads global singletons and the log captured by the fixture. Facts about the phone have to be
 * set before that call. Reaching the hall takes further frames, which a test steps itself.
 */
#include "apps/arena/BootScene.h"
#include "game/start/GameStart.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/startup/MineGameLogicModule.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/meta/RewardCtr.h"
#include "game/core/GameUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/StartupFailure.h"
#include "tests/apps/ArenaTestSupport.h"
#include "sdk/tools/SDKToolManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Arena {
namespace {

using frameworktest::Journal;

// Serves both as the expected order and as the filter in StartUpLines, so a line added here is
// looked for in the log and required at its place.
const Journal kStartUpLines{
    "VersionMondule初始化完成",
    "资源模块初始化完成",
    "UI模块初始化完成，开始初始化其他次级模块",
    "核心模块初始化完成",
    "LoadingUIOpen",
    "ConfigLoadOver",
    "开始初始化进游戏前的逻辑",
    "开始游戏",
};

// Adds to the shared fixture a view of the log reduced to the start-up milestones, so other log
// output does not disturb the comparison.
class ArenaBootTest : public ArenaTest {
protected:
    /// Start-up lines of the game log, in the order written.
    Journal StartUpLines() const {
        // Works on a copy and drops lines that do not match an entry exactly. Repeats are kept, so
        // a milestone logged twice makes the comparison with kStartUpLines fail.
        Journal lines = capture->GameLines();
        std::erase_if(lines, [](const std::string& l) {
            return std::find(kStartUpLines.begin(), kStartUpLines.end(), l) == kStartUpLines.end();
        });
        return lines;
    }
};

TEST_F(ArenaBootTest, BootSceneStartsTheGameAndExitGameTearsItDown) {
    ASSERT_TRUE(BootUntilStarted({}));

    EXPECT_EQ(StartUpLines(), kStartUpLines);
    EXPECT_EQ(GameFramework::AppSetting::MineGameName, "Arena");
    EXPECT_EQ(GameServicesOnMatchSeams(), 5) << "the boot fills every seam of the match";

    // Held across the exit on purpose: the reference must turn false once its object is destroyed,
    // which is checked apart from the lookup by name.
    engine::Ref<engine::GameObject> boot = engine::GameObject::Find("GameStartEntry");
    ASSERT_TRUE(boot);
    GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
    // The teardown is checked only after one more frame has run.
    player->Step();

    EXPECT_FALSE(boot);
    EXPECT_EQ(engine::GameObject::Find("GameStartEntry"), nullptr);
    EXPECT_FALSE(GameFramework::MsgDispatcher::HasEventListener(GameFramework::GlobalEventType::ExitGame));
    // The seams belong to the run: its end, with its player, leaves them to their defaults.
    player.reset();
    EXPECT_EQ(GameServicesOnMatchSeams(), 0) << "the run's end leaves the seams to their defaults";
}

TEST_F(ArenaBootTest, BootReachesTheHallWithTheControllersInOrderAndTheMapLoaded) {
    ASSERT_TRUE(BootUntilStarted({}));
    auto* game = Proj_ylm::RazudGameCtrl::I();
    // Loading goes on after the start, so frames are stepped until the hall is entered, at most
    // 600 of them. The 1 ms sleep gives the wait some real time, at least 0.6 s in all. Running
    // out does not fail here; the state check after the loop does.
    for (int frame = 0; frame < 600 && game->m_GameState != Proj_ylm::RazudGameState::Enter; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player->Step();
    }
    EXPECT_EQ(game->m_GameState, Proj_ylm::RazudGameState::Enter);
    EXPECT_EQ(capture->Count("预加载完成"), 1);
    EXPECT_EQ(capture->Count("显示主UI"), 1);
    EXPECT_TRUE(Proj_ylm::MapCtrl::I()->HasMap());
    EXPECT_NE(engine::GameObject::Find("Ball"), nullptr);
    // A fresh save: the guide screen of the first launch.
    EXPECT_TRUE(Proj_ylm::GameUI::IsOpen<Proj_ylm::GuideSoloUI>());

    // Compared as pointers and in sequence, so a controller that is missing, added or moved fails
    // the test.
    const auto& controls = GameFramework::GameFrameEntry::GetModule<GameFramework::MineGameLogicModule>()->Controls();
    const std::vector<GameFramework::IControl*> order{Proj_ylm::RedDotCtr::I(), Proj_ylm::RazudGameCtrl::I(), Proj_ylm::MapCtrl::I(),
                                                      Proj_ylm::RoleCtrl::I(), Proj_ylm::GameCtrl::I(), Proj_ylm::RoleTemplateCtrl::I(),
                                                      Proj_ylm::RewardCtr::I()};
    EXPECT_EQ(controls, order);
}

// The game's project settings leave the build type to the phone: a release build stays one.
TEST_F(ArenaBootTest, AReleasePhoneStaysAReleaseBuildAfterTheBoot) {
    // Overrides the fixture's phone before the boot; the test below leaves this fact alone and
    // expects a debug build.
    platform::android::AndroidApp::Instance().Profile().SetFact("isDebugVersion", false);
    ASSERT_TRUE(BootUntilStarted({}));
    ASSERT_TRUE(Sdk::SDKToolManager::Instance());
    EXPECT_FALSE(Sdk::SDKToolManager::Instance()->IsDebugVer);
}

// Counterpart of the release case: with the phone as the fixture sets it up, the flag must come
// out true.
TEST_F(ArenaBootTest, ATestPhoneIsATestBuildAfterTheBoot) {
    ASSERT_TRUE(BootUntilStarted({}));
    ASSERT_TRUE(Sdk::SDKToolManager::Instance());
    EXPECT_TRUE(Sdk::SDKToolManager::Instance()->IsDebugVer);
}

// The app ships its resource collection: every boot checks the domain group it was prepared
// for against the phone's, silently when they agree.
TEST_F(ArenaBootTest, EveryBootChecksTheShippedDomainGroupAgainstThePhones) {
    // The shipped group is A, as the expected message shows. A phone in group A gives no error,
    // and one in group B gives exactly one, ending in [B].
    const struct {
        const char* phoneGroup;
        bool mismatch;
    } cases[] = {{"A", false}, {"B", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phoneGroup);
        // Renews the fixture by hand for each case, as the counts below expect one boot's log. The
        // framework's own SetUp comes before the first round and its TearDown after the last, so
        // the calls stay paired.
        TearDown();
        SetUp();
        platform::android::AndroidApp::Instance().Profile().SetFact("getGameNetGroup", c.phoneGroup);
        ASSERT_TRUE(BootUntilStarted({}));
        // The check itself is logged once in both cases; only the error depends on the groups.
        EXPECT_EQ(capture->Count("检测域名是否合规"), 1);
        EXPECT_EQ(capture->Count(engine::LogType::Error, "域名不合法：资管桶选择的是[A]域名，实际发布任务为[" + std::string(c.phoneGroup) + "]"),
                  c.mismatch ? 1 : 0);
    }
}

// Both settings are observed through the log, and the start-up order must be the same in fast
// mode.
TEST_F(ArenaBootTest, BootSettingsReachTheBootComponent) {
    ASSERT_TRUE(BootUntilStarted({.gameId = 3002, .fastMode = true}));

    EXPECT_EQ(capture->Count("框架急速模式启动"), 1);
    EXPECT_EQ(capture->Count("调用安卓setGameId: gameId[3002]"), 1);
    EXPECT_EQ(StartUpLines(), kStartUpLines);
}

// The boot must report failure instead of starting, and the failure line must name the index file
// looked for under the game's name.
TEST_F(ArenaBootTest, AGameNameWithoutShippedContentStopsTheBootNamingItsIndex) {
    EXPECT_FALSE(BootUntilStarted({.appName = "NoShippedGame"}));

    // The name is already applied when the boot stops, so the failure comes after the settings
    // were taken over.
    EXPECT_EQ(GameFramework::AppSetting::MineGameName, "NoShippedGame");
    ASSERT_TRUE(GameFramework::StartupFailure::HasFailed());
    EXPECT_NE(GameFramework::StartupFailure::Line().find("NoShippedGame/ABFiles.txt"), std::string::npos)
        << GameFramework::StartupFailure::Line();
    EXPECT_EQ(StartUpLines(), Journal{}) << "not even the version module completes";
}

} // namespace
} // namespace Arena
