/*
 * Writes lines through CLog and compares the text and level that reach the console. The fixture
 * fixes everything a line's prefix depends on: the wall clock, the time zone and the recorded main
 * thread. A listener collects the lines under a lock, and each Take returns those gathered since
 * the one before. The tests then vary one influence at a time, such as tag mask, on/off switch,
 * thread or clock. Mask, switch and clock are process-wide, so TearDown puts them back for the
 * suites that follow.
 */
#include "framework/kernel/CLog.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace GameFramework {
namespace {

using namespace std::chrono;

struct Line {
    std::string text;
    engine::LogType type;
};

/// Collects console lines from every thread while it lives.
class ConsoleCapture {
public:
    // The listener holds a pointer to this object, so the capture must stay at one address while
    // registered. The fixture builds it in place inside an optional for that reason.
    ConsoleCapture() {
        m_id = engine::Debug::AddListener(
            [this](const std::string& message, engine::LogType type) {
                // Lines may arrive from worker threads while the test thread is reading.
                std::lock_guard lock(m_mutex);
                m_lines.push_back({message, type});
            },
            true);
    }
    // Removing the listener in the destructor body comes before the members are destroyed, so a
    // later line cannot reach a dead mutex or vector.
    ~ConsoleCapture() { engine::Debug::RemoveListener(m_id); }

    std::vector<Line> Take() {
        std::lock_guard lock(m_mutex);
        // The exchange leaves the list empty, so a test can call this after each step without
        // seeing earlier lines again.
        return std::exchange(m_lines, {});
    }

private:
    int m_id = 0;
    std::mutex m_mutex;
    std::vector<Line> m_lines;
};

/// Counts how often its text is built.
struct CountingText {
    // A pointer, so copies of this struct, such as one placed in an ObjectArray, add to the same
    // counter.
    int* builds;
    std::string ToString() const {
        ++*builds;
        return "counted";
    }
};

// 12:34:56.789 in UTC, the time that MainPrefix spells out. A test that moves the clock cannot use
// MainPrefix for its lines.
constexpr sys_time<milliseconds> kNoon = sys_days{2024y / 1 / 2} + 12h + 34min + 56s + 789ms;

class CLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        const char* tz = std::getenv("TZ");
        // Copied into a string because setenv below may invalidate the pointer that getenv
        // returned.
        if (tz) m_oldTz = tz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new TZ value, so that local time equals UTC and the
        // expected hours hold on any machine.
        tzset();
        SetClock(kNoon);
        CLog::SetMainThreadId(std::this_thread::get_id());
        // Other suites of this program may have changed the process-wide switch or mask.
        CLog::ActiveLogTag(CLog::DefaultActiveTags);
        // Changing the switch writes a console line of its own, so this has to happen before the
        // capture starts; otherwise each test would begin with an extra line.
        if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
        m_capture.emplace();
    }
    void TearDown() override {
        // Ends the capture before the settings are restored, so the lines written by that are not
        // collected.
        m_capture.reset();
        CLog::ActiveLogTag(CLog::DefaultActiveTags);
        if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
        CLog::SetMainThreadId({});
        engine::WallClock::SetSource({});
        // Tells an unset TZ from an empty one, since the two can mean different zones.
        if (m_oldTz)
            setenv("TZ", m_oldTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        engine::Debug::SetEcho(true);
    }

    static void SetClock(sys_time<milliseconds> t) {
        // The time is captured by value because the source goes on being called after this
        // function has returned.
        engine::WallClock::SetSource([t] { return system_clock::time_point(t); });
    }
    /// Prefix of a line written now on the main thread.
    static std::string MainPrefix() { return "[12:34:56:789-" + std::to_string(engine::Time::FrameCount()) + "]"; }

    std::vector<Line> Take() { return m_capture->Take(); }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto& line : Take()) out.push_back(line.text);
        return out;
    }

    std::optional<ConsoleCapture> m_capture;
    std::optional<std::string> m_oldTz;
};

TEST_F(CLogTest, UsageTaggedLineWithTimeFrameAndYellowLabel) {
    CLog::Log(LogTAG::UI, "a", 3, nullptr);
    auto lines = Take();
    ASSERT_EQ(lines.size(), 1u);
    // Arguments are joined with a comma and a space, and a null pointer is written as "null".
    EXPECT_EQ(lines[0].text, MainPrefix() + "<color=#F1EB0C>[UI:] </color>a, 3, null");
    EXPECT_EQ(lines[0].type, engine::LogType::Log);
}

TEST_F(CLogTest, EveryKindOfLineHasItsFormAndLevel) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string expected;  ///< "P" stands for the main-thread prefix
        engine::LogType type;
    };
    const auto I = engine::LogType::Log;
    // Float colours are clamped to 0..1 and scaled to bytes, without alpha: 0.5 * 255 = 127.5
    // rounds to 80 hex, 0.2 * 255 = 51 gives 33 hex, 2 becomes FF and -1 becomes 00. Lines in the
    // default yellow close the colour tag after the label; those in another colour wrap the whole
    // text.
    const std::vector<Case> cases = {
        {"Log untagged", [] { CLog::Log("x", 1); }, "P<color=#F1EB0C>[GameTAG1:] </color>x, 1", I},
        {"Log array", [] { CLog::Log(LogTAG::Audio, ObjectArray{std::string("x"), 2}); }, "P<color=#F1EB0C>[Audio:] </color>x, 2", I},
        {"Log untagged array", [] { CLog::Log(ObjectArray{7}); }, "P<color=#F1EB0C>[GameTAG1:] </color>7", I},
        {"LogByColor hex", [] { CLog::LogByColor(LogTAG::UI, "12AB34", "t"); }, "P<color=#12AB34>[UI:]t</color>", I},
        {"LogByColor floats", [] { CLog::LogByColor(LogTAG::Effect, engine::Color(1, 0.5f, 0, 0.25f), "t"); },
         "P<color=#FF8000>[Effect:]t</color>", I},
        {"LogByColor floats untagged", [] { CLog::LogByColor(engine::Color::Blue(), ObjectArray{1}); },
         "P<color=#0000FF>[GameTAG1:]1</color>", I},
        {"LogByColor floats clamped", [] { CLog::LogByColor(LogTAG::UI, engine::Color(2, -1, 0.2f, 1), ObjectArray{}); },
         "P<color=#FF0033>[UI:]</color>", I},
        {"LangLog", [] { CLog::LangLog("t"); }, "P<color=#F1EB0C>[Lang:] </color>t", I},
        {"UILog", [] { CLog::UILog("t"); }, "P<color=#F1EB0C>[UI:] </color>t", I},
        {"NetLog", [] { CLog::NetLog("t"); }, "P<color=#D95BA5>[NetWork:]t</color>", I},
        {"IAPLog", [] { CLog::IAPLog("t"); }, "P<color=#F1EB0C>[IAP:] </color>t", I},
        {"AssetBundlesLog", [] { CLog::AssetBundlesLog("t"); }, "P<color=#F1EB0C>[AssetBundles:] </color>t", I},
        {"AudioLog", [] { CLog::AudioLog("t"); }, "P<color=#F1EB0C>[Audio:] </color>t", I},
        {"GameModelLog", [] { CLog::GameModelLog("t"); }, "P<color=#F1EB0C>[GameModel:] </color>t", I},
        {"DownloadLog", [] { CLog::DownloadLog("t"); }, "P<color=#F1EB0C>[Download:] </color>t", I},
        {"EffectLog", [] { CLog::EffectLog("t"); }, "P<color=#F1EB0C>[Effect:] </color>t", I},
        {"ReportLog", [] { CLog::ReportLog("t"); }, "P<color=#00FF00>[Report:]t</color>", I},
        {"SDKLog", [] { CLog::SDKLog("t"); }, "P<color=#F1EB0C>[SDK:] </color>t", I},
        {"AdsLog", [] { CLog::AdsLog("t"); }, "P<color=#F1EB0C>[Ads:] </color>t", I},
        {"FrameworkLog", [] { CLog::FrameworkLog("t"); }, "P<color=#F1EB0C>[GFDefault:] </color>t", I},
        {"LogProcedure", [] { CLog::LogProcedure("t", 1); }, "<color=#4688BC>[Fsm:]t, 1</color>", I},
        {"Sys", [] { CLog::Sys("t"); }, "<color=#FF8000>[SYS:]t</color>", I},
        {"Warning", [] { CLog::Warning("w", 2); }, "Pw, 2", engine::LogType::Warning},
        {"Error", [] { CLog::Error("e", nullptr); }, "Pe, null", engine::LogType::Error},
        {"Error array", [] { CLog::Error(ObjectArray{}); }, "P", engine::LogType::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        auto lines = Take();
        ASSERT_EQ(lines.size(), 1u);
        std::string expected = c.expected;
        // Procedure and system lines carry no time prefix. Their expected text starts with "<", so
        // it is compared as it stands.
        if (expected.starts_with("P")) expected = MainPrefix() + expected.substr(1);
        EXPECT_EQ(lines[0].text, expected);
        EXPECT_EQ(lines[0].type, c.type);
    }
}

TEST_F(CLogTest, PrefixShowsLocalTimeWithMilliseconds) {
    struct Case {
        sys_time<milliseconds> at;
        const char* prefix;
    };
    // The second case needs zero padding in each field. The third lies before 1970, at -750 ms
    // from the epoch: rounding toward zero would give second 0 with a negative remainder, while
    // rounding down gives second 59 and 250 ms.
    const Case cases[] = {
        {kNoon, "[12:34:56:789-"},
        {sys_days{2024y / 1 / 2} + 1h + 2min + 3s + 4ms, "[01:02:03:004-"},
        {sys_days{1969y / 12 / 31} + 23h + 59min + 59s + 250ms, "[23:59:59:250-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        SetClock(c.at);
        CLog::Warning("w");
        auto texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].starts_with(c.prefix)) << texts[0];
    }
}

TEST_F(CLogTest, FrameNumberOnlyOnTheRecordedMainThread) {
    CLog::UILog("main");
    std::thread worker([] { CLog::UILog("worker"); });
    worker.join();
    // A default thread id matches no running thread, so even the main thread now writes its line
    // without a frame number.
    CLog::SetMainThreadId({});
    CLog::UILog("unrecorded");

    auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].starts_with(MainPrefix())) << texts[0];
    // The hyphen stays when the frame number is left out.
    EXPECT_TRUE(texts[1].starts_with("[12:34:56:789-]")) << texts[1];
    EXPECT_TRUE(texts[2].starts_with("[12:34:56:789-]")) << texts[2];
}

TEST_F(CLogTest, TagMaskDropsLinesWithBitsOutsideIt) {
    // 16777215 is 2^24 - 1, so the default mask lets the low 24 bits through. AssetBundlesDetailed
    // lies outside it and has to be added explicitly.
    EXPECT_EQ(CLog::activeTags(), static_cast<LogTAG>(16777215u));
    CLog::Log(LogTAG::AssetBundlesDetailed, "hidden");
    EXPECT_TRUE(Texts().empty());

    CLog::ActiveLogTag(CLog::DefaultActiveTags | LogTAG::AssetBundlesDetailed);
    CLog::Log(LogTAG::AssetBundlesDetailed, "shown");
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("[AssetBundlesDetailed:] </color>shown"), std::string::npos);

    // A line passes when its tag has no bit outside the mask. UI combined with Audio fails because
    // of the Audio bit, and tag 0 passes because it has no bits at all.
    CLog::ActiveLogTag(LogTAG::UI);
    CLog::AudioLog("dropped");
    CLog::Log(LogTAG::UI | LogTAG::Audio, "dropped: one bit is outside");
    CLog::NetLog("dropped");
    CLog::UILog("kept");
    CLog::Log(static_cast<LogTAG>(0), "tag 0 always passes");
    texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("[UI:] </color>kept"), std::string::npos);
    EXPECT_NE(texts[1].find("[0:] </color>tag 0 always passes"), std::string::npos);

    // Warnings, errors, procedures and system lines have no tag.
    CLog::ActiveLogTag(static_cast<LogTAG>(0));
    CLog::Warning("w");
    CLog::Error("e");
    CLog::LogProcedure("p");
    CLog::Sys("s");
    // The mask is now 0, which would stop a line with any tag bit, yet these four still arrive.
    EXPECT_EQ(Texts().size(), 4u);
}

TEST_F(CLogTest, SwitchOffLeavesOnlyErrors) {
    CLog::SetIsShowLog(false);
    EXPECT_FALSE(CLog::isShowLog());
    CLog::Log("x");
    CLog::Log(LogTAG::UI, "x");
    CLog::LogByColor(LogTAG::UI, "FF0000", "x");
    CLog::NetLog("x");
    CLog::Warning("x");
    CLog::LogProcedure("x");
    CLog::Sys("x");
    CLog::Error("still written");
    CLog::SetIsShowLog(true);
    CLog::Log("back");

    auto lines = Take();
    // The four lines are the notice of switching off, the error, the notice of switching on and
    // the line after it. Both notices are written without a prefix, and the first appears although
    // logging is being turned off.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "关闭日志");
    EXPECT_EQ(lines[0].type, engine::LogType::Log);
    EXPECT_EQ(lines[1].text, MainPrefix() + "still written");
    EXPECT_EQ(lines[1].type, engine::LogType::Error);
    EXPECT_EQ(lines[2].text, "开启日志");
    EXPECT_EQ(lines[2].type, engine::LogType::Log);
    EXPECT_NE(lines[3].text.find("back"), std::string::npos);
}

TEST_F(CLogTest, SuppressedLinesBuildNoText) {
    int builds = 0;
    // The first two lines are stopped by the tag mask and the next three by the switch. Each way
    // is tried with a plain argument and, for mask and switch alike, with an ObjectArray, so
    // neither path may build text before its check.
    CLog::Log(LogTAG::AssetBundlesDetailed, CountingText{&builds});
    CLog::Log(LogTAG::AssetBundlesDetailed, ObjectArray{CountingText{&builds}});
    CLog::SetIsShowLog(false);
    CLog::Warning(CountingText{&builds});
    CLog::Sys(ObjectArray{CountingText{&builds}});
    CLog::UILog(CountingText{&builds});
    EXPECT_EQ(builds, 0);
    CLog::SetIsShowLog(true);
    CLog::UILog(CountingText{&builds});
    // A line that is written builds its text exactly once.
    EXPECT_EQ(builds, 1);
}

TEST_F(CLogTest, ObjectsToStringJoinsWithNullForEmptyElements) {
    struct Case {
        ObjectArray args;
        const char* prefix;
        const char* expected;
    };
    // An empty array gives just the prefix. A null or empty Any becomes "null", but an empty
    // string adds nothing, so the last case ends in a bare separator. A bool is written as "True"
    // with a capital.
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{}, "p:", "p:"},
        {{1, std::string("a")}, "", "1, a"},
        {{Any()}, "", "null"},
        {{std::string("a"), nullptr, 3}, "", "a, null, 3"},
        {{true, 1.5f, std::string()}, "x ", "x True, 1.5, "},
    };
    for (const auto& c : cases) EXPECT_EQ(CLog::ObjectsToString(c.args, c.prefix), c.expected);
}

TEST(LogTAGNameTest, NamesValuesCombinationsAndUnknownBits) {
    struct Case {
        LogTAG tag;
        const char* name;
    };
    // A combination lists its names separated by commas, here with Audio before UI although the
    // code names UI first. A value with no known name is written as a decimal number, so bit 30
    // gives 1073741824.
    const Case cases[] = {
        {LogTAG::UI, "UI"},
        {LogTAG::GameTAG1, "GameTAG1"},
        {LogTAG::NetWork, "NetWork"},
        {LogTAG::AssetBundlesDetailed, "AssetBundlesDetailed"},
        {LogTAG::UI | LogTAG::Audio, "Audio, UI"},
        {static_cast<LogTAG>(0), "0"},
        {static_cast<LogTAG>(1u << 30), "1073741824"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogTAGName(c.tag), c.name);
}

} // namespace
} // namespace GameFramework
