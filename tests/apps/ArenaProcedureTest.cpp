/*
 * Boots the arena's scene inside the test process and follows the game's procedures from
 * preloading to exit. The fixture steps the player until the start script has run, and the tests
 * then send messages or open screens, step on, and read the results from the captured console and
 * the live modules. Order is judged by the position of lines in that console, so a test that boots
 * twice has to clear the capture in between. Being booted does not mean that the map is loaded:
 * tests that need it wait for its log line first.
 */
#include "game/start/GameStart.h"
#include "game/screens/boot/ProcedureStarGame.h"
#include "apps/arena/BootScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/ProcedureManager.h"
#include "framework/ui/UIModule.h"
#include "game/data/meta/IAAMgr.h"
#include "game/data/meta/MetaScreens.h"
#include "game/screens/boot/LoadVideoUI.h"
#include "tests/apps/ArenaTestSupport.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace Arena {
namespace {

class ArenaProcedureTest : public ArenaTest {
protected:
    // Loads the boot scene and steps until the GameStart script on "GameStartEntry" has started.
    // The object is looked up again on each step, and a missing object or script simply counts as
    // not started yet. Callers assert the result, since the rest of a test relies on a started
    // game.
    bool Boot() {
        RegisterBootScene({});
        engine::SceneManager::LoadScene(kBootSceneName);
        // The version module's index arrives from a web worker thread, so each frame gets a real pause.
        return testsupport::StepUntil(*player, [] {
            engine::GameObject* go = engine::GameObject::Find("GameStartEntry");
            auto* script = go ? go->GetComponent<Proj_ylm::GameStart>() : nullptr;
            return script && script->HasStarted();
        });
    }
    /// Index of the first console line holding `text`, or -1.
    int LineOf(const std::string& text) const {
        // Indexes count from the last Clear of the capture. A caller that compares two positions
        // must rule out -1 first, because -1 would pass as earlier than every real line.
        const auto& lines = capture->Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // Keeps only the procedure log lines, in the order they were logged, so that a whole sequence
    // can be compared at once. The prefix includes the colour tag, which is still present in the
    // captured text.
    std::vector<std::string> ProcedureLines() const {
        std::vector<std::string> lines;
        for (const auto& line : capture->Lines())
            if (line.text.starts_with("<color=#4688BC>[Fsm:]")) lines.push_back(line.text);
        return lines;
    }
};

// The console of a normal boot: preloading is entered and left before the game's own procedure is
// entered. Tests copy this list and append the lines they expect from the exit.
const std::vector<std::string> kStartLines{"<color=#4688BC>[Fsm:]Enter 'Proj_ylm.ProcedurePreLoad' procedure.</color>",
                                           "<color=#4688BC>[Fsm:]Leave 'Proj_ylm.ProcedurePreLoad' procedure.</color>",
                                           "<color=#4688BC>[Fsm:]Enter 'Proj_ylm.ProcedureStarGame' procedure.</color>"};

TEST_F(ArenaProcedureTest, GamePreloadsThenRunsAndLeavesWhenTheGameExits) {
    ASSERT_TRUE(Boot());

    auto* procedures = GameFramework::GameFrameEntry::GetModule<GameFramework::ProcedureManager>();
    EXPECT_NE(dynamic_cast<Proj_ylm::ProcedureStarGame*>(procedures->CurrentProcedure()), nullptr);
    EXPECT_EQ(ProcedureLines(), kStartLines);

    // ExitGame sent directly ends the procedures without passing through ProcedureExitGame. One
    // step later only a Leave line has been added and the procedure manager is gone.
    GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
    player->Step();

    auto lines = kStartLines;
    lines.push_back("<color=#4688BC>[Fsm:]Leave 'Proj_ylm.ProcedureStarGame' procedure.</color>");
    EXPECT_EQ(ProcedureLines(), lines);
    EXPECT_EQ(GameFramework::GameFrameEntry::HaveModule<GameFramework::ProcedureManager>(), nullptr);
}

TEST_F(ArenaProcedureTest, TheStartProcedureLogsItsSceneAndReadyExitGameLeadsThroughTheExitProcedure) {
    ASSERT_TRUE(Boot());
    const auto logged = [this](const std::string& text) {
        for (const auto& line : capture->Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    };
    // Boot returns once GameStart has started, which may be before the scene is reported as
    // loaded, so the test steps on until that line appears.
    ASSERT_TRUE(StepUntil([&] { return logged("场景加载完成"); }));
    EXPECT_TRUE(logged("FFEB04"));
    EXPECT_TRUE(logged("开始模式[None]"));

    // The listeners must be registered before ReadyExitGame goes out. Each one records its own
    // name, so the vector shows both that the two messages were sent and that MineGameExitLogic
    // came first.
    std::vector<std::string> sent;
    for (const char* name : {"MineGameExitLogic", "ExitGame"})
        GameFramework::MsgDispatcher::AddEventListener(
            name, GameFramework::EventHandler{this, std::string("test:") + name, [&sent, name](const GameFramework::ObjectArray*) { sent.push_back(name); }});
    GameFramework::MsgDispatcher::SendMessage("ReadyExitGame");
    player->Step();

    EXPECT_EQ(sent, (std::vector<std::string>{"MineGameExitLogic", "ExitGame"}));
    auto lines = kStartLines;
    lines.push_back("<color=#4688BC>[Fsm:]Leave 'Proj_ylm.ProcedureStarGame' procedure.</color>");
    lines.push_back("<color=#4688BC>[Fsm:]Enter 'Proj_ylm.ProcedureExitGame' procedure.</color>");
    const auto procedureLines = ProcedureLines();
    // Only the beginning is compared, so later procedure lines are allowed. The size has to be
    // asserted first, as the iterator range below would otherwise run past the end.
    ASSERT_GE(procedureLines.size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(procedureLines.begin(), procedureLines.begin() + static_cast<long>(lines.size())), lines);
}

TEST_F(ArenaProcedureTest, ASecondBootRegistersTheProceduresAgain) {
    ASSERT_TRUE(Boot());
    GameFramework::MsgDispatcher::SendMessage(GameFramework::GlobalEventType::ExitGame);
    player->Step();
    // Without this the lines of the first boot and its exit would stand before those of the
    // second, and the comparison with kStartLines would fail.
    capture->Clear();

    ASSERT_TRUE(Boot());

    EXPECT_EQ(ProcedureLines(), kStartLines);
}

TEST_F(ArenaProcedureTest, TheStartProcedureLoadsTheMapBeforeItReportsTheStart) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(StepUntil([this] { return LineOf("场景加载完成") >= 0; }));
    const engine::Scene* map = engine::SceneManager::GetSceneByName(Proj_ylm::ProcedureStarGame::kMapScene);
    ASSERT_NE(map, nullptr) << "the map joins the open scenes";
    EXPECT_NE(engine::SceneManager::GetSceneByName(kBootSceneName), nullptr) << "the boot scene stays";
    const int loaded = LineOf("Finished loading scene Map_03");
    // Guards the comparison below: a missing line gives -1, which would count as being before the
    // report.
    ASSERT_GE(loaded, 0);
    EXPECT_LT(loaded, LineOf("场景加载完成"));
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Map_03"), 0);
}

TEST_F(ArenaProcedureTest, TheInterstitialCoverIsTheShippedEmptyScreenOnTheTipLayer) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(StepUntil([this] { return LineOf("场景加载完成") >= 0; }));
    auto* ui = GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Proj_ylm::MetaScreens::Open(Proj_ylm::IAAMgr::CoverScreen));
    // Opening is accepted before the screen can be used, so the test steps until its scene object
    // exists and is active in the hierarchy.
    ASSERT_TRUE(StepUntil([&] {
        auto* cover = ui->GetUI<Proj_ylm::LoadVideoUI>();
        return cover && cover->sceneObject.Get() && cover->sceneObject->ActiveInHierarchy();
    }));
    auto* cover = ui->GetUI<Proj_ylm::LoadVideoUI>();
    // The layer is checked twice: as the screen's own setting, and as the name of the object it
    // really hangs under.
    EXPECT_EQ(cover->UINode, GameFramework::EUINode::UITip);
    EXPECT_EQ(cover->transform->GetParent()->GetGameObject()->GetName(), "UITip");
    ui->CloseForName(Proj_ylm::IAAMgr::CoverScreen);
    player->Step();
    EXPECT_FALSE(Proj_ylm::MetaScreens::IsOpen(Proj_ylm::IAAMgr::CoverScreen));
    EXPECT_EQ(capture->Count(engine::LogType::Error, "LoadVideoUI"), 0);
}

} // namespace
} // namespace Arena
