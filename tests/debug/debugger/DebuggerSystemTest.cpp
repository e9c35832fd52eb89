// The overlay host: on at once in a test build, behind the tester gate in a release build,
// the FPS icon and the full window with one toolbar per level of the page tree.
#include "../DebuggerTestSupport.h"

#include "debug/debugger/FpsCounter.h"
#include "debug/debugger/ReporterWindow.h"

#include <cstdio>
#include <string>

namespace {

using CommonGameModule::Debugger::DebuggerSystem;
using GameFramework::Debugger::IDebuggerWindow;

// Runs the overlay host inside a real player: StartOverlay loads a scene that holds it, as a test
// or a release build, and the tests then step frames, tap controls and read what the last pass
// showed. In a release build the host stays off until a test mode message gets through the gate,
// which depends on an online parameter, and pages registered meanwhile wait. This page stub
// records its lifecycle calls, so a test can tell a waiting page from an initialised one.
struct Page : IDebuggerWindow {
    std::vector<std::string> calls;
    void Initialize(const GameFramework::ObjectArray&) override { calls.push_back("Initialize"); }
    void Shutdown() override { calls.push_back("Shutdown"); }
    void OnEnter() override { calls.push_back("OnEnter"); }
    void OnLeave() override { calls.push_back("OnLeave"); }
    void OnUpdate(float, float) override {}
    void OnDraw() override {}
};

class DebuggerSystemTest : public debugtest::DebuggerTest {
protected:
    // Sends the mode as the game would, then runs two frames so that both the host's reaction and
    // the drawing that follows can be checked.
    void TestMode(int value) {
        GameFramework::MsgDispatcher::SendMessage("AppChangeTestMode", GameFramework::ObjectArray{value});
        player.Run(2);
    }
};

TEST_F(DebuggerSystemTest, UsageTestBuildShowsTheIconAndOpensTheFullWindow) {
    DebuggerSystem* overlay = StartOverlay(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveWindow());
    // One more frame after the start, so that the last pass holds the drawn icon.
    player.Step();
    EXPECT_TRUE(Pass().ShowsText("FPS: "));
    ASSERT_TRUE(Tap("FPS: "));
    EXPECT_TRUE(overlay->ShowFullWindow());
    // The root toolbar: the log page, the three groups and the close button.
    for (const char* caption : {"游戏日志", "Information", "Profiler", "Other", "关闭"}) EXPECT_NE(Pass().FindControl(caption), nullptr) << caption;
    // The first drawing of the root re-enters its selected page, the log viewer.
    EXPECT_TRUE(Logged("EnterReporter"));
    EXPECT_TRUE(overlay->ConsoleWindow().show);
}

TEST_F(DebuggerSystemTest, CloseReturnsToTheIconAndKeepsTheLastPage) {
    DebuggerSystem* overlay = StartOverlay(true);
    player.Step();
    ASSERT_TRUE(Tap("FPS: "));
    ASSERT_TRUE(Tap("Other"));
    EXPECT_NE(Pass().FindControl("Settings"), nullptr);  // the nested toolbar of the group
    ASSERT_TRUE(Tap("关闭"));
    EXPECT_FALSE(overlay->ShowFullWindow());
    ASSERT_TRUE(Tap("FPS: "));
    // The Settings button belongs to the toolbar inside Other. It shows again without a tap on
    // Other, so the group was still selected.
    EXPECT_NE(Pass().FindControl("Settings"), nullptr);
}

TEST_F(DebuggerSystemTest, ReleaseBuildStaysOffWithoutTheGate) {
    DebuggerSystem* overlay = StartOverlay(false);
    ASSERT_NE(overlay, nullptr);
    player.Run(3);
    EXPECT_FALSE(overlay->ActiveWindow());
    EXPECT_FALSE(Pass().ShowsText("FPS"));
    // Mode 2 is received and logged but does not switch the overlay on, whatever the gate says.
    TestMode(2);
    EXPECT_TRUE(Logged("收到消息改变APP测试模式:2"));
    EXPECT_FALSE(overlay->ActiveWindow());
    // The gate answers false while the online switch is not set.
    TestMode(1);
    EXPECT_FALSE(overlay->ActiveWindow());
    EXPECT_FALSE(Pass().ShowsText("FPS"));
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(DebuggerSystemTest, ReleaseBuildOpensThroughTheGateOnce) {
    DebuggerSystem* overlay = StartOverlay(false);
    // Sets the online switch that the gate reads; with it, the same mode 1 message that had no
    // effect in the test above opens the overlay.
    app.Profile().SetOnlineParam("gm_tool_param", "1");
    TestMode(1);
    EXPECT_TRUE(overlay->ActiveWindow());
    player.Step();
    EXPECT_TRUE(Pass().ShowsText("FPS: "));
    const auto toasts = Toasts();
    // Counts this one text, since other toasts may be shown as well. The total is compared after
    // the second message to prove that it adds none.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "警告！，正式包开了非正式模式"), 1);
    TestMode(1);  // already on: nothing more
    EXPECT_EQ(Toasts().size(), toasts.size());
}

TEST_F(DebuggerSystemTest, RegistrationsWhileOffWaitInTheCache) {
    DebuggerSystem* overlay = StartOverlay(false);
    auto first = std::make_shared<Page>(), second = std::make_shared<Page>(), gone = std::make_shared<Page>();
    overlay->RegisterDebuggerWindow("Game/Cheats", first);
    overlay->RegisterDebuggerWindow("Game/Cheats", second);  // a repeat is dropped
    overlay->RegisterDebuggerWindow("Game/Gone", gone);
    // Returns false because no live page tree holds the page, yet the waiting entry is dropped:
    // the lookup after opening finds nothing under Game/Gone.
    EXPECT_FALSE(overlay->UnregisterDebuggerWindow("Game/Gone"));
    // Lookup and selection do not see waiting pages, and the page itself has not been called yet.
    EXPECT_EQ(overlay->GetDebuggerWindow("Game/Cheats"), nullptr);
    EXPECT_FALSE(overlay->SelectDebuggerWindow("Game/Cheats"));
    EXPECT_TRUE(first->calls.empty());
    app.Profile().SetOnlineParam("gm_tool_param", "1");
    TestMode(1);
    ASSERT_TRUE(overlay->ActiveWindow());
    EXPECT_EQ(overlay->GetDebuggerWindow("Game/Cheats"), first.get());
    // Opening the overlay initialises a waiting page exactly once and does not enter it, as it is
    // not the selected one.
    EXPECT_EQ(first->calls, std::vector<std::string>{"Initialize"});
    // The repeated registration was dropped while waiting: the first page keeps the path, and the
    // second is not even initialised.
    EXPECT_TRUE(second->calls.empty());
    EXPECT_EQ(overlay->GetDebuggerWindow("Game/Gone"), nullptr);
    // The root reads the log viewer first, then the groups in order of first use.
    const auto names = overlay->Manager()->DebuggerWindowRoot()->GetDebuggerWindowNames();
    EXPECT_EQ(names, (std::vector<std::string>{"游戏日志", "Game", "Information", "Profiler", "Other"}));
}

TEST_F(DebuggerSystemTest, ASecondOverlayDestroysItself) {
    DebuggerSystem* overlay = StartOverlay(true);
    engine::GameObject* second = engine::SceneManager::GetActiveScene()->CreateGameObject("Second");
    second->AddComponent<DebuggerSystem>();
    player.Step();
    EXPECT_TRUE(Logged("场景里面有多个日志系统，删除后创建的一个"));
    EXPECT_EQ(DebuggerSystem::I(), overlay);
    // The whole second object goes, not just its component, while the first overlay stays the
    // instance.
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
}

TEST_F(DebuggerSystemTest, IconTurnsRedOnceAnErrorIsLogged) {
    DebuggerSystem* overlay = StartOverlay(true);
    player.Step();
    ASSERT_TRUE(Pass().ShowsText("FPS: "));
    const auto colour = [this] {
        for (const auto& c : Pass().commands)
            if (c.text.find("FPS: ") != std::string::npos) return c.color;
        return engine::Color{};
    };
    // Green tells the two states apart: it is 1 before the error and 0 once the label is red.
    EXPECT_FLOAT_EQ(colour().g, 1);
    engine::Debug::LogError("something broke");
    // The new error reaches the counter while the log page is being drawn, so the window has to be
    // opened and closed again before the icon can show it.
    ASSERT_TRUE(Tap("FPS: "));  // the log page drains while shown
    ASSERT_TRUE(Tap("关闭"));
    EXPECT_GT(overlay->ConsoleWindow().numOfLogsError, 0);
    EXPECT_FLOAT_EQ(colour().r, 1);
    EXPECT_FLOAT_EQ(colour().g, 0);
}

TEST_F(DebuggerSystemTest, IconShowsTheRateAndBuildLabelOfTheFrameAsTheyChange) {
    DebuggerSystem* overlay = StartOverlay(true);
    const auto shown = [this] {
        for (const auto& c : Pass().commands)
            if (c.text.find("FPS: ") != std::string::npos) return c.text;
        return std::string();
    };
    // Formats the counter's present figure with two decimals, as the label does, so a label left
    // over from an earlier rate would differ.
    const auto expected = [overlay] {
        char text[32];
        std::snprintf(text, sizeof text, "FPS: %.2f", static_cast<double>(overlay->Fps()->CurrentFps()));
        return std::string(text);
    };
    overlay->Active(true);  // a new counter: its first frame gives the rate
    // One frame of 0.05 seconds gives 1 / 0.05 = 20 frames a second.
    player.Step(0.05f);
    EXPECT_EQ(shown(), "FPS: 20.00");
    // Frames of a tenth of a second: the next interval gives another rate.
    for (int i = 0; i < 20 && overlay->Fps()->CurrentFps() > 19.0f; ++i) player.Step(0.1f);
    EXPECT_EQ(shown(), expected());
    EXPECT_EQ(shown(), "FPS: 10.00");

    overlay->appBuildTestApkVer = "build 7";
    player.Step();
    EXPECT_TRUE(Pass().ShowsText("build 7"));
    overlay->appBuildTestApkVer = "build 8";
    player.Step();
    EXPECT_TRUE(Pass().ShowsText("build 8"));
    // The old label must be gone, which a text kept from the frame before would break.
    EXPECT_FALSE(Pass().ShowsText("build 7"));
}

TEST_F(DebuggerSystemTest, LogPageRowsShowTheMessagesNowAtTheirPlaces) {
    DebuggerSystem* overlay = StartOverlay(true);
    player.Step();
    ASSERT_TRUE(Tap("FPS: "));
    player.Run(2);
    // Removes what was logged during the start, so the two messages take the first rows.
    overlay->ConsoleWindow().clear();
    engine::Debug::Log("first row message");
    engine::Debug::Log("second row message");
    player.Run(2);
    EXPECT_TRUE(Pass().ShowsText("first row message"));
    EXPECT_TRUE(Pass().ShowsText("second row message"));

    // The new message takes the row that the first one had, so a row text kept by position would
    // still show the old words.
    overlay->ConsoleWindow().clear();
    engine::Debug::Log("a newer message");
    player.Run(2);
    EXPECT_TRUE(Pass().ShowsText("a newer message"));
    EXPECT_FALSE(Pass().ShowsText("first row message"));
    EXPECT_FALSE(Pass().ShowsText("second row message"));
}

TEST_F(DebuggerSystemTest, FpsButtonTakesItsXFromTheIconHeight) {
    DebuggerSystem* overlay = StartOverlay(true);
    // Set before the step, because the button's rectangle is read after the frame that works it
    // out from the icon's.
    overlay->IconRect({10, 300, 200, 100});
    player.Step();
    const engine::Rect r = overlay->FpsBtnRect;
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.y, 40);
    EXPECT_FLOAT_EQ(r.width, 160);
    EXPECT_FLOAT_EQ(r.height, 55);
}

TEST_F(DebuggerSystemTest, FpsCounterCountsRealTimeOnly) {
    CommonGameModule::Debugger::FpsCounter counter(0.5f);
    // The first argument is game time and the second real time: 1 / 0.1 gives 10.
    counter.Update(0, 0.1f);  // the first frame after a reset already gives a figure
    EXPECT_FLOAT_EQ(counter.CurrentFps(), 10);
    // Five updates of 0.1 real seconds fill the interval of 0.5. Game time runs a hundred times
    // faster here, so counting it would pull the figure far from 10. The tolerance covers the
    // rounding of the added fractions.
    for (int i = 0; i < 5; ++i) counter.Update(10.0f, 0.1f);
    EXPECT_NEAR(counter.CurrentFps(), 10, 1e-3);
    // An interval of zero is reported in the log, and the counter's interval stays 0.
    CommonGameModule::Debugger::FpsCounter invalid(0);
    EXPECT_TRUE(Logged("FpsCounter:Update interval is invalid."));
    EXPECT_FLOAT_EQ(invalid.UpdateInterval(), 0);
}

} // namespace
