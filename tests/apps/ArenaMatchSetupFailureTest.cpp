// The arena program when a match cannot be set up (its role models are gone from the content):
// it stops at once, not at the end of its frame budget, names the cause, exits 1, and its
// summary says that the run stopped.
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace Arena {
namespace {

/// Frames the program reports it ran, or -1.
long FramesRun(const std::string& output) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex(R"(\((\d+) frames? run)"))) return -1;
    return std::stol(m[1]);
}

TEST(ArenaMatchSetupFailureTest, StopsAtOnceAndNamesTheCause) {
    ArenaInstall install("setup-failure");
    for (const char* role : {"role_01", "role_02", "role_03"})
        std::filesystem::remove(install.ClassicContent() / "prefabs/role" / (std::string(role) + ".prefab.pakx"));
    const ArenaInstall::Outcome run = install.Run({"--matches", "2", "--seed", "1"});
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find("arena: match 1 could not be set up: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("arena: stopped after 0 matches: match 1 could not be set up"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("none of them stopped the run"), std::string::npos) << run.output;
    // Far below the match's budget of ten minutes of frames.
    const long frames = FramesRun(run.output);
    ASSERT_GT(frames, 0) << run.output;
    EXPECT_LT(frames, 3000) << run.output;
}

} // namespace
} // namespace Arena
