// The arena program on damaged configuration tables: a table the match cannot run without,
// or a value that makes a match impossible, ends the program at once with status 1 and one
// line naming the table, the row and the column; the shipped tables play whole matches without
// any missing-row message.
#include "apps/bundletool/BundleToolWriter.h"
#include "tests/apps/ArenaContent.h"
#include "tests/apps/ArenaProgram.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace Arena {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the built program on configuration tables damaged one at a time. BuildDamaged copies the
// asset sources into the install, edits or removes one JSON table and writes the classic bundles
// again, which has to happen before Run so that the program meets the damage in its content. The
// parameterised test then looks for the exact stop line, while the two plain tests expect exit
// status 0, one with a repeated row and one with the tables untouched.
constexpr const char* kStopped = "arena: start-up stopped: 配置表不可用，启动中止：";
// Serves both ways: its absence shows that a damaged table kept the game from starting, its
// presence that the boot got past the tables.
constexpr const char* kTablesRead = "显示主UI";

// The name goes into both the install's name and the test's name, so it must be unique and valid
// as part of a test name.
struct TableDamage {
    const char* name;
    const char* table;
    // Receives the whole parsed file: rows sit in the "Datas" array, except in SettingConfig,
    // whose columns are edited at the top level.
    std::function<void(json& table)> edit;  ///< null: the table is removed
    const char* stopLine;                   ///< after the stop prefix
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TableDamage; failures then print the case's name instead of raw bytes.
void PrintTo(const TableDamage& d, std::ostream* os) { *os << d.name; }

/// An install whose configuration bundle is built from the shipped assets with one table damaged.
void BuildDamaged(const ArenaInstall& install, const TableDamage& d) {
    // The edits go to a private copy, so the shared sample assets stay intact for other tests.
    const fs::path assets = install.Root() / "assets";
    fs::copy(GF_SAMPLE_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path file = assets / "config" / (std::string(d.table) + ".json");
    if (!d.edit) {
        fs::remove(file);
    } else {
        json table = json::parse(ReadFile(file));
        d.edit(table);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the bundle tool reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << table.dump();
    }
    WriteClassicContent(install, assets);
}

class ArenaConfigTableTest : public ::testing::TestWithParam<TableDamage> {};

TEST_P(ArenaConfigTableTest, StopsAtOnceNamingTableRowAndColumn) {
    const TableDamage& d = GetParam();
    ArenaInstall install(std::string("config-") + d.name);
    BuildDamaged(install, d);
    const ArenaInstall::Outcome run = install.Run({});
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    // With the prefix in front and the line break behind, the message must match to its last
    // character, so extra text after it fails the test.
    EXPECT_NE(run.output.find(std::string(kStopped) + d.stopLine + "\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(kTablesRead), std::string::npos) << "the game must not start";
    EXPECT_EQ(run.output.find("did not reach"), std::string::npos) << "it must not wait out the frame limit";
}

// Messages count rows from 1 while the edits index from 0: setting VideFlag to 5 in Datas[1] must
// be reported as row 2, with that row's id and the value 5 in brackets.
const TableDamage kTableDamages[] = {
    {"MissingSettings", "SettingConfig", nullptr, "SettingConfig：配置文件不存在"},
    {"MissingLevels", "LevelConfig", nullptr, "LevelConfig：配置文件不存在"},
    {"NegativeMoveSpeed", "SettingConfig", [](json& t) { t["roleMoveSpeed"] = -5; }, "SettingConfig 列roleMoveSpeed：不能为负(-5)"},
    {"NegativeEnemyReach", "EnemyConfig", [](json& t) { t["Datas"][0]["areaRadius"] = -7; },
     "EnemyConfig 第1行(id=101) 列areaRadius：不能为负(-7)"},
    {"MapWithoutModel", "MapConfig", [](json& t) { t["Datas"][0]["mod"] = ""; }, "MapConfig 第1行(id=1) 列mod：地图没有模型，也就没有出生点"},
    {"LevelNamesNoMap", "LevelConfig", [](json& t) { t["Datas"][0]["mapId"] = {3}; }, "LevelConfig 第1行(id=1) 列mapId：3没有对应的MapConfig行"},
    {"WrongColumnType", "RoleConfig", [](json& t) { t["Datas"][0]["roleMod"] = json::array(); },
     "RoleConfig：第1行字段roleMod：expected a string, got array"},
    {"VideoFlagOutOfRange", "VideoBtnConfig", [](json& t) { t["Datas"][1]["VideFlag"] = 5; }, "VideoBtnConfig 第2行(id=2) 列VideFlag：应为0、1或2(5)"},
    {"VideoShowTypeNegative", "VideoBtnConfig", [](json& t) { t["Datas"][3]["showType"] = -1; },
     "VideoBtnConfig 第4行(id=4) 列showType：应为0、1或2(-1)"},
    {"VideoSoundNamesNoRow", "VideoBtnConfig", [](json& t) { t["Datas"][0]["AudioId"] = 999; },
     "VideoBtnConfig 第1行(id=1) 列AudioId：999没有对应的AudioConfig行"},
    {"VideoWrongColumnType", "VideoBtnConfig", [](json& t) { t["Datas"][2]["showType"] = "often"; },
     "VideoBtnConfig：第3行字段showType：expected an integer, got string"},
    // A row a screen points its button at: the table, the row and the screen are named.
    {"StoreCardRowMissing", "VideoBtnConfig",
     [](json& t) {
         // The row is looked up by id, so its place in the shipped table does not matter. Were the
         // id absent, nothing would be erased and the expected stop line would not appear.
         auto& rows = t["Datas"];
         for (auto it = rows.begin(); it != rows.end(); ++it)
             if ((*it)["id"] == 1003) {
                 // Erasing invalidates the iterator, so the loop has to end before it is advanced.
                 rows.erase(it);
                 break;
             }
     },
     "VideoBtnConfig：没有id=1003的行（StoreUI的ADSBtn使用）"},
    {"KillRewardRowMissing", "VideoBtnConfig",
     [](json& t) {
         auto& rows = t["Datas"];
         for (auto it = rows.begin(); it != rows.end(); ++it)
             if ((*it)["id"] == 1006) {
                 rows.erase(it);
                 break;
             }
     },
     "VideoBtnConfig：没有id=1006的行（CommonPropUI的GetReward_btn使用）"},
};

INSTANTIATE_TEST_SUITE_P(Arena, ArenaConfigTableTest, ::testing::ValuesIn(kTableDamages),
                         [](const ::testing::TestParamInfo<TableDamage>& info) { return std::string(info.param.name); });

TEST(ArenaConfigTables, ADuplicateIdKeepsTheFirstRowAndThePlayGoesOn) {
    ArenaInstall install("config-duplicate");
    // Appends a copy of the first row, so its id occurs twice. The stop line stays empty because
    // BuildDamaged does not read it.
    BuildDamaged(install, {"Duplicate", "WeaponConfig", [](json& t) { t["Datas"].push_back(t["Datas"][0]); }, ""});
    const ArenaInstall::Outcome run = install.Run({"--matches", "1", "--seed", "3"});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("表[WeaponConfig]中有相同键(1)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(kTablesRead), std::string::npos);
}

TEST(ArenaConfigTables, ShippedTablesPlayMatchesWithoutAMissingRow) {
    ArenaInstall install("config-shipped");
    const ArenaInstall::Outcome run = install.Run({"--matches", "12", "--seed", "5"});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("match 12:"), std::string::npos) << run.output;
    // Fragments of messages, not whole lines, so a match anywhere in the output of the twelve
    // matches fails, whichever row or id the message names.
    for (const char* missing : {"品质的AI", "配置表没有对应", "表没有对应id", "配置文件不存在", "AI组现在参数有误", "读取失败", "相同键",
                                "没有对应皮肤界面配置表", "对局准备失败", "ResourcesInfo为NULL", "videoBtn:配置文件AB资源为null",
                                "未找到视频按钮数据", "使用的视频按钮数据不存在", "使用的红点类型不存在"})
        EXPECT_EQ(run.output.find(missing), std::string::npos) << missing;
}

} // namespace
} // namespace Arena
