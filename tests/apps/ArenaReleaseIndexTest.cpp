// The release form of the bundle index: the bundle tool enciphers "ABFiles.txt" on request and
// the arena's release mode reads it so; either side alone must stop the boot with the reason.
#include "apps/bundletool/BundleToolWriter.h"
#include "framework/data/DataCipher.h"
#include "tests/apps/ArenaContent.h"
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace Arena {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTablesRead = "显示主UI";
constexpr const char* kStopped = "arena: start-up stopped: ";

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Rewrites the install's classic content as the bundle tool writes it, the index in the release form.
void WriteReleaseContent(const ArenaInstall& install) {
    WriteShippedClassicContent(install, true);
}

TEST(ArenaReleaseIndex, TheToolEnciphersTheIndexThatThePlainRunWritesInTheClear) {
    ArenaInstall install("ReleaseIndexForm");
    const std::vector<std::uint8_t> plain = ReadAll(install.ClassicContent() / "ABFiles.txt");
    WriteReleaseContent(install);
    const std::vector<std::uint8_t> stored = ReadAll(install.ClassicContent() / "ABFiles.txt");

    EXPECT_NE(stored, plain);
    EXPECT_EQ(GameFramework::DataCipher::DecryptText(stored), std::string(plain.begin(), plain.end()))
        << "the same index, enciphered under the package key";
}

TEST(ArenaReleaseIndex, AReleaseRunBootsOnTheReleaseIndex) {
    ArenaInstall install("ReleaseBoots");
    WriteReleaseContent(install);

    const ArenaInstall::Outcome run = install.Run({"--release"});

    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("IsReleaseAB"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ABFileStreaming正式："), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(kTablesRead), std::string::npos) << run.output;
}

struct MismatchCase {
    const char* name;
    bool releaseContent;  ///< the index on disk is enciphered
    bool releaseRun;      ///< the arena runs with --release
    const char* expected; ///< fragment of the stop line
};

class ArenaIndexFormMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(ArenaIndexFormMismatch, StopsTheBootNamingTheIndex) {
    const MismatchCase& c = GetParam();
    ArenaInstall install(std::string("Mismatch") + c.name);
    if (c.releaseContent) WriteReleaseContent(install);

    const ArenaInstall::Outcome run = install.Run(c.releaseRun ? std::vector<std::string>{"--release"} : std::vector<std::string>{});

    EXPECT_EQ(run.exitStatus, 1) << run.output;
    const std::size_t at = run.output.find(kStopped);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
    EXPECT_NE(line.find("ABFiles.txt"), std::string::npos) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    EXPECT_EQ(run.output.find(kTablesRead), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaIndexFormMismatch,
    ::testing::Values(MismatchCase{"PlainIndexInAReleaseRun", false, true, "加载ABFileStreaming错误："},
                      MismatchCase{"ReleaseIndexInATestRun", true, false, "索引中没有可用的资源包"}),
    [](const ::testing::TestParamInfo<MismatchCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Arena
