// The arena program as a user runs it: its summary on standard output, its exit status, and a
// console without raw colour tags when standard error is not a terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Arena {
namespace {

namespace fs = std::filesystem;

// What one run left behind, with the two output streams kept apart. exitCode stays -1 when the
// command could not be started or did not end with a normal exit.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ArenaProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep test processes that run at the same
        // time out of each other's folders.
        m_dir = fs::temp_directory_path() / ("arena-program-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // The error code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    /// Runs the arena with `arguments` and a data folder of this test's own.
    ProgramRun Run(const std::string& arguments) const {
        const fs::path err = m_dir / "stderr.txt";
        // The paths are in single quotes, so they must not contain one themselves. The arguments
        // go in unquoted for the shell to split: "--matches 0" reaches the program as two words.
        // Standard error goes to a file because popen hands back standard output alone.
        const std::string command = std::string("'") + GF_ARENA_EXE + "' --data-dir '" + DataFolder() + "' " + arguments +
                                    " 2>'" + err.string() + "'";
        ProgramRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
        // The pipe has been read to its end by now, so the program cannot hang on a full one.
        // pclose waits for the command, and only after that is the error file complete and ready
        // to be read.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        run.err = text.str();
        return run;
    }
    // Also used to check the output: the program must print this path exactly as it was given.
    std::string DataFolder() const { return (m_dir / "data").string(); }

private:
    fs::path m_dir;
};

TEST_F(ArenaProgramTest, ARunPlaysOneMatchAndEndsWithItsResultAndSummaryAndAPlainConsole) {
    // No arguments beyond the data folder, so this covers the default of one match.
    const ProgramRun run = Run("");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The hall opens, the bot plays one whole match, and its result is one line.
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(^match 1: (win|lose) kills=\d+ rank=\d+ time=[0-9]+\.[0-9]{2}s\n)")))
        << run.out;
    EXPECT_NE(run.out.find("arena: reached the game's start at frame "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("arena: data folder " + DataFolder() + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("arena: played 1 match, sent ExitGame, then quit\n"), std::string::npos) << run.out;
    // The game's own log is expected on standard error, while the program's result and "arena:"
    // lines are on standard output.
    EXPECT_NE(run.err.find("显示主UI"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("开始游戏"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("<color="), std::string::npos) << "colour tags are removed off a terminal";
    EXPECT_EQ(run.err.find("\x1b["), std::string::npos) << "and not turned into colours";
}

TEST_F(ArenaProgramTest, NoMatchesBootsToTheHallAndQuits) {
    const ProgramRun run = Run("--matches 0");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("match 1:"), std::string::npos) << run.out;
    // With no match to play, the closing line names the game's start as the point reached, and
    // ExitGame is still sent before quitting.
    EXPECT_NE(run.out.find("arena: ran until the game's start, sent ExitGame, then quit\n"), std::string::npos) << run.out;
}

TEST_F(ArenaProgramTest, AFixedNumberOfFramesIsToldAsSuch) {
    const ProgramRun run = Run("--frames 3");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // A run limited by frames has a closing line of its own, which mentions neither a match nor
    // ExitGame.
    EXPECT_NE(run.out.find("arena: ran the 3 frames asked for, then quit\n"), std::string::npos) << run.out;
}

} // namespace
} // namespace Arena
