// Reading the configuration bundle at start-up: every table once, the shipped tables sound,
// and each kind of damaged table with what it logs and whether it stops the start-up.
#include "tests/game/data/config/ConfigTestSupport.h"

namespace configtest {
namespace {

// Prefix of every stop line; the cases below give only what follows it.
constexpr const char* kStop = "配置表不可用，启动中止：";

/// A shipped table with its rows (or the settings object) changed.
std::string Edited(const std::string& table, const std::function<void(json& rows)>& edit) {
    // Parses a fresh copy for each call, so an edit never reaches the cached shipped text.
    json root = json::parse(configsupport::ShippedTable(table));
    // SettingConfig is one object, while the other tables keep their rows in the "Datas" array.
    // The edit receives a reference into root, so its changes are in the text dumped below.
    edit(table == "SettingConfig" ? root : root["Datas"]);
    return root.dump();
}

TEST_F(ConfigTest, TheShippedTablesAreReadOnceAndStopNothing) {
    ConfigMgr* cfg = Boot();
    EXPECT_FALSE(GameFramework::StartupFailure::HasFailed()) << GameFramework::StartupFailure::Line();
    EXPECT_TRUE(cfg->IsInitialize);
    ASSERT_TRUE(cfg->settingConfig);
    // These counts belong to the shipped tables and must follow when rows are added or removed
    // there.
    EXPECT_EQ(cfg->dicRole.size(), 19u);
    EXPECT_EQ(cfg->dicWeapon.size(), 18u);
    EXPECT_EQ(cfg->dicBall.size(), 26u);
    // Rows iterate in the order of the table text.
    std::vector<int> order;
    for (const auto& [id, row] : cfg->dicSkill) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 1001, 1002, 1003, 1004, 1005}));

    // A second Initialize reads nothing again and duplicates no row.
    const std::size_t before = lines.size();
    // The changed field is a marker: reading the table again would bring back the shipped value,
    // and a duplicated row would raise the count.
    cfg->dicRole.find(1)->second->roleMod = "changed";
    cfg->Initialize();
    EXPECT_EQ(cfg->dicRole.size(), 19u);
    EXPECT_EQ(cfg->dicRole.find(1)->second->roleMod, "changed");
    EXPECT_EQ(lines.size(), before);
    EXPECT_TRUE(GameFramework::ConfigRead::IsUserJsonUtility);
}

/// One damaged table: what it logs, and the stop line when it stops the start-up.
struct Damage {
    const char* name;
    const char* table;
    // A function rather than a ready string, so that reading and parsing the shipped tables waits
    // until the test runs instead of happening during static initialisation.
    std::function<std::optional<std::string>()> text;  ///< nothing: the table is left out
    // Empty means the log is not examined, not that it must be silent.
    const char* logged;                                 ///< fragment of an error line; empty for none
    std::optional<std::string> stop;                    ///< the stop line after its prefix
    // Does nothing by default, so a case may leave it out and the test can still call it; calling
    // an empty std::function would throw.
    std::function<void(ConfigMgr&)> check = [](ConfigMgr&) {};
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class ConfigDamageTest : public ConfigTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(ConfigDamageTest, IsLoggedAndStopsTheStartUpOnlyWhenNoMatchCanBePlayed) {
    const Damage& d = GetParam();
    // The one changed table goes in with the other shipped ones; a text of nothing removes it from
    // the bundle.
    ConfigMgr* cfg = Boot({{d.table, d.text()}});
    if (*d.logged) {
        EXPECT_TRUE(Logged(d.logged)) << d.name;
    }
    // Checked both ways: damage that should be tolerated must not stop the start-up, and damage
    // that should stop it must not slip through.
    EXPECT_EQ(GameFramework::StartupFailure::HasFailed(), d.stop.has_value()) << GameFramework::StartupFailure::Line();
    if (d.stop) {
        // The whole line is compared, so the table, row, column and offending value it names are
        // all fixed here.
        EXPECT_EQ(GameFramework::StartupFailure::Line(), kStop + *d.stop);
    }
    d.check(*cfg);
}

// The first four cases are tolerated and the rest stop the start-up. Row numbers in the stop lines
// count from one: editing rows[1] of EnemyConfig reports 第2行 with id 102. A list is checked entry
// by entry, so "101,999" reports only 999. The reach and speed columns refuse negative values,
// while timeScale must be above zero, so 0 already stops. Cases that parse but hold bad values
// leave the log fragment empty and rely on the stop line.
const Damage kDamages[] = {
    {"DuplicateIdFirstRowWins", "RoleConfig",
     [] {
         // The copy is a value of its own, so the first row keeps its roleMod, and appending it
         // cannot disturb a reference into the growing array. It keeps id 1 and lands last.
         return Edited("RoleConfig", [](json& rows) {
             json copy = rows[0];
             copy["roleMod"] = "Role/Second";
             rows.push_back(copy);
         });
     },
     "表[RoleConfig]中有相同键(1)", std::nullopt,
     [](ConfigMgr& c) {
         // The edited text holds 20 rows, so 19 means the duplicate was dropped rather than stored
         // beside the first.
         EXPECT_EQ(c.dicRole.size(), 19u);
         // The shipped model name shows that the earlier row won; had the later one replaced it,
         // this would read "Role/Second".
         EXPECT_EQ(c.GetRolecfg(1)->roleMod, "Role/Role_01");
     }},
    {"TextBeforeTheFirstBraceIsIgnored", "LevelConfig",
     [] { return "\xEF\xBB\xBF// levels of the game\n" + configsupport::ShippedTable("LevelConfig"); }, "", std::nullopt,
     [](ConfigMgr& c) { EXPECT_EQ(c.dicLevel.size(), 12u); }},
    {"MissingOptionalTable", "AINameConfig", [] { return std::nullopt; }, "配置文件不存在AINameConfig", std::nullopt,
     [](ConfigMgr& c) { EXPECT_TRUE(c.dicAIName.empty()); }},
    {"MalformedOptionalTable", "GoodsConfig", [] { return std::string(R"({"Datas":[{"id":1001,)"); }, "配置表[GoodsConfig]读取失败",
     std::nullopt, [](ConfigMgr& c) { EXPECT_TRUE(c.dicGoods.empty()); }},
    {"MissingSettings", "SettingConfig", [] { return std::nullopt; }, "配置文件不存在SettingConfig", "SettingConfig：配置文件不存在"},
    {"MissingLevels", "LevelConfig", [] { return std::nullopt; }, "配置文件不存在LevelConfig", "LevelConfig：配置文件不存在"},
    {"MissingMaps", "MapConfig", [] { return std::nullopt; }, "配置文件不存在MapConfig", "MapConfig：配置文件不存在"},
    {"MissingRoles", "RoleConfig", [] { return std::nullopt; }, "配置文件不存在RoleConfig", "RoleConfig：配置文件不存在"},
    {"SettingsWithoutABrace", "SettingConfig", [] { return std::string("roleMoveSpeed=5"); }, "配置表[SettingConfig]读取失败",
     "SettingConfig：表中没有\"{\"，不是JSON对象"},
    {"WrongColumnType", "MapConfig", [] { return Edited("MapConfig", [](json& rows) { rows[0]["mod"] = 5; }); },
     "配置表[MapConfig]读取失败", "MapConfig：第1行字段mod：expected a string, got number"},
    {"EmptyRoleTable", "RoleConfig", [] { return std::string(R"({"Datas":[]})"); }, "", "RoleConfig：表中没有行"},
    {"NegativeMoveSpeed", "SettingConfig", [] { return Edited("SettingConfig", [](json& s) { s["roleMoveSpeed"] = -5; }); },
     "", "SettingConfig 列roleMoveSpeed：不能为负(-5)"},
    {"NegativeBallSpeed", "SettingConfig", [] { return Edited("SettingConfig", [](json& s) { s["ballMaxSpeed"] = -1; }); },
     "", "SettingConfig 列ballMaxSpeed：不能为负(-1)"},
    {"NegativeGuardReach", "SettingConfig",
     [] { return Edited("SettingConfig", [](json& s) { s["hitTheShuttleScope"] = -0.5; }); }, "",
     "SettingConfig 列hitTheShuttleScope：不能为负(-0.5)"},
    {"DefaultRoleNamesNoRow", "SettingConfig", [] { return Edited("SettingConfig", [](json& s) { s["defaultRole"] = 77; }); },
     "", "SettingConfig 列defaultRole：77没有对应的RoleConfig行"},
    {"TeachingEnemyNamesNoRow", "SettingConfig",
     [] { return Edited("SettingConfig", [](json& s) { s["teachAIInfo"] = "101,999"; }); }, "",
     "SettingConfig 列teachAIInfo：999没有对应的EnemyConfig行"},
    {"NegativeEnemyReach", "EnemyConfig", [] { return Edited("EnemyConfig", [](json& rows) { rows[1]["atkRadius"] = -3; }); },
     "", "EnemyConfig 第2行(id=102) 列atkRadius：不能为负(-3)"},
    {"NegativeFatalReach", "EnemyConfig", [] { return Edited("EnemyConfig", [](json& rows) { rows[0]["dieDis"] = -1.5; }); },
     "", "EnemyConfig 第1行(id=101) 列dieDis：不能为负(-1.5)"},
    {"EnemyRoleNamesNoRow", "EnemyConfig", [] { return Edited("EnemyConfig", [](json& rows) { rows[0]["roleId"] = 99; }); },
     "", "EnemyConfig 第1行(id=101) 列roleId：99没有对应的RoleConfig行"},
    {"EnemySkillNamesNoRow", "EnemyConfig", [] { return Edited("EnemyConfig", [](json& rows) { rows[2]["skillId"] = 7; }); },
     "", "EnemyConfig 第3行(id=103) 列skillId：7没有对应的SkillConfig行"},
    {"LevelWithoutMaps", "LevelConfig", [] { return Edited("LevelConfig", [](json& rows) { rows[2]["mapId"] = json::array(); }); },
     "", "LevelConfig 第3行(id=3) 列mapId：关卡没有地图"},
    {"LevelNamesNoMap", "LevelConfig", [] { return Edited("LevelConfig", [](json& rows) { rows[0]["mapId"] = {1, 9}; }); },
     "", "LevelConfig 第1行(id=1) 列mapId：9没有对应的MapConfig行"},
    {"FrozenLevel", "LevelConfig", [] { return Edited("LevelConfig", [](json& rows) { rows[0]["timeScale"] = 0; }); }, "",
     "LevelConfig 第1行(id=1) 列timeScale：必须大于0(0)"},
    {"MapWithoutModel", "MapConfig", [] { return Edited("MapConfig", [](json& rows) { rows[1]["mod"] = ""; }); }, "",
     "MapConfig 第2行(id=2) 列mod：地图没有模型，也就没有出生点"},
    {"MapPropNamesNoRow", "MapConfig", [] { return Edited("MapConfig", [](json& rows) { rows[0]["props"] = {1, 3}; }); }, "",
     "MapConfig 第1行(id=1) 列props：3没有对应的PropConfig行"},
};

INSTANTIATE_TEST_SUITE_P(Config, ConfigDamageTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, AMalformedRequiredTableStopsWithTheReadersReason) {
    // Valid up to where it breaks off, so it gets past the search for the first brace and fails in
    // the JSON parser instead.
    Boot({{"LevelConfig", std::string(R"({"Datas":[{"id":1,"mapId":[1)")}});
    ASSERT_TRUE(GameFramework::StartupFailure::HasFailed());
    // The parser's own wording follows this prefix, so only the beginning is compared, unlike the
    // exact match in the damage cases. Searching backwards from position 0 returns 0 only if the
    // line starts with the prefix.
    EXPECT_EQ(GameFramework::StartupFailure::Line().rfind(std::string(kStop) + "LevelConfig：JSON格式错误", 0), 0u)
        << GameFramework::StartupFailure::Line();
}

TEST_F(ConfigTest, LevelLookupPlaysTheLastRowBeyondTheTableAndNothingWithoutRows) {
    ConfigMgr* cfg = Boot();
    struct Case {
        int id;
        int expected;
    };
    // The table ends at level 12, so ids 13 and 500 both give row 12, while ids within the table
    // give their own row.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{12, 12}, Case{13, 12}, Case{500, 12}}) {
        // Asserts before the pointer is used below, and prints the id because the loop shares one
        // test name.
        ASSERT_TRUE(cfg->GetLevelConfigById(c.id)) << c.id;
        EXPECT_EQ(cfg->GetLevelConfigById(c.id)->id, c.expected) << c.id;
    }
    // Emptied after a good boot, which reaches the lookup without rows while the start-up itself
    // has succeeded.
    cfg->dicLevel.clear();
    // With no last row to fall back on, the result is null and the requested id is logged, so
    // callers have to handle null.
    EXPECT_FALSE(cfg->GetLevelConfigById(1));
    EXPECT_TRUE(Logged("关卡配置表没有对应id1"));
}

} // namespace
} // namespace configtest
