// The arena's end-of-run summary and exit status, from the console lines of the run.
#include "apps/arena/RunSummary.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Arena {
namespace {

// Echo is off while a test logs its deliberate errors and on again afterwards. Lines still reach
// the summary, as the counts below show.
class RunSummaryTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetEcho(false); }
    void TearDown() override { engine::Debug::SetEcho(true); }
};

TEST_F(RunSummaryTest, AStartedRunTellsTheFrameTheFolderAndThatRoutineLinesDidNotStopIt) {
    // The summary counts lines logged while it exists, so it is made before the warning. The -1
    // means no frame limit, and the false yields "classic bundles" in the text.
    RunSummary summary({-1, false, "/tmp/arena-data"});
    engine::Debug::LogWarning("client_error 1001");
    summary.RanFrames(15);
    summary.ReachedStart(15);
    summary.ReachedStart(16);  // the first one counts

    EXPECT_EQ(summary.ExitCode(), 0);
    EXPECT_EQ(summary.Text(),
              "arena: reached the game's start at frame 15 (15 frames run, classic bundles)\n"
              "arena: data folder /tmp/arena-data\n"
              "arena: ran until the game's start, sent ExitGame, then quit\n"
              "arena: the console showed 1 warning, 0 errors, 0 exceptions; none of them stopped the run\n");
}

TEST_F(RunSummaryTest, ARunOfMatchesTellsHowManyWerePlayed) {
    // One and a hundred cover the singular and the plural wording.
    for (const auto& [matches, line] : {std::pair{1, "arena: played 1 match, sent ExitGame, then quit\n"},
                                        std::pair{100, "arena: played 100 matches, sent ExitGame, then quit\n"}}) {
        RunSummary summary({-1, false, "d"});
        summary.ReachedStart(15);
        summary.PlayedMatches(matches);
        EXPECT_NE(summary.Text().find(line), std::string::npos) << summary.Text();
        EXPECT_EQ(summary.ExitCode(), 0);
    }
}

TEST_F(RunSummaryTest, AStoppedRunNamesTheCauseAndFails) {
    RunSummary summary({-1, false, "d"});
    engine::Debug::LogError("对局准备失败:加载Role/Role_01资源为空");
    summary.ReachedStart(15);
    summary.PlayedMatches(0);
    summary.Stopped("match 1 could not be set up: 加载Role/Role_01资源为空");
    // Reaching the start does not save the run: once a cause is given, the status is 1.
    EXPECT_EQ(summary.ExitCode(), 1);
    EXPECT_NE(summary.Text().find("arena: stopped after 0 matches: match 1 could not be set up: 加载Role/Role_01资源为空\n"),
              std::string::npos)
        << summary.Text();
    // The routine closing phrase would contradict the line that names the cause, so it must be
    // absent.
    EXPECT_EQ(summary.Text().find("none of them stopped the run"), std::string::npos) << summary.Text();
}

struct ExitCase {
    const char* name;
    int frames;          // --frames, or -1
    bool started;        // reached the game's start
    bool exception;      // the console showed one
    int exitCode;
};

// Deriving from RunSummaryTest keeps the echo switched off for the parameterised cases as well.
class RunSummaryExitTest : public RunSummaryTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(RunSummaryExitTest, ExitStatusFollowsTheStartAndTheExceptions) {
    const ExitCase& c = GetParam();
    RunSummary summary({c.frames, true, "d"});
    // A run without a limit has no count in the table, so 600 is used for it; a limited run
    // reports its own limit.
    summary.RanFrames(c.frames < 0 ? 600 : c.frames);
    if (c.started) summary.ReachedStart(12);
    if (c.exception) engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("broken table")));
    EXPECT_EQ(summary.ExitCode(), c.exitCode);
    EXPECT_EQ(summary.Exceptions(), c.exception ? 1 : 0);
    EXPECT_NE(summary.Text().find(c.started ? "reached the game's start at frame 12" : "the start-up chain stopped before the game's start"),
              std::string::npos)
        << summary.Text();
}

// Two rules combine. An exception gives 1 in both modes, even when the start was reached. Missing
// the start gives 1 only without a frame limit: a run told to stop after 5 frames may end before
// the start with 0, while a run meant to last until the start has failed.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunSummaryExitTest,
    ::testing::Values(ExitCase{"StartedUntilStart", -1, true, false, 0},
                      ExitCase{"NeverStartedUntilStart", -1, false, false, 1},
                      ExitCase{"FramesEndBeforeTheStart", 5, false, false, 0},
                      ExitCase{"FramesWithAnException", 120, true, true, 1},
                      ExitCase{"FramesBeforeTheStartWithAnException", 5, false, true, 1},
                      ExitCase{"UntilStartWithAnException", -1, true, true, 1}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(RunSummaryTest, LinesAfterTheSummaryIsGoneAreNotCounted) {
    { RunSummary gone({-1, false, "d"}); }
    // The first summary is already destroyed here. Had it stayed hooked to the log, the next line
    // would be delivered to a dead object.
    RunSummary summary({-1, false, "d"});
    engine::Debug::LogError("counted once");
    EXPECT_EQ(summary.Errors(), 1);
}

} // namespace
} // namespace Arena
