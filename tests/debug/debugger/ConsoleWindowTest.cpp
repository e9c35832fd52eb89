// The console page: the latest 100 main-thread log messages, filters, colours, the stored
// switches, the recent-logs queries and the copy of a selected message.
#include "../DebuggerTestSupport.h"

#include "debug/debugger/ConsoleWindow.h"
#include "engine/imgui/GuiPass.h"
#include "framework/kernel/ReferencePool.h"

#include <regex>

namespace {

using CommonGameModule::Debugger::ConsoleWindow;
using CommonGameModule::Debugger::LogNode;

// Drives the console page without the overlay: messages enter through the engine's log or straight
// through OnLogMessageReceived, and the page is drawn into a Gui owned by the fixture. Draw makes
// one pass with a given pointer, and Click builds a press and release out of such passes, finding
// its target in the pass before. Checks then read the last pass, the page's queries, the stored
// preferences or the reference pool. Since pool and current Gui are global, SetUp and TearDown
// reset both around each test.
class ConsoleWindowTest : public debugtest::DebuggerTest {
protected:
    void SetUp() override {
        DebuggerTest::SetUp();
        // Empties the pools so that UnusedNodes counts nodes of this test alone.
        GameFramework::ReferencePool::ClearAll();
        // The page draws into whichever Gui is current, so this must be set before the first Draw.
        engine::imgui::Gui::SetCurrent(&gui);
    }
    void TearDown() override {
        // Detached first, because the Gui is a member of the fixture and the global pointer must
        // not outlive it. The page is shut down before the pools are emptied and before the base
        // class takes the player's surroundings down.
        engine::imgui::Gui::SetCurrent(nullptr);
        console.Shutdown();
        GameFramework::ReferencePool::ClearAll();
        DebuggerTest::TearDown();
    }

    // Finds the pool by a part of its type name. When no such pool exists yet, the count is 0.
    static int UnusedNodes() {
        for (const auto& info : GameFramework::ReferencePool::GetAllReferencePoolInfos())
            if (info.Type().FullName().find("LogNode") != std::string::npos) return info.UnusedReferenceCount();
        return 0;
    }
    /// One pass of the page with the pointer at (x, y) of the screen, pressed or lifted.
    void Draw(engine::Vector2 at = {-100, -100}, bool down = false, bool up = false) {
        engine::imgui::Gui::Pointer p;
        p.position = at;
        p.down = down;
        // The press pass reports the pointer as both down and held; the release pass reports
        // neither, just up. The default position lies outside the 1080 by 1920 screen, so a plain
        // Draw touches no control.
        p.held = down;
        p.up = up;
        gui.BeginPass(p, 1080, 1920);
        console.OnDraw();
        gui.EndPass();
    }
    // Press and release need a pass each, and the third pass, with the pointer away, lets LastPass
    // show the page after the click. The target comes from the last pass, so something must have
    // been drawn before. A missing control fails the test but returns from this helper alone.
    void Click(const std::string& text) {
        const auto* control = gui.LastPass().FindControl(text);
        ASSERT_NE(control, nullptr) << text;
        const engine::Vector2 c = control->rect.Center();
        Draw(c, true, false);
        Draw(c, false, true);
        Draw();
    }
    std::vector<std::string> Messages(const std::vector<const LogNode*>& nodes) const {
        std::vector<std::string> out;
        for (const LogNode* n : nodes) out.push_back(n->LogMessage());
        return out;
    }

    // Joins the texts of the last pass, to be printed when a check on a shown text fails.
    std::string Texts() const {
        std::string out;
        for (const auto& c : gui.LastPass().commands)
            if (!c.text.empty()) out += " | " + c.text;
        return out;
    }

    engine::imgui::Gui gui;
    ConsoleWindow console;
};

TEST_F(ConsoleWindowTest, UsageKeepsTheLatestHundredAndReturnsDroppedNodesToThePool) {
    // Needed here because the lines go through engine::Debug; tests that call OnLogMessageReceived
    // themselves can do without it.
    console.Initialize({});
    for (int i = 0; i < 101; ++i) engine::Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(console.Count(), 100u);
    std::vector<const LogNode*> all;
    console.GetRecentLogs(&all);
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front()->LogMessage(), "line 1");
    EXPECT_EQ(all.back()->LogMessage(), "line 100");
    // The one dropped node went back to the pool instead of being freed.
    EXPECT_EQ(UnusedNodes(), 1);
    engine::Debug::Log("line 101");
    EXPECT_EQ(console.Count(), 100u);
    EXPECT_EQ(UnusedNodes(), 1);  // the pooled node was taken again, another one returned
}

TEST_F(ConsoleWindowTest, RecentLogsReturnTheNewestInArrivalOrder) {
    struct Case {
        int kept, count;
        std::vector<std::string> expected;
    };
    // With 3 kept and 5 asked for, the whole list comes back. With 8 kept and 5 asked for, the
    // first 3 are skipped and m3 to m7 remain, still oldest first.
    const Case cases[] = {
        {3, 5, {"m0", "m1", "m2"}},
        {8, 5, {"m3", "m4", "m5", "m6", "m7"}},
        {8, 8, {"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        console.Clear();
        for (int i = 0; i < c.kept; ++i) console.OnLogMessageReceived("m" + std::to_string(i), "", engine::LogType::Log);
        // Starts with a stray entry to prove that the query empties the list before it fills it.
        std::vector<const LogNode*> results{nullptr};
        console.GetRecentLogs(&results, c.count);
        EXPECT_EQ(Messages(results), c.expected);
    }
}

TEST_F(ConsoleWindowTest, InvalidQueriesAreLoggedAndLeaveTheListAlone) {
    console.OnLogMessageReceived("kept", "", engine::LogType::Log);
    console.GetRecentLogs(nullptr);
    EXPECT_TRUE(Logged("Results is invalid."));
    // Both null queries log the same text, so the first one's line must go before the second is
    // checked.
    lines.clear();
    console.GetRecentLogs(nullptr, 3);
    EXPECT_TRUE(Logged("Results is invalid."));
    for (int count : {0, -1}) {
        lines.clear();
        // The stray null must survive: a refused count returns before the list is cleared.
        std::vector<const LogNode*> results{nullptr};
        console.GetRecentLogs(&results, count);
        EXPECT_TRUE(Logged("Count is invalid."));
        EXPECT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], nullptr);
    }
}

TEST_F(ConsoleWindowTest, TextsCarryTimeFrameAndTheColourOfTheirType) {
    struct Case {
        engine::LogType type;
        const char* prefix;
        const char* suffix;
    };
    const Case cases[] = {
        {engine::LogType::Log, "[", ""},
        {engine::LogType::Warning, "<color=#ffeb04ff>[", "</color>"},
        {engine::LogType::Error, "<color=#ff0000ff>[", "</color>"},
        {engine::LogType::Exception, "<color=#b23333ff>[", "</color>"},
    };
    // Time with milliseconds, then the frame number, then the message, as in [12:03:45.678][17]
    // text.
    const std::regex clock(R"(\[\d\d:\d\d:\d\d\.\d\d\d\]\[\d+\] text)");
    for (const Case& c : cases) {
        console.Clear();
        console.OnLogMessageReceived("text", "", c.type);
        std::vector<const LogNode*> nodes;
        console.GetRecentLogs(&nodes);
        const std::string s = console.GetLogString(*nodes.at(0));
        // Finding the prefix at position 0 means the text starts with it. For a plain message the
        // prefix is just the bracket, so a colour tag in front would fail.
        EXPECT_EQ(s.rfind(c.prefix, 0), 0u) << s;
        EXPECT_TRUE(s.ends_with(std::string("text") + c.suffix)) << s;
        EXPECT_TRUE(std::regex_search(s, clock)) << s;
        // No frame is run between logging and reading, so the two frame numbers must agree.
        EXPECT_EQ(nodes[0]->LogFrameCount(), engine::Time::FrameCount());
    }
}

TEST_F(ConsoleWindowTest, SwitchesAreReadAtStartAndStoredWhenTheyChange) {
    // Must be stored before Initialize, which reads the switches. The ones without a stored value
    // start switched on.
    engine::PlayerPrefs::SetInt("Debugger.Console.ErrorFilter", 0);
    console.Initialize({});
    EXPECT_FALSE(console.ErrorFilter());
    EXPECT_TRUE(console.WarningFilter());
    EXPECT_TRUE(console.LockScroll());
    console.OnUpdate(0, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Debugger.Console.WarningFilter"));  // nothing changed, nothing written
    console.WarningFilter(false);
    console.OnUpdate(0, 0);
    // The fallback of -1 tells a key that was not written from one stored as 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Debugger.Console.WarningFilter", -1), 0);
    console.WarningFilter(true);
    console.OnUpdate(0, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Debugger.Console.WarningFilter", -1), 1);
}

TEST_F(ConsoleWindowTest, FiltersHideTheirTypeAndCountersCountAllKept) {
    console.OnLogMessageReceived("plain", "", engine::LogType::Log);
    console.OnLogMessageReceived("careful", "", engine::LogType::Warning);
    console.OnLogMessageReceived("broken", "", engine::LogType::Error);
    console.OnLogMessageReceived("thrown", "", engine::LogType::Exception);
    Draw();
    Draw();  // the list knows its content's height from its first pass on
    for (const char* shown : {"plain", "careful", "broken", "thrown", "Info (1)", "Warning (1)", "Error (1)", "Lock Scroll", "Clear All"})
        EXPECT_TRUE(gui.LastPass().ShowsText(shown)) << shown << Texts();
    EXPECT_FALSE(gui.LastPass().ShowsText("Fatal"));  // no toggle for exceptions
    Click("Error (1)");
    EXPECT_FALSE(console.ErrorFilter());
    EXPECT_FALSE(gui.LastPass().ShowsText("broken"));
    // The counter still says 1: it counts the kept messages of its type, whether they are shown or
    // not.
    EXPECT_TRUE(gui.LastPass().ShowsText("Error (1)"));
    // Exceptions have no toggle to click, so the filter is set in code, and a Draw is needed to
    // see its effect.
    console.FatalFilter(false);
    Draw();
    EXPECT_FALSE(gui.LastPass().ShowsText("thrown"));
    Click("Clear All");
    EXPECT_EQ(console.Count(), 0u);
    EXPECT_TRUE(gui.LastPass().ShowsText("Info (0)"));
}

TEST_F(ConsoleWindowTest, SelectedMessageShowsItsStackAndCopiesBoth) {
    console.OnLogMessageReceived("first", "", engine::LogType::Log);
    console.OnLogMessageReceived("boom", "at Arena.Update", engine::LogType::Error);
    Draw();
    Draw();
    // The copy button depends on a selection, and nothing has been selected so far.
    EXPECT_FALSE(gui.LastPass().ShowsText("COPY"));
    Click("boom");
    ASSERT_TRUE(gui.LastPass().ShowsText("COPY"));
    EXPECT_TRUE(gui.LastPass().ShowsText("at Arena.Update"));
    Click("COPY");
    // The message and its stack are joined with an empty line between them.
    EXPECT_EQ(engine::imgui::Clipboard::Get(), "boom\n\nat Arena.Update");
    // Filtered out, the selection is gone.
    console.ErrorFilter(false);
    Draw();
    EXPECT_FALSE(gui.LastPass().ShowsText("COPY"));
}

} // namespace
