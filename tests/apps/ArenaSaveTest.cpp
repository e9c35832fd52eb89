// The saved record the arena leaves in its data folder: the progress of the matches played, read
// back by the next run on the same folder, and a damaged record that does not stop the start.
#include "tests/apps/ArenaProgram.h"
#include "tests/apps/ArenaRecord.h"

#include "framework/data/DataCipher.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>

namespace Arena {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// What the summary of a run says the matches earned.
struct Progress {
    int wins = 0;
    int gold = 0;  ///< kill gold and picked-up gold
};

Progress FromSummary(const std::string& summary, int killAward) {
    Progress p;
    // The kill gold and pick-ups of the match, and the reward of a kill contest it ended.
    const std::regex line(R"re("result":"(Win|Lose)".*"killNum":(\d+).*"pickUpGold":(\d+).*"killRankGold":(\d+))re");
    for (auto it = std::sregex_iterator(summary.begin(), summary.end(), line); it != std::sregex_iterator(); ++it) {
        p.wins += (*it)[1] == "Win";
        p.gold += std::stoi((*it)[2]) * killAward + std::stoi((*it)[3]) + std::stoi((*it)[4]);
    }
    return p;
}

int KillAward() {
    const std::string text = ReadAll(fs::path(GF_GAME_ASSETS_DIR) / "config/SettingConfig.json");
    const auto j = nlohmann::json::parse(text.substr(text.find('{')));
    return j.contains("Datas") ? j["Datas"][0]["killAward"].get<int>() : j["killAward"].get<int>();
}

int Slot(const nlohmann::json& record, int id) { return record["IntSavedArray"][id].get<int>(); }
int LevelOf(const nlohmann::json& record) { return Slot(record, 3) == 0 ? 1 : Slot(record, 3); }

TEST(ArenaSaveTest, TheDataFolderKeepsTheMatchesProgressForTheNextRun) {
    ArenaInstall install("save-progress", Content::Shared);
    const SharedRun& shared = RunSharedInto(install, {"--matches", "3", "--seed", "11"});
    const auto& first = shared.outcome;
    ASSERT_EQ(first.exitStatus, 0) << first.output;
    const auto record = Record(install.Persistent());
    ASSERT_TRUE(record.is_object()) << "no record in " << install.Persistent();
    const Progress earned = FromSummary(ReadAll(shared.summary), KillAward());
    EXPECT_EQ(Slot(record, 25), 3) << "play count";
    EXPECT_EQ(Slot(record, 1), 3) << "finished matches";
    EXPECT_EQ(Slot(record, 2), earned.wins) << "wins";
    EXPECT_EQ(LevelOf(record), 1 + earned.wins) << "level";
    EXPECT_EQ(Slot(record, 23), earned.gold) << "gold";

    // The next run starts from that record and counts on from it.
    const auto summary2 = install.Root() / "second.jsonl";
    const auto second = install.Run({"--matches", "1", "--seed", "12", "--summary", summary2.string()});
    ASSERT_EQ(second.exitStatus, 0) << second.output;
    const auto after = Record(install.Persistent());
    const Progress more = FromSummary(ReadAll(summary2), KillAward());
    EXPECT_EQ(Slot(after, 25), 4);
    EXPECT_EQ(Slot(after, 1), 4);
    EXPECT_EQ(Slot(after, 2), earned.wins + more.wins);
    EXPECT_EQ(LevelOf(after), 1 + earned.wins + more.wins);
    EXPECT_EQ(Slot(after, 23), earned.gold + more.gold);
    // The first-start guide was offered once and stays so.
    EXPECT_TRUE((after["BoolSavedArray"][5].get<int>() >> 5 & 1) != 0);
}

TEST(ArenaSaveTest, TenMatchesLeaveTheLevelWinsFinishedCountAndGoldTheirResultsAddUpTo) {
    // Each result screen saves its match: finished +1, a win raises level and wins, its kill gold
    // once it has shown itself.
    const SharedRun& shared = RunShared({"--matches", "10", "--seed", "5"});
    const auto& run = shared.outcome;
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const auto record = Record(shared.install->Persistent());
    ASSERT_TRUE(record.is_object()) << "no record in " << shared.install->Persistent();
    const Progress earned = FromSummary(ReadAll(shared.summary), KillAward());
    EXPECT_EQ(Slot(record, 1), 10) << "finished matches";
    EXPECT_EQ(Slot(record, 2), earned.wins) << "wins";
    EXPECT_EQ(LevelOf(record), 1 + earned.wins) << "level";
    EXPECT_EQ(Slot(record, 23), earned.gold) << "gold";
}

TEST(ArenaSaveTest, ARecordThatIsNoJsonIsKeptAsideAndTheRunReachesTheHall) {
    ArenaInstall install("save-damaged", Content::Shared);
    ASSERT_EQ(RunSharedInto(install, {"--matches", "1", "--seed", "2"}).outcome.exitStatus, 0);
    const fs::path file = RecordFile(install.Persistent());
    ASSERT_FALSE(file.empty());
    GameFramework::DataCipher::SaveGameDataFile(file.string(), "{\"IntSavedArray\":[1,2");
    const auto outcome = install.Run({"--matches", "1", "--seed", "2"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("本地存档解析失败"), std::string::npos);
    EXPECT_NE(outcome.output.find("match 1: "), std::string::npos);
    EXPECT_TRUE(fs::exists(file.string() + ".corrupt"));
    EXPECT_EQ(Slot(Record(install.Persistent()), 25), 1) << "a fresh record counted the match";
}

} // namespace
} // namespace Arena
