// The self-contained boot: a scene carrying MineGameMain instead of the framework's boot component
// boots the arena's content to the hall with the game's steps logged in order, registers the
// shorter list of logic controllers, and pauses and saves on focus changes only once the game
// proper was entered.
#include "apps/arena/BootScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/startup/MineGameLogicModule.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/meta/RewardCtr.h"
#include "game/start/MineGameMain.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Arena {
namespace {

using namespace Proj_ylm;

// Whether the game was entered is a static flag, so it outlives a test. Both set-up and tear-down
// clear it; left true, it would let the next test's focus changes pause and save.
class MineGameMainTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        MineGameMain::EnterGame = false;
        // The program's own first scene of this boot (`arena --boot game`).
        BootSettings settings;
        settings.gameId = 7;
        // Registration has to come before BootToEnter, which loads the scene by its name.
        RegisterMineBootScene(settings);
    }
    void TearDown() override {
        MineGameMain::EnterGame = false;
        ArenaTest::TearDown();
    }
    // Looks the boot object up anew on each call and gives null when there is none. A pointer kept
    // across the exit would dangle, as the boot is destroyed there.
    static MineGameMain* Main() {
        engine::GameObject* go = engine::GameObject::Find("MineGameMain");
        return go ? go->GetComponent<MineGameMain>() : nullptr;
    }
    // Runs frames until the match controller reports Enter, and returns false if that does not
    // come, so callers assert on it and print the start-up failure.
    bool BootToEnter() {
        engine::SceneManager::LoadScene(kMineBootSceneName);
        return StepUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
    }
};

TEST_F(MineGameMainTest, BootsToTheHallWithItsStepsInOrderAndTheShorterControllerList) {
    ASSERT_TRUE(BootToEnter()) << GameFramework::StartupFailure::Line();
    const std::vector<std::string> steps = {"VersionMondule初始化完成", "资源模块初始化完成，开始初始化其他次级模块", "核心模块初始化完成",
                                            "LoadingUIOpen", "ConfigLoadOver", "开始初始化进游戏前的逻辑", "开始游戏"};
    const std::vector<std::string> lines = capture->GameLines();
    // Each search starts at the previous hit, so other lines may stand between the steps, but one
    // logged too early is not found. If "ConfigLoadOver" came before "LoadingUIOpen", the search
    // for it would run to the end and fail. Two equal neighbours in the list would match the same
    // line.
    auto at = lines.begin();
    for (const std::string& step : steps) {
        at = std::find(at, lines.end(), step);
        ASSERT_NE(at, lines.end()) << "missing or out of order: " << step;
    }
    EXPECT_EQ(capture->Count("OpenLoadingUI"), 1);
    ASSERT_TRUE(Main());
    EXPECT_TRUE(Main()->FrameworkRunning());
    EXPECT_FALSE(Main()->ResourcesRunning());
    EXPECT_EQ(GameServicesOnMatchSeams(), 5) << "this boot fills every seam of the match too";

    // Without the game's own boot, the match controller, the template loader and the red dots
    // are reached only through their singletons.
    const auto& controls = GameFramework::GameFrameEntry::GetModule<GameFramework::MineGameLogicModule>()->Controls();
    // Compares addresses, so a controller counts as registered only if the module holds the
    // singleton itself.
    auto registered = [&controls](GameFramework::IControl* c) { return std::find(controls.begin(), controls.end(), c) != controls.end(); };
    // The element type is spelled out because the singletons have different classes and a plain
    // braced list could not deduce a common one.
    for (GameFramework::IControl* c : std::vector<GameFramework::IControl*>{MapCtrl::I(), RoleCtrl::I(), GameCtrl::I(), RewardCtr::I()})
        EXPECT_TRUE(registered(c));
    for (GameFramework::IControl* c : std::vector<GameFramework::IControl*>{RazudGameCtrl::I(), RoleTemplateCtrl::I(), RedDotCtr::I()})
        EXPECT_FALSE(registered(c));
}

TEST_F(MineGameMainTest, FocusChangesPauseAndSaveOnlyOnceTheGameWasEntered) {
    ASSERT_TRUE(BootToEnter()) << GameFramework::StartupFailure::Line();
    int pauses = 0;
    // The handler captures a local counter by reference, so it must be removed before the test
    // returns. The removal passes an empty callback and relies on the same owner and name.
    GameFramework::MsgDispatcher::AddEventListener(
        GameFramework::GlobalEventType::GamePause,
        GameFramework::EventHandler::From(this, "focus-test", [&pauses](const GameFramework::ObjectArray*) { ++pauses; }));
    struct Case {
        bool entered;
        bool lookingAtVideo;
        int pauses;
        int saves;
    };
    // Expected counts for one loss and one return of focus. Before entering, nothing happens.
    // After it, the pair sends two pause messages but saves once. While a video is watched, the
    // pauses are held back and the save still happens.
    for (const Case c : {Case{false, false, 0, 0}, Case{true, false, 2, 1}, Case{true, true, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "entered " << c.entered << " video " << c.lookingAtVideo);
        pauses = 0;
        capture->Clear();
        MineGameMain::EnterGame = c.entered;
        GameFramework::GlobalData::IsLookVideo = c.lookingAtVideo;
        player->SetFocus(false);
        // A frame follows each change, so the loss is handled before the return arrives.
        player->Step();
        player->SetFocus(true);
        player->Step();
        // The focus lines appear in all three rows, which proves that the zeros of the first row
        // are a choice and not a missed event.
        EXPECT_EQ(capture->Count("OnApplicationFocus：False"), 1);
        EXPECT_EQ(capture->Count("OnApplicationFocus：True"), 1);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(capture->Count("数据存储完成"), c.saves);
    }
    GameFramework::GlobalData::IsLookVideo = false;
    GameFramework::MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::GamePause,
                                                      GameFramework::EventHandler::From(this, "focus-test", {}));
}

TEST_F(MineGameMainTest, ExitGameStopsTheFrameworkAndDestroysTheBoot) {
    ASSERT_TRUE(BootToEnter()) << GameFramework::StartupFailure::Line();
    // Set by hand so that the check for false below shows the exit clearing it.
    MineGameMain::EnterGame = true;
    GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
    // No frame has run since the message was sent, so the exit logic runs inside SendMessage.
    EXPECT_EQ(capture->Count("客户端逻辑退出完成，开始释放资源"), 1);
    EXPECT_FALSE(MineGameMain::EnterGame);
    // The destruction shows only after a frame, unlike the exit logic.
    player->Step();
    EXPECT_EQ(Main(), nullptr);
    // Ends the run early to look at what it leaves behind; player is null from here on.
    player.reset();
    EXPECT_EQ(GameServicesOnMatchSeams(), 0) << "the run's end leaves the seams to their defaults";
}

} // namespace
} // namespace Arena
