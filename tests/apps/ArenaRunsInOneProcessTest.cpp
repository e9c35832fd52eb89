// The program run again and again in one process: each run boots, plays or walks its screens
// and exits through one of the ways a player or a journey leaves the game, and ends with its
// status; its services object dies with its player, so the next run boots on fresh controllers,
// singletons, modules and dispatcher, nothing a run made is left dangling or lost, and the last
// run plays a whole match again.
#include "apps/arena/ArenaMain.h"
#include "tests/support/OwnProcess.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Arena {
namespace {

struct ProgramRun {
    const char* name;
    const char* script;  ///< a journey to play, or null for the bot
    const char* matches; ///< the bot's matches
    int status;          ///< the exit status the run ends with
    const char* shows;   ///< a line its standard output holds
};

const std::vector<ProgramRun>& Runs() {
    static const std::vector<ProgramRun> runs = {
        {"a match, then the normal end", nullptr, "1", 0, "match 1: "},
        {"a failed step", "wait GuideSoloUI\nexpect screen DifficultySelectUI\n", nullptr, 1, "expect screen DifficultySelectUI: FAILED"},
        {"a quit from a screen", "wait GuideSoloUI\ntap GuideSoloUI close_Btn\nwait JpyStickUI\n", nullptr, 0, "journey: passed"},
        {"a log-out quit", "wait GuideSoloUI\ndevice answer serverLoginStateExitCallBack \"{}\"\nadvance 1\n", nullptr, 0, "the game quit"},
        {"a match again, then the normal end", nullptr, "1", 0, "match 1: "},
    };
    return runs;
}

/// Sends this process's standard output or error into a file while it lives.
class Redirect {
public:
    Redirect(int fd, const std::filesystem::path& file) : m_fd(fd), m_saved(::dup(fd)) {
        std::fflush(nullptr);
        const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, fd);
        ::close(out);
    }
    ~Redirect() {
        std::fflush(nullptr);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
    }
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    int m_fd;
    int m_saved;
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs the program in this process with `args`; its standard output, its status in `status`.
std::string RunProgram(const std::filesystem::path& folder, const std::vector<std::string>& args, int& status) {
    static int runs = 0;
    const std::string n = std::to_string(++runs);
    std::vector<std::string> argv = {GF_ARENA_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    {
        Redirect out(STDOUT_FILENO, folder / ("stdout" + n + ".txt"));
        Redirect err(STDERR_FILENO, folder / ("stderr" + n + ".txt"));
        status = ArenaMain(static_cast<int>(raw.size()) - 1, raw.data());
    }
    const std::string log = ReadText(folder / ("stderr" + n + ".txt"));
    const auto report = log.find("runtime error:");
    EXPECT_EQ(report, std::string::npos) << log.substr(report == std::string::npos ? 0 : report, 2000);
    return ReadText(folder / ("stdout" + n + ".txt"));
}

TEST(ArenaRunsInOneProcess, EachExitPathEndsWithItsStatusAndTheNextRunBootsAfresh) {
    testsupport::InOwnProcess([] {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("gf-arena-runs-" + std::to_string(::getpid()));
        const std::filesystem::path data = root / "persistent";
        const std::filesystem::path script = root / "run.journey";
        std::vector<std::string> outputs;
        for (const ProgramRun& run : Runs()) {
            SCOPED_TRACE(run.name);
            std::filesystem::remove_all(data);
            std::filesystem::create_directories(data);
            std::vector<std::string> args = {"--seed", "7", "--data-dir", data.string()};
            if (run.matches) args.insert(args.end(), {"--matches", run.matches});
            if (run.script) {
                std::ofstream(script) << run.script;
                args.insert(args.end(), {"--script", script.string()});
            }
            int status = -1;
            const std::string out = RunProgram(root, args, status);
            EXPECT_EQ(status, run.status) << out;
            EXPECT_NE(out.find(run.shows), std::string::npos) << out;
            outputs.push_back(out);
        }
        // The last run plays a whole match again, as the first did.
        EXPECT_EQ(outputs.back().rfind("match 1: win", 0), 0u) << outputs.back();
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(root);
#if defined(__SANITIZE_ADDRESS__)
        // Nothing a run made is lost: every run's objects were freed or are still reachable.
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
    });
}

} // namespace
} // namespace Arena
