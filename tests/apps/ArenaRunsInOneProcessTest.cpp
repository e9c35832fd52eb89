// The program run again and again in one process: each run boots, plays and exits through one
// of the ways a player or a journey leaves the game, ends with its status, and leaves nothing
// that the next run sees (its services object dies with its player), so the last run plays the
// same match as the first.
#include "apps/arena/ArenaMain.h"
#include "tests/support/OwnProcess.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Arena {
namespace {

struct ProgramRun {
    const char* name;
    const char* script;  ///< a journey to play, or null for the bot's match
    int status;          ///< the exit status the run ends with
    const char* shows;   ///< a line its standard output holds
};

constexpr const char* kToResult = "wait GuideSoloUI\ntap GuideSoloUI close_Btn\nwait JpyStickUI\nplay bot\nwait GameOverUI 20\nadvance 2\n";

const std::vector<ProgramRun>& Runs() {
    static const std::vector<ProgramRun> runs = {
        {"match", nullptr, 0, "match 1: "},
        {"failed step", "wait GuideSoloUI\nexpect screen DifficultySelectUI\n", 1, "expect screen DifficultySelectUI: FAILED"},
        {"quit on a screen", kToResult, 0, "wait GameOverUI 20: ok"},
        {"log-out quit", "wait GuideSoloUI\ndevice answer serverLoginStateExitCallBack \"{}\"\nadvance 1\n", 0, "the game quit"},
        {"match again", nullptr, 0, "match 1: "},
    };
    return runs;
}

/// Runs the program in this process with `args`; its standard output, its status in `status`.
std::string RunProgram(const std::vector<std::string>& args, int& status) {
    std::vector<std::string> argv = {GF_ARENA_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    status = ArenaMain(static_cast<int>(raw.size()) - 1, raw.data());
    std::fflush(nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("runtime error:"), std::string::npos) << log.substr(log.find("runtime error:"), 2000);
    return ::testing::internal::GetCapturedStdout();
}

TEST(ArenaRunsInOneProcess, EachExitPathEndsWithItsStatusAndTheNextRunStartsAfresh) {
    testsupport::InOwnProcess([] {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("gf-arena-runs-" + std::to_string(::getpid()));
        const std::filesystem::path data = root / "persistent";
        const std::filesystem::path script = root / "run.journey";
        std::vector<std::string> outputs;
        for (const ProgramRun& run : Runs()) {
            SCOPED_TRACE(run.name);
            std::filesystem::remove_all(root);
            std::filesystem::create_directories(data);
            std::vector<std::string> args = {"--seed", "7", "--data-dir", data.string()};
            if (run.script) {
                std::ofstream(script) << run.script;
                args.insert(args.end(), {"--script", script.string()});
            }
            int status = -1;
            const std::string out = RunProgram(args, status);
            EXPECT_EQ(status, run.status) << out;
            EXPECT_NE(out.find(run.shows), std::string::npos) << out;
            outputs.push_back(out);
        }
        // The last run's match is the first one's, frame for frame.
        EXPECT_EQ(outputs.back(), outputs.front());
        std::filesystem::remove_all(root);
#if defined(__SANITIZE_ADDRESS__)
        // Nothing a run made is lost: every run's objects were freed or are still reachable.
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
    });
}

} // namespace
} // namespace Arena
