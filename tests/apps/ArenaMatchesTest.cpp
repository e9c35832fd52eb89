// Whole matches played by the bot through the built program: options, the result line, the
// summary file, the same seed giving the same summary, and the play count kept in the data folder.
#include "apps/arena/ArenaMatchRunner.h"
#include "tests/apps/ArenaProgram.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace Arena {
namespace {

struct BadOption {
    std::vector<std::string> args;
    std::string message;
};

TEST(ArenaMatchesTest, BadMatchOptionsStopWithStatus2AndSayWhy) {
    ArenaInstall install("match-options", Content::Shared);
    const BadOption cases[] = {
        {{"--matches", "-1"}, "--matches needs a whole number"},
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

TEST(ArenaMatchesTest, ASummaryThatCannotBeWrittenStopsWithStatus2AndSayWhy) {
    ArenaInstall install("match-summary-fault", Content::Shared);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {(install.Root() / "no-such-folder/s.jsonl").string(), "--summary: cannot write"},
        {"/dev/full", "--summary: writing '/dev/full' failed after match 1"},
    };
    for (const auto& c : cases) {
        const auto outcome = install.Run({"--matches", "2", "--seed", "1", "--summary", c.path});
        EXPECT_EQ(outcome.exitStatus, 2) << c.path << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.path;
        EXPECT_EQ(outcome.output.find("match 2:"), std::string::npos) << c.path;
    }
}

TEST(ArenaMatchesTest, HelpListsTheMatchOptions) {
    ArenaInstall install("match-help", Content::Shared);
    const auto outcome = install.Run({"--help"});
    EXPECT_EQ(outcome.exitStatus, 0);
    for (const char* o : {"--matches N", "--seed S", "--revive accept|decline", "--summary FILE"})
        EXPECT_NE(outcome.output.find(o), std::string::npos) << o;
}

/// The results of a summary file, in order ("Win" or "Lose").
std::vector<std::string> Results(const std::string& summary) {
    std::vector<std::string> out;
    const std::regex result(R"re("result":"(Win|Lose)")re");
    for (auto it = std::sregex_iterator(summary.begin(), summary.end(), result); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

/// The last saved text of the local data the run's log shows.
std::string LastLocalSave(const std::string& output) {
    const std::regex save(R"re(MVRLoaclDataManager\.txt\]  str\[(\{.*\})\])re");
    std::string last;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), save); it != std::sregex_iterator(); ++it) last = (*it)[1];
    return last;
}

/// Whether the saved record's flag 155 (the first-start guide has been offered) is set.
bool SelectedDifficulty(const nlohmann::json& record) { return (record["BoolSavedArray"][155 / 30].get<int>() >> (155 % 30) & 1) != 0; }

TEST(ArenaMatchesTest, OneMatchEndsWithAResultLineAndASummaryLine) {
    ArenaInstall install("match-one", Content::Shared);
    const auto summary = install.Root() / "summary.jsonl";
    const auto outcome = install.Run({"--matches", "1", "--seed", "5", "--summary", summary.string()});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.output;
    EXPECT_TRUE(std::regex_search(outcome.output, std::regex(R"(match 1: (win|lose) kills=\d+ rank=\d+ time=[0-9.]+s\n)")))
        << outcome.output;
    EXPECT_NE(outcome.output.find("arena: played 1 match, sent ExitGame, then quit"), std::string::npos);
    const std::string text = ReadFile(summary);
    ASSERT_EQ(Results(text).size(), 1u) << text;
    // From the match's preparation through its start and end to the wait behind the hall.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"re("states":\["WaitStart","Start",("Pause","Start",)*"(Win|Lose)",.*"Enter"\])re")))
        << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"re(^\{"match":1,"result":"(Win|Lose)","frames":\d+,"gameTime":[0-9.]+,)re")))
        << text;
    const char* fields[] = {"LevelId",  "skillUseNum", "reviveNum", "invincibleNum", "skinID",     "aiGroup",
                            "batNum",   "ballSpeed",   "skillId",   "killNum",       "playerRank", "weaponId",
                            "killEffId", "mapId",      "pickUpGold", "clickDanceNum", "triggerInvincibleProgNum",
                            "clickInvincibleBtnNum"};
    std::string report = R"re("report":\{)re";
    for (size_t i = 0; i < std::size(fields); ++i) report += std::string(i ? "," : "") + "\"" + fields[i] + "\":-?\\d+";
    EXPECT_TRUE(std::regex_search(text, std::regex(report + R"re(\},"killRankGold":\d+,"meta":\{"gold":\d+,"diamonds":\d+,"level":\d+,"wins":\d+,"finished":\d+\}\}\n$)re"))) << text;
}

// Each line's "meta" is the saved record after that match: the finished count counts every
// match and the wins count the won ones.
TEST(ArenaMatchesTest, TheSummaryMetaFollowsTheSavedProgress) {
    ArenaInstall install("match-meta", Content::Shared);
    const auto summary = install.Root() / "meta.jsonl";
    const auto outcome = install.Run({"--matches", "4", "--seed", "2", "--revive", "decline", "--summary", summary.string()});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.output;
    std::istringstream lines(ReadFile(summary));
    std::string line;
    int matches = 0, wins = 0;
    while (std::getline(lines, line)) {
        const auto row = nlohmann::json::parse(line);
        ++matches;
        wins += row["result"] == "Win" ? 1 : 0;
        EXPECT_EQ(row["meta"]["finished"], matches) << line;
        EXPECT_EQ(row["meta"]["wins"], wins) << line;
    }
    EXPECT_EQ(matches, 4);
    const auto saved = nlohmann::json::parse(LastLocalSave(outcome.output));
    EXPECT_EQ(saved["IntSavedArray"][1], 4) << saved;
    EXPECT_EQ(saved["IntSavedArray"][2], wins) << saved;
}

TEST(ArenaMatchesTest, TheSameSeedGivesTheSameSummaryAndThePlayCountPersists) {
    ArenaInstall first("match-seed-a", Content::Shared);
    ArenaInstall second("match-seed-b", Content::Shared);
    // The first run is the one the save test's progress starts from.
    const SharedRun& shared = RunSharedInto(first, {"--matches", "3", "--seed", "11"});
    const auto a = shared.summary;
    const auto b = second.Root() / "b.jsonl";
    const auto& runA = shared.outcome;
    ASSERT_EQ(runA.exitStatus, 0) << runA.output;
    ASSERT_EQ(second.Run({"--matches", "3", "--seed", "11", "--summary", b.string()}).exitStatus, 0);
    EXPECT_EQ(Results(ReadFile(a)).size(), 3u);
    EXPECT_EQ(ReadFile(a), ReadFile(b));
    // The first launch is over and three matches were started; a second run on the same data
    // folder plays from the hall and counts on.
    const auto saved = nlohmann::json::parse(LastLocalSave(runA.output));
    EXPECT_TRUE(SelectedDifficulty(saved)) << saved;
    EXPECT_EQ(saved["IntSavedArray"][25], 3) << saved;
    const auto again = first.Run({"--matches", "1", "--seed", "11"});
    ASSERT_EQ(again.exitStatus, 0) << again.output;
    const auto savedAgain = nlohmann::json::parse(LastLocalSave(again.output));
    EXPECT_EQ(savedAgain["IntSavedArray"][25], 4) << savedAgain;
    EXPECT_TRUE(SelectedDifficulty(savedAgain));
}

TEST(ArenaMatchesTest, OverAFewSeedsTheBotBothWinsAndLoses) {
    ArenaInstall install("match-mixed", Content::Shared);
    std::vector<std::string> results;
    const auto seen = [&](const char* result) { return std::find(results.begin(), results.end(), result) != results.end(); };
    // Seeds in turn until both results were seen.
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        if (seen("Win") && seen("Lose")) break;
        std::filesystem::remove_all(install.Persistent());
        const auto summary = install.Root() / (std::string("s") + seed + ".jsonl");
        ASSERT_EQ(install.Run({"--matches", "3", "--seed", seed, "--revive", "decline", "--summary", summary.string()}).exitStatus, 0) << seed;
        for (const std::string& r : Results(ReadFile(summary))) results.push_back(r);
    }
    EXPECT_TRUE(seen("Win"));
    EXPECT_TRUE(seen("Lose"));
}

TEST(ArenaMatchesTest, TheReviveAnswerDecidesWhetherTheHeroPlaysOn) {
    ArenaInstall install("match-revive", Content::Shared);
    std::string texts[2];
    const char* answers[] = {"accept", "decline"};
    for (int i = 0; i < 2; ++i) {
        std::filesystem::remove_all(install.Persistent());
        const auto summary = install.Root() / (std::string(answers[i]) + ".jsonl");
        // Seed 2 takes a fatal hit once the offer is open (from the third finished match on).
        ASSERT_EQ(install.Run({"--matches", "6", "--seed", "2", "--revive", answers[i], "--summary", summary.string()}).exitStatus, 0);
        texts[i] = ReadFile(summary);
    }
    // Accepted: the match goes on after the fatal hit and the report counts the revive.
    EXPECT_NE(texts[0].find(R"("Pause","Start")"), std::string::npos) << texts[0];
    const std::regex revived(R"("reviveNum":[1-9])");
    EXPECT_TRUE(std::regex_search(texts[0], revived)) << texts[0];
    // Declined: the fatal hit loses the match.
    EXPECT_NE(texts[1].find(R"("Pause","Lose")"), std::string::npos) << texts[1];
    EXPECT_FALSE(std::regex_search(texts[1], revived)) << texts[1];
}

// A hundred matches in ten runs of ten, seeds split, each its own ctest entry so they run side
// by side: every run plays all its matches, each with its result line, and ends. The run of
// seed 5 is also the one whose saved record the save test checks.
class ArenaMatchesHundred : public ::testing::TestWithParam<int> {};

TEST_P(ArenaMatchesHundred, EachRunPlaysAllItsMatchesAndEnds) {
    const int matches = 10;
    const std::string seed = std::to_string(3 + GetParam());
    const auto& outcome = RunShared({"--matches", std::to_string(matches), "--seed", seed}).outcome;
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.output.substr(outcome.output.size() > 4000 ? outcome.output.size() - 4000 : 0);
    const std::regex line(R"((?:^|\n)match (\d+): (win|lose) kills=\d+ rank=\d+ time=[0-9.]+s\n)");
    int played = 0;
    for (auto it = std::sregex_iterator(outcome.output.begin(), outcome.output.end(), line); it != std::sregex_iterator(); ++it)
        EXPECT_EQ(std::stoi((*it)[1]), ++played);
    EXPECT_EQ(played, matches) << outcome.output;
    // The win rate closes only a run of a hundred matches or more.
    EXPECT_EQ(outcome.output.find("win rate"), std::string::npos);
    EXPECT_NE(outcome.output.find("arena: played " + std::to_string(matches) + " matches, sent ExitGame, then quit"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TenRuns, ArenaMatchesHundred, ::testing::Range(0, 10));

TEST(ArenaMatchesTest, AHundredMatchesEndWithTheWinRateAndTheMeanMatchTime) {
    const struct {
        int matches, wins;
        double totalTime;
        const char* line;
    } cases[] = {
        {100, 57, 2345.6, "win rate 57.0%, mean match time 23.46s\n"},
        {1000, 1, 100.0, "win rate 0.1%, mean match time 0.10s\n"},
        {100, 100, 4000.0, "win rate 100.0%, mean match time 40.00s\n"},
        {99, 50, 990.0, ""},
        {0, 0, 0.0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ArenaMatchRunner::WinRateLine(c.matches, c.wins, c.totalTime), c.line) << c.matches;
}

} // namespace
} // namespace Arena
