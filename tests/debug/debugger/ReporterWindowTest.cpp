// The log viewer: capture from any thread, collapse, filters, the memory cap, the bounded
// pending list, saving and copying.
#include "../DebuggerTestSupport.h"

#include "debug/debugger/ReporterWindow.h"
#include "engine/imgui/GuiPass.h"

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using CommonGameModule::Debugger::_LogType;
using CommonGameModule::Debugger::ReporterWindow;

// Gives each test its own initialised and emptied viewer on top of the debugger fixture. Messages
// reach it in two ways: AddLog lists them at once, while CaptureLogThread and the engine's log
// calls leave them pending until OnUpdate drains them.
class ReporterWindowTest : public debugtest::DebuggerTest {
protected:
    void SetUp() override {
        DebuggerTest::SetUp();
        window = std::make_shared<ReporterWindow>();
        window->Initialize({});
        window->OnUpdate(0, 0);  // drains what the set-up itself logged
        // Has to come after the drain. In the other order the drained lines would be listed and
        // counted at the start of each test.
        window->clear();
    }
    void TearDown() override {
        // The viewer is released before the base fixture it was built on is taken down.
        window.reset();
        DebuggerTest::TearDown();
    }
    /// Texts of the listed messages that contain `mark`.
    std::vector<std::string> Listed(const std::string& mark = "") const {
        // Reads the current list and not all messages, so collapse, hidden classes and the search
        // text apply. An empty mark is found in any string and returns the whole list.
        std::vector<std::string> out;
        const auto listed = window->CurrentLog();
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (const auto log = listed[i]; log.condition.find(mark) != std::string::npos) out.push_back(log.condition);
        return out;
    }
    /// Adds `lines` distinct engine-like lines, enough of them to fill and pack text pages.
    void Fill(int lines) {
        // `filled` runs on from call to call, so later calls don't repeat a line, which would
        // collapse into the earlier one and add no new text.
        for (int i = 0; i < lines; ++i, ++filled)
            window->AddLog("[00:43:56:" + std::to_string(filled % 1000) + "-" + std::to_string(36692 + filled) + "][SDK:] filler " +
                               std::to_string(filled),
                           "", _LogType::Log);
    }
    /// Whether `text` is held in a packed page of the viewer's store.
    bool InPackedPage(const std::string& text) const {
        // Packed pages have the lowest numbers and the page being filled comes after them, so
        // comparing with the number of packed pages is enough. A text the store doesn't know gives
        // false.
        const auto id = window->Texts().Find(text);
        return id && window->Texts().PageOf(*id) < window->Texts().PackedPages();
    }
    std::shared_ptr<ReporterWindow> window;
    int filled = 0;
};

TEST_F(ReporterWindowTest, UsageAWorkerThreadsMessageIsListedAtTheNextUpdateWithItsSample) {
    std::thread worker([] { engine::Debug::LogWarning("from the worker"); });
    // Joined before the checks, so the message has certainly been written when it is found pending
    // and not yet listed.
    worker.join();
    EXPECT_TRUE(Listed("from the worker").empty());
    EXPECT_EQ(window->PendingCount(), 1u);
    // Lets time pass between writing and handling. Otherwise the time check below could not tell
    // the two moments apart.
    player.Run(5);
    window->OnUpdate(0, 0);
    ASSERT_EQ(Listed("from the worker").size(), 1u);
    const auto log = window->Logs().back();
    EXPECT_EQ(log.logType, _LogType::Warning);
    ASSERT_LT(static_cast<size_t>(log.sampleId), window->Samples().size());
    // The sample is taken when the message is handled, not when it was written.
    EXPECT_NEAR(window->Samples()[static_cast<size_t>(log.sampleId)].time, engine::Time::RealtimeSinceStartup(), 1e-3);
    EXPECT_EQ(window->numOfLogsWarning, 1);
}

TEST_F(ReporterWindowTest, SamplesKeepTheFrameRateTextOfTheirMessageAndShareItWhileItHolds) {
    window->fps = 0;
    window->OnUpdate(0, 0);  // the frame-rate text of this frame: "0.000"
    window->AddLog("first", "", _LogType::Log);
    window->AddLog("second", "", _LogType::Log);
    // Written directly, without an update that would replace it. AddLog has to take the text as it
    // stands at that moment.
    window->fpsText = "59.500";
    window->AddLog("third", "", _LogType::Log);
    const auto& samples = window->Samples();
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(window->SampleFpsText(samples[0]), "0.000");
    EXPECT_EQ(window->SampleFpsText(samples[1]), "0.000");
    EXPECT_EQ(window->SampleFpsText(samples[2]), "59.500");
    // Compares the stored references and not the texts they lead to: equal values mean that the
    // second sample reuses the entry of the first.
    EXPECT_EQ(samples[0].fpsText, samples[1].fpsText);  // one text for both
    window->clear();
    window->AddLog("after the clear", "", _LogType::Log);
    ASSERT_EQ(window->Samples().size(), 1u);
    // The clear drops the samples and their stored texts but leaves the window's current
    // frame-rate text alone, so the next message has to store it anew.
    EXPECT_EQ(window->SampleFpsText(window->Samples()[0]), "59.500");
}

TEST_F(ReporterWindowTest, FrameRateTextFollowsEachChangeOfTheRateAndUndoesAWrittenText) {
    struct Step {
        float fps;
        const char* written;  ///< put into fpsText before the update; null for none
        const char* text;
    };
    // The steps build on each other in one window. The second 59.5 leaves the rate unchanged, and
    // the fourth step has the same rate but a text overwritten from outside, which the update must
    // replace. Going from -0.0 to 0.0 is a change that == does not see, although the two print
    // differently.
    const Step steps[] = {
        {0.0f, nullptr, "0.000"},  {59.5f, nullptr, "59.500"}, {59.5f, nullptr, "59.500"}, {59.5f, "12.000", "59.500"},
        {-0.0f, nullptr, "-0.000"}, {0.0f, nullptr, "0.000"},  {60.25f, nullptr, "60.250"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        window->fps = step.fps;
        if (step.written) window->fpsText = step.written;
        window->OnUpdate(0, 0);
        EXPECT_EQ(window->fpsText, step.text);
    }
}

TEST_F(ReporterWindowTest, CollapseMergesOnlyEqualTextAndStack) {
    struct Case {
        const char* what;
        bool collapse;
        const char* stackB;
        size_t rows;
        int firstCount;
    };
    // The count of the first message goes up for an equal one even when collapse is off. Collapse
    // decides how many rows are listed: equal messages give a count of 2 in both modes, but one
    // row or two.
    const Case cases[] = {
        {"equal, collapsed", true, "s", 1, 2},
        {"equal, not collapsed", false, "s", 2, 2},
        {"other stack, collapsed", true, "t", 2, 1},
        {"other stack, not collapsed", false, "t", 2, 1},
    };
    for (const Case& c : cases) {
        window->clear();
        window->collapse = c.collapse;
        // Setting the flag alone does not change the list. It is rebuilt here before the messages
        // arrive.
        window->calculateCurrentLog();
        window->AddLog("same", "s", _LogType::Log);
        window->AddLog("same", c.stackB, _LogType::Log);
        EXPECT_EQ(window->CurrentLog().size(), c.rows) << c.what;
        EXPECT_EQ(window->CurrentLog().front().count, c.firstCount) << c.what;
        EXPECT_EQ(window->numOfLogs, 2) << c.what;
    }
}

TEST_F(ReporterWindowTest, HiddenClassIsCountedAndComesBackWhenShown) {
    window->showWarning = false;
    window->calculateCurrentLog();
    window->AddLog("careful", "", _LogType::Warning);
    // The counter goes up although the message is not listed, so hiding a class never loses its
    // messages.
    EXPECT_EQ(window->numOfLogsWarning, 1);
    EXPECT_TRUE(Listed("careful").empty());
    window->showWarning = true;
    window->calculateCurrentLog();
    EXPECT_EQ(Listed("careful").size(), 1u);
}

TEST_F(ReporterWindowTest, StoredSearchTextMatchesWithoutCase) {
    engine::PlayerPrefs::SetString("Reporter_filterText", "TIMEOUT");
    // The stored search text is read by Initialize. The fixture's viewer was initialised before
    // the key was set, so a second one is needed.
    ReporterWindow fresh;
    fresh.Initialize({});
    fresh.AddLog("request timeout after 5 s", "", _LogType::Error);
    fresh.AddLog("all fine", "", _LogType::Log);
    ASSERT_EQ(fresh.CurrentLog().size(), 1u);
    EXPECT_EQ(fresh.CurrentLog().front().condition, "request timeout after 5 s");
    // Stored preferences outlast this window, and a key left behind would filter the lists of
    // later tests.
    engine::PlayerPrefs::DeleteKey("Reporter_filterText");
}

TEST_F(ReporterWindowTest, PassingTheCapClearsListsCountersSamplesAndTexts) {
    window->maxSize = 0.01f;  // about 10 KB
    const std::string text(400, 'x');
    // The number at the end makes each text distinct, so each one adds to the memory in use
    // instead of sharing an earlier text.
    for (int i = 0; i < 20; ++i) window->CaptureLogThread(text + std::to_string(i), "stack", _LogType::Error);
    window->CaptureLogThread("after the clear", "", _LogType::Log);
    window->OnUpdate(0, 0);
    // The notice joins the list being drained and is handled in the same drain.
    EXPECT_EQ(Listed("Memory Usage Reach0.01 mb So It is Cleared").size(), 1u);
    EXPECT_EQ(Listed("after the clear").size(), 1u);
    // All 20 errors were captured, so a lower count shows that the counter started again at the
    // clear.
    EXPECT_LT(window->numOfLogsError, 20);
    EXPECT_EQ(window->Samples().size(), window->Logs().size());
    EXPECT_LE(window->TotalMemUsage(), window->maxSize);
    // The text table holds only what the lists still use.
    EXPECT_LE(window->CachedStringCount(), 2 * window->Logs().size());
}

TEST_F(ReporterWindowTest, ClearEmptiesTheTextTable) {
    for (int i = 0; i < 50; ++i) window->AddLog("line " + std::to_string(i), "stack " + std::to_string(i), _LogType::Log);
    // 50 distinct messages and 50 distinct stacks make at least 100 texts. The table may hold
    // others besides, such as the frame-rate text of the samples.
    EXPECT_GE(window->CachedStringCount(), 100u);
    window->clear();
    EXPECT_EQ(window->CachedStringCount(), 0u);
    EXPECT_FLOAT_EQ(window->TotalMemUsage(), 0);
    EXPECT_EQ(window->numOfLogs, 0);
}

TEST_F(ReporterWindowTest, PendingMessagesStayWithinTheCapWhileThePageIsNotShown) {
    window->maxSize = 1;  // MB
    const std::string kb(1024, 'k');
    // About 2.9 MB are offered against a limit of 1 MB, with no update in between, so the waiting
    // list has to drop messages by itself.
    for (int i = 0; i < 3000; ++i) window->CaptureLogThread(kb, "", _LogType::Log);
    EXPECT_LE(window->PendingMemUsage(), 1.0f);
    EXPECT_GT(window->DroppedPending(), 0u);
    EXPECT_LT(window->PendingCount(), 3000u);
    window->OnUpdate(0, 0);
    EXPECT_EQ(window->PendingCount(), 1u);  // the line that reports the drop waits for the next drain
    window->OnUpdate(0, 0);
    EXPECT_FALSE(Listed("log messages dropped while waiting to be shown").empty());
}

TEST_F(ReporterWindowTest, HugeAndBrokenMessagesAreKeptCleanAndCut) {
    // Far above the limit for one message. It must be cut and kept, not thrown away.
    window->CaptureLogThread(std::string(10 * 1024 * 1024, 'a'), "", _LogType::Error);
    window->CaptureLogThread(std::string("bad \xff\xfe bytes \xe6\x97"), "", _LogType::Log);
    window->OnUpdate(0, 0);
    ASSERT_EQ(window->Logs().size(), 2u);
    // The three extra bytes are the "..." put behind a cut text.
    EXPECT_LE(window->Logs()[0].condition.size(), ReporterWindow::MaxMessageBytes + 3);
    // The replacement goes byte by byte: \xff and \xfe give one mark each, and the two bytes of
    // the unfinished character at the end give two more.
    EXPECT_EQ(window->Logs()[1].condition, "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD\xEF\xBF\xBD");
    window->SaveLogsToDevice();
    std::ifstream in(engine::Application::PersistentDataPath() + "/logs.txt", std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    // The file is written from the kept messages, so the 10 MB of the first one must not turn up
    // in it.
    EXPECT_LT(saved.str().size(), 100u * 1024u);
}

TEST_F(ReporterWindowTest, ALongMessageIsCutAtACharacterBoundaryWithinTheLimit) {
    constexpr std::size_t max = ReporterWindow::MaxMessageBytes;
    const std::string han = "\xE4\xB8\xAD";  // three bytes
    struct Case {
        std::string text;
        std::string kept;
    };
    // The limit applies to the cleaned text, and the "..." comes on top of it. With max - 1 bytes
    // before it, the three-byte character would end at max + 2 and is dropped whole. With max - 3
    // it ends exactly at max and stays. The byte \xFF grows to three bytes when replaced: after
    // max - 2 bytes that is one too many, after max - 4 it leaves room for the "x".
    const std::vector<Case> cases{
        {std::string(max, 'a'), std::string(max, 'a')},
        {std::string(max + 1, 'b'), std::string(max, 'b') + "..."},
        {std::string(max - 1, 'c') + han, std::string(max - 1, 'c') + "..."},
        {std::string(max - 3, 'd') + han + "x", std::string(max - 3, 'd') + han + "..."},
        {std::string(max - 3, 'e') + han, std::string(max - 3, 'e') + han},
        {std::string(max - 2, 'f') + "\xFF" + "x", std::string(max - 2, 'f') + "..."},
        {std::string(max - 4, 'g') + "\xFF" + "x", std::string(max - 4, 'g') + "\xEF\xBF\xBD" + "x"},
    };
    for (const Case& c : cases) window->CaptureLogThread(c.text, "", _LogType::Log);
    window->OnUpdate(0, 0);
    ASSERT_EQ(window->Logs().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(window->Logs()[i].condition, cases[i].kept) << "case " << i;
}

TEST_F(ReporterWindowTest, EightThreadsOfMessagesAreAllCapturedAndDrained) {
    // Echo is off while the 100000 messages are written and back on once the threads have ended.
    engine::Debug::SetEcho(false);
    constexpr int threads = 8, each = 12500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < each; ++i) engine::Debug::Log("worker " + std::to_string(t) + " line " + std::to_string(i % 100));
        });
    for (auto& w : workers) w.join();
    engine::Debug::SetEcho(true);
    EXPECT_LE(window->PendingMemUsage(), window->maxSize);
    // Collapse is switched on before the drain, so the messages are merged while they are being
    // added.
    window->collapse = true;
    window->calculateCurrentLog();
    window->OnUpdate(0, 0);
    EXPECT_EQ(window->PendingCount(), 0u);
    // At least 8 * 12500 messages must be counted, so none was dropped while waiting. Other lines
    // logged in the meantime may add to the number.
    EXPECT_GE(window->numOfLogs, threads * each);
    // 8 threads with 100 distinct lines each leave 800 rows.
    EXPECT_EQ(Listed("worker ").size(), static_cast<size_t>(threads * 100));  // collapsed to the distinct lines
}

TEST_F(ReporterWindowTest, SaveWritesEveryMessageAsTypeTextAndStack) {
    window->AddLog("a", "s1\n", _LogType::Log);
    window->AddLog("b", "", _LogType::Warning);
    window->SaveLogsToDevice();
    const std::string path = engine::Application::PersistentDataPath() + "/logs.txt";
    EXPECT_TRUE(Logged("Saving logs to " + path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    // Type, text and stack are each followed by a line break. The stack "s1\n" already ends in
    // one, so a blank line follows it, and an empty stack leaves a blank line of its own.
    EXPECT_EQ(saved.str(), "Log\na\ns1\n\nWarning\nb\n\n");
}

TEST_F(ReporterWindowTest, CopyPutsTheSelectionOnTheClipboard) {
    // Without a selection the copy still replaces the clipboard, with a notice.
    window->CopySelected();
    EXPECT_EQ(engine::imgui::Clipboard::Get(), "No log selected");
    window->AddLog("text", "stack", _LogType::Error);
    window->Select(window->Logs().back());
    window->CopySelected();
    EXPECT_EQ(engine::imgui::Clipboard::Get(), "text\n\nstack");
}

TEST_F(ReporterWindowTest, AListAtItsEndFollowsNewMessages) {
    // Whole rows that fit into the list, which takes three quarters of the screen height.
    const int rows = static_cast<int>(engine::Screen::Height() * 0.75f / window->size.y);
    // Five rows more than fit, so the list can be scrolled.
    for (int i = 0; i < rows + 5; ++i) window->AddLog("row " + std::to_string(i), "", _LogType::Log);
    // Scrolled up: the offset stays.
    window->scrollPosition.y = 0;
    window->AddLog("new", "", _LogType::Log);
    EXPECT_FLOAT_EQ(window->scrollPosition.y, 0);
    // At the end (its first row is the last screenful's once the message joins): one row down.
    const float end = window->size.y * static_cast<float>(window->CurrentLog().size() + 1 - static_cast<size_t>(rows));
    window->scrollPosition.y = end;
    window->AddLog("newer", "", _LogType::Log);
    EXPECT_FLOAT_EQ(window->scrollPosition.y, end + window->size.y);
}

TEST_F(ReporterWindowTest, MessagesInPackedPagesAreReadBackExactly) {
    struct Case {
        const char* what;
        std::string written;
        std::string kept;  ///< as the viewer keeps it: cleaned and cut
    };
    constexpr std::size_t max = ReporterWindow::MaxMessageBytes;
    // `written` goes in as a captured message. `kept` is what must come back, and also the text
    // under which the store has to find it.
    const std::vector<Case> cases{
        {"empty text", "", ""},
        {"Chinese text", "\xE7\x8E\xA9\xE5\xAE\xB6\xE8\xBF\x9B\xE5\x85\xA5\xE7\xAB\x9E\xE6\x8A\x80\xE5\x9C\xBA", "\xE7\x8E\xA9\xE5\xAE\xB6\xE8\xBF\x9B\xE5\x85\xA5\xE7\xAB\x9E\xE6\x8A\x80\xE5\x9C\xBA"},
        {"bad bytes", "bad \xff\xfe bytes \xe6\x97", "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"longest message", std::string(max, 'a'), std::string(max, 'a')},
        {"longer than the longest", std::string(max + 7, 'b'), std::string(max, 'b') + "..."},
        {"two lines", "first line\nsecond line", "first line\nsecond line"},
    };
    std::vector<std::size_t> at;  // each case's position among all messages
    for (const Case& c : cases) {
        window->CaptureLogThread(c.written, "stack of " + std::string(c.what), _LogType::Warning);
        window->OnUpdate(0, 0);
        // The position stays valid because later messages are appended behind it and nothing is
        // cleared in this test.
        at.push_back(window->Logs().size() - 1);
        // The filler between the cases spreads them over the store instead of leaving them side by
        // side.
        Fill(400);
    }
    // Pushes the page of the last case out of the state of being filled, so that the checks below
    // read all cases from packed pages.
    Fill(1200);
    ASSERT_GE(window->Texts().PackedPages(), 2u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(InPackedPage(c.kept));
        const auto log = window->Logs()[at[i]];
        EXPECT_EQ(log.condition, c.kept);
        EXPECT_EQ(log.stacktrace, "stack of " + std::string(c.what));
        EXPECT_EQ(log.logType, _LogType::Warning);
        EXPECT_EQ(log.count, 1);
        // The same text again is the same message to the collapse index.
        window->AddLog(c.kept, "stack of " + std::string(c.what), _LogType::Warning);
        EXPECT_EQ(window->Logs()[at[i]].count, 2);
    }
}

TEST_F(ReporterWindowTest, EqualMessagesCollapseAcrossPackedPages) {
    struct Case {
        const char* what;
        bool collapse;      ///< on while the messages arrive, or switched on afterwards
        const char* stack;  ///< of the later message
        int firstCount;
        std::size_t rows;   ///< collapsed rows showing "repeat"
    };
    // The first two messages are always equal, and the third is equal or has another stack. The
    // results must not depend on whether collapse was on from the start: three equal ones give one
    // row with a count of 3, another stack gives two rows with 2 in the first.
    const Case cases[] = {
        {"equal, collapsed while arriving", true, "s", 3, 1},
        {"equal, collapsed afterwards", false, "s", 3, 1},
        {"other stack, collapsed while arriving", true, "t", 2, 2},
        {"other stack, collapsed afterwards", false, "t", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->clear();
        window->collapse = c.collapse;
        window->calculateCurrentLog();
        window->AddLog("repeat", "s", _LogType::Error);
        // Enough lines to get the page that holds "repeat" packed, so the later equal messages
        // have to be matched against a text that is no longer in the open page.
        Fill(800);
        window->AddLog("repeat", "s", _LogType::Error);
        Fill(800);
        window->AddLog("repeat", c.stack, _LogType::Error);
        ASSERT_TRUE(InPackedPage("repeat"));
        window->collapse = true;
        // Rebuilds the list from all messages. For the cases that arrived without collapse this is
        // where they are merged.
        window->calculateCurrentLog();
        EXPECT_EQ(Listed("repeat").size(), c.rows);
        EXPECT_EQ(window->Logs().front().count, c.firstCount);
        EXPECT_EQ(window->numOfLogsError, 3);
        EXPECT_EQ(window->numOfCollapsedLogsError, static_cast<int>(c.rows));
    }
}

TEST_F(ReporterWindowTest, SavedFileAndCopyShowTheExactTextsOfPackedPages) {
    std::string expected;
    std::vector<std::pair<std::string, std::string>> written;
    // The three remainders mix two-line texts, messages with and without a stack, and both types
    // in changing combinations. `expected` grows alongside in the format of the saved file.
    for (int i = 0; i < 1500; ++i) {
        const std::string text = "[00:00:" + std::to_string(i % 60) + ":000-" + std::to_string(i) + "][SDK:] \xE8\xB0\x83\xE7\x94\xA8 line " +
                                 std::to_string(i) + (i % 3 == 0 ? "\nsecond line" : "");
        const std::string stack = i % 5 == 0 ? "at Frame(" + std::to_string(i) + ")\n" : "";
        const _LogType type = i % 4 == 0 ? _LogType::Error : _LogType::Log;
        window->AddLog(text, stack, type);
        written.emplace_back(text, stack);
        expected += std::string(i % 4 == 0 ? "Error" : "Log") + "\n" + text + "\n" + stack + "\n";
    }
    ASSERT_GE(window->Texts().PackedPages(), 2u);
    window->SaveLogsToDevice();
    std::ifstream in(engine::Application::PersistentDataPath() + "/logs.txt", std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), expected);
    // Message 0 is an error with two lines and a stack, 5 a plain one with a stack, 700 an error
    // with a stack, and 1499 the newest, with one line and no stack.
    for (const std::size_t i : {std::size_t{0}, std::size_t{5}, std::size_t{700}, std::size_t{1499}}) {
        window->Select(window->Logs()[i]);
        ASSERT_TRUE(window->SelectedLog().has_value());
        // Without a clear in between, ids count the messages from 0 and match their positions.
        EXPECT_EQ(window->SelectedLog()->id, i);
        window->CopySelected();
        EXPECT_EQ(engine::imgui::Clipboard::Get(), written[i].first + "\n\n" + written[i].second) << i;
    }
    // A message read before a clear selects nothing after it, even where a new one stands.
    const auto old = window->Logs()[3];
    window->clear();
    EXPECT_FALSE(window->SelectedLog().has_value());
    // Puts a new message at position 3 again, so the old one can't be told from it by position
    // alone.
    Fill(10);
    window->Select(old);
    EXPECT_FALSE(window->SelectedLog().has_value());
    window->CopySelected();
    EXPECT_EQ(engine::imgui::Clipboard::Get(), "No log selected");
}

TEST_F(ReporterWindowTest, TheSearchTextFindsAMessageInAnOldPage) {
    window->AddLog("the Needle of the first page", "", _LogType::Log);
    Fill(2000);
    window->AddLog("a needle in the page being filled", "", _LogType::Log);
    ASSERT_TRUE(InPackedPage("the Needle of the first page"));
    // Matches "Needle" and "needle" alike, so one hit has to come from a packed page and the other
    // from the most recent text.
    window->filterText = "NEEDLE";
    window->calculateCurrentLog();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"the Needle of the first page", "a needle in the page being filled"}));
    window->filterText.clear();
    // An emptied search text lets all messages back in, but the list changes only with this
    // rebuild.
    window->calculateCurrentLog();
    EXPECT_EQ(window->CurrentLog().size(), window->Logs().size());
}

TEST_F(ReporterWindowTest, ClearFreesThePackedPages) {
    Fill(3000);
    ASSERT_GE(window->Texts().PackedPages(), 2u);
    window->clear();
    EXPECT_EQ(window->Texts().PackedPages(), 0u);
    EXPECT_EQ(window->Texts().PackedBytes(), 0u);
    EXPECT_EQ(window->CachedStringCount(), 0u);
    EXPECT_TRUE(window->Logs().empty());
    window->AddLog("after the clear", "", _LogType::Log);
    // The viewer goes on working after the clear: the new message is the only one listed.
    EXPECT_EQ(Listed(), std::vector<std::string>{"after the clear"});
}

} // namespace
