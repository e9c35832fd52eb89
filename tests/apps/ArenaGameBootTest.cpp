// The program booted through the game's self-contained boot component (`--boot game`): it reaches
// the hall, plays whole matches on a running match clock, counts the matches on from the saved
// play count and saves when the phone takes the focus away.
#include "tests/apps/ArenaProgram.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace Arena {
namespace {

/// The last saved text of the local data the run's log shows.
nlohmann::json LastLocalSave(const std::string& output) {
    const std::regex save(R"re(MVRLoaclDataManager\.txt\]  str\[(\{.*\})\])re");
    std::string last;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), save); it != std::sregex_iterator(); ++it) last = (*it)[1];
    return last.empty() ? nlohmann::json() : nlohmann::json::parse(last);
}

constexpr int kPlayCountSlot = 25;

TEST(ArenaGameBootTest, TheGamesOwnBootPlaysMatchesOnARunningClockAndCountsOn) {
    ArenaInstall install("game-boot", Content::Shared);
    const auto summary = install.Root() / "s.jsonl";
    const auto run = install.Run({"--boot", "game", "--matches", "2", "--seed", "11", "--summary", summary.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // The game's own steps, not the framework's boot.
    EXPECT_NE(run.output.find("资源模块初始化完成，开始初始化其他次级模块"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("UI模块初始化完成，开始初始化其他次级模块"), std::string::npos);
    EXPECT_NE(run.output.find("开始游戏"), std::string::npos);
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(match 1: (win|lose) kills=\d+ rank=\d+ time=[0-9.]+s\n)"))) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(match 2: (win|lose) kills=\d+ rank=\d+ time=[0-9.]+s\n)"))) << run.output;

    std::istringstream lines(ReadFile(summary));
    std::string line;
    int matches = 0;
    while (std::getline(lines, line)) {
        const auto row = nlohmann::json::parse(line);
        ++matches;
        // The match clock runs in Start, so the enemies' first seconds of invincibility end.
        EXPECT_GT(row["gameTime"].get<double>(), 1.0) << line;
        EXPECT_EQ(row["states"][1], "Start") << line;
    }
    EXPECT_EQ(matches, 2);
    // Leaving the phone's focus at the end saves: the game proper was entered.
    EXPECT_NE(run.output.find("OnApplicationFocus：False"), std::string::npos);
    EXPECT_NE(run.output.find("数据存储完成"), std::string::npos) << run.output;
    EXPECT_EQ(LastLocalSave(run.output)["IntSavedArray"][kPlayCountSlot], 2);

    // A second launch reads the saved count and counts on from it.
    const auto again = install.Run({"--boot", "game", "--matches", "1", "--seed", "11"});
    ASSERT_EQ(again.exitStatus, 0) << again.output;
    EXPECT_EQ(LastLocalSave(again.output)["IntSavedArray"][kPlayCountSlot], 3);
}

TEST(ArenaGameBootTest, AnUnknownBootStopsWithStatus2AndSayWhy) {
    ArenaInstall install("game-boot-option", Content::Shared);
    const auto outcome = install.Run({"--boot", "phone"});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_NE(outcome.output.find("--boot needs framework or game, got 'phone'"), std::string::npos) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(install.Persistent() / "LocalFile"));
}

} // namespace
} // namespace Arena
