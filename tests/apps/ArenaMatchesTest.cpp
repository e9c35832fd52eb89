// Whole matches played by the bot through the built program: options, the result line, the
// summary file, the same seed giving the same summary, and the play count kept in the data folder.
#include "tests/apps/ArenaProgram.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace Arena {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct BadOption {
    std::vector<std::string> args;
    std::string message;
};

TEST(ArenaMatchesTest, BadMatchOptionsStopWithStatus2AndSayWhy) {
    ArenaInstall install("match-options");
    const BadOption cases[] = {
        {{"--matches", "0"}, "--matches needs a whole number of at least 1"},
        {{"--matches", "many"}, "--matches needs a whole number"},
        {{"--seed", "-4"}, "--seed needs a whole number"},
        {{"--revive", "maybe"}, "--revive needs accept or decline"},
        {{"--data-dir", "", "--summary"}, "--summary needs a value"},
    };
    for (const BadOption& c : cases) {
        std::vector<std::string> args = {"--data-dir", install.Persistent().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto outcome = install.RunExactly(args);
        EXPECT_EQ(outcome.exitStatus, 2) << c.args[0];
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(install.Persistent() / "LocalFile")) << c.args[0];
    }
}

TEST(ArenaMatchesTest, HelpListsTheMatchOptions) {
    ArenaInstall install("match-help");
    const auto outcome = install.Run({"--help"});
    EXPECT_EQ(outcome.exitStatus, 0);
    for (const char* o : {"--matches N", "--seed S", "--revive accept|decline", "--summary FILE"})
        EXPECT_NE(outcome.output.find(o), std::string::npos) << o;
}

// Whole matches need the homing ball to end them; these run once the ball picks and kills.
TEST(ArenaMatchesTest, DISABLED_OneMatchEndsWithAResultLineAndASummaryLine) {
    ArenaInstall install("match-one");
    const auto summary = install.Root() / "summary.jsonl";
    const auto outcome = install.Run({"--matches", "1", "--seed", "5", "--summary", summary.string()});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.output;
    EXPECT_TRUE(std::regex_search(outcome.output, std::regex(R"(match 1: (win|lose) kills=\d+ rank=\d+ time=[0-9.]+s)")));
    const std::string text = ReadAll(summary);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    for (const char* key : {"\"match\":1", "\"result\":\"", "\"frames\":", "\"gameTime\":", "\"states\":[\"Init\"",
                            "\"report\":{\"LevelId\":", "\"clickInvincibleBtnNum\":"})
        EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
    EXPECT_NE(text.find("\"Enter\"]"), std::string::npos) << text;
}

TEST(ArenaMatchesTest, DISABLED_TheSameSeedGivesTheSameSummaryAndThePlayCountPersists) {
    ArenaInstall first("match-seed-a");
    ArenaInstall second("match-seed-b");
    const auto a = first.Root() / "a.jsonl";
    const auto b = second.Root() / "b.jsonl";
    ASSERT_EQ(first.Run({"--matches", "3", "--seed", "11", "--summary", a.string()}).exitStatus, 0);
    ASSERT_EQ(second.Run({"--matches", "3", "--seed", "11", "--summary", b.string()}).exitStatus, 0);
    EXPECT_EQ(ReadAll(a), ReadAll(b));
    // A second run on the same data folder counts on from the first.
    const std::string saved = ReadAll(first.Persistent() / "LocalFile/Arena/MVRLoaclDataManager.txt");
    EXPECT_NE(saved.find("\"25\":3"), std::string::npos) << saved;
    ASSERT_EQ(first.Run({"--matches", "1", "--seed", "11"}).exitStatus, 0);
    EXPECT_NE(ReadAll(first.Persistent() / "LocalFile/Arena/MVRLoaclDataManager.txt").find("\"25\":4"), std::string::npos);
}

} // namespace
} // namespace Arena
