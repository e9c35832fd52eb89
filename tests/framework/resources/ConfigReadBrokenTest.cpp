// Broken tables, the load counters and waitLoadComplate.
#include "tests/framework/resources/ConfigReadTestSupport.h"
#include "tests/support/CaseText.h"

namespace configtest {
namespace {

using GameFramework::ConfigRead;

// One broken table text with the reason its error line has to give. The text is turned into a
// string by Make() in the test body, so the ten-megabyte cases can be listed here as a piece of
// text, a repeat count and a character.
struct BrokenCase {
    const char* label;
    testsupport::CaseText text;
    std::string message;  ///< expected in the error line after the table name
};

// Deriving from ConfigReadTest gives each case a freshly reset ConfigRead and an empty capture, so
// the exact counts below belong to a single case.
class ConfigReadBrokenTest : public ConfigReadTest, public ::testing::WithParamInterface<BrokenCase> {};

// The broken table is read between two good ones; only its rows are lost.
TEST_P(ConfigReadBrokenTest, BrokenTableIsLoggedAndTheOthersStillLoad) {
    const BrokenCase& c = GetParam();
    UseTables({{"RoleConfig", c.text.Make()}, {"WordConfig", R"({"Datas":[{"key":"a","text":"A"}]})"}});
    auto kept = std::make_shared<RoleConfig>();
    // Id 99 occurs in none of the case texts. Finding it alone afterwards shows that a failed read
    // neither clears the map nor leaves behind rows parsed before the bad one: RowNotAnObject has
    // a good first row with id 1, yet the map stays {99}.
    kept->id = 99;
    std::map<int, std::shared_ptr<RoleConfig>> roles{{99, kept}};
    std::map<std::string, std::shared_ptr<WordConfig>> words;

    ConfigRead::readConfigByEngineJson(roles);
    ConfigRead::readConfigByEngineJson(words);

    EXPECT_EQ(MapIds(roles), (std::vector<int>{99}));
    EXPECT_EQ(words.size(), 1u);
    EXPECT_EQ(Errors("配置表[RoleConfig]读取失败，" + c.message), 1) << capture->Lines().back().text;
    // Together with the check above, this proves that the broken table logs a single line and the
    // word table logs none.
    EXPECT_EQ(capture->ErrorCount(), 1);
    // The failed table counts as started and as finished, so two reads give 2 and 2.
    EXPECT_EQ(ConfigRead::StartedCount(), 2);
    EXPECT_EQ(ConfigRead::FinishedCount(), 2);
}

// Rows in the messages count from one, but indexes inside a column count from zero: the "x" in the
// third row, second wave, second number is reported as row 3, waves[1].datas[1]. 4294967296 is
// 2^32 and does not fit an int; 1e300 is a valid double but too large for a float. The labels
// become test names, so they must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, ConfigReadBrokenTest,
    ::testing::Values(
        BrokenCase{"BadJson", R"({"Datas":[{"id":1},{"id":2,}]})", "JSON格式错误"},
        BrokenCase{"TruncatedJson", R"({"Datas":[{"id":1})", "JSON格式错误"},
        BrokenCase{"NoObject", "just text", "表中没有\"{\""},
        BrokenCase{"DatasNotAnArray", R"({"Datas":{"id":1}})", "应为行的数组"},
        BrokenCase{"RowNotAnObject", R"({"Datas":[{"id":1},null]})", "第2行：expected an object, got null"},
        BrokenCase{"TextForInteger", R"({"Datas":[{"id":1},{"id":"2"}]})", "第2行字段id：expected an integer, got string"},
        BrokenCase{"FractionForInteger", R"({"Datas":[{"id":1.5}]})", "第1行字段id：expected an integer, got 1.5"},
        BrokenCase{"IntegerOutOfRange", R"({"Datas":[{"id":4294967296}]})", "第1行字段id：integer 4294967296 is out of range"},
        BrokenCase{"NumberForText", R"({"Datas":[{"id":1,"name":5}]})", "第1行字段name：expected a string"},
        BrokenCase{"TextInListArrayInt", R"({"Datas":[{"id":1},{"id":2},{"id":3,"waves":[{"datas":[1]},{"datas":[2,"x"]}]}]})",
                   "第3行字段waves[1].datas[1]：expected an integer, got string"},
        BrokenCase{"NumberInListArrayString", R"({"Datas":[{"id":1,"lines":[{"datas":[3]}]}]})",
                   "第1行字段lines[0].datas[0]：expected a string, got number"},
        BrokenCase{"FloatOutOfRange", R"({"Datas":[{"id":1,"speed":1e300}]})", "第1行字段speed：number 1e+300 is out of range"},
        BrokenCase{"TenMegabytesOfOpenBrackets", {R"({"Datas":)", 10 << 20, '['}, "JSON嵌套超过256层"},
        BrokenCase{"TenMegabytesOfOpenObjects", {"", 10 << 20, '{'}, "JSON嵌套超过256层"},
        BrokenCase{"RowsNestedTooDeep",
                   R"({"Datas":[{"id":1,"waves":)" + std::string(300, '[') + std::string(300, ']') + "}]}",
                   "JSON嵌套超过256层"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.label; });

// NoKeyConfig does not override UniqueID, so the keyed read fails at its first row, and the
// message carries the answer of the base class.
TEST_F(ConfigReadTest, RowClassWithoutUniqueIdIsReportedForItsTable) {
    UseTables({{"NoKeyConfig", R"([{"id":1}])"}, {"RoleConfig", R"([{"id":1}])"}});
    std::map<int, std::shared_ptr<NoKeyConfig>> broken;
    std::map<int, std::shared_ptr<RoleConfig>> roles;

    ConfigRead::readConfig(broken);
    // Reading a good table straight after the failure shows that the error stays with its own
    // table.
    ConfigRead::readConfig(roles);

    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(Errors("配置表[NoKeyConfig]读取失败，第1行的UniqueID：not implemented"), 1);
    EXPECT_EQ(roles.size(), 1u);
    // The row itself still reads: only the keyed readers need the key.
    EXPECT_EQ(ConfigRead::readConfig<NoKeyConfig>()->size(), 1u);
}

TEST_F(ConfigReadTest, KeyOfTheWrongKindIsReported) {
    UseTables({{"WordConfig", R"([{"key":"a"}])"}});
    // The map's key type is checked against UniqueID at run time: this compiles, and the text key
    // "a" fails only when the row is to be stored.
    std::map<int, std::shared_ptr<WordConfig>> byInt;

    ConfigRead::readConfig(byInt);

    EXPECT_TRUE(byInt.empty());
    EXPECT_EQ(Errors("配置表[WordConfig]读取失败，第1行的UniqueID：键(a)不是整数"), 1);
}

TEST_F(ConfigReadTest, BrokenTableGivesReadersWithResultsNothing) {
    UseTables({{"RoleConfig", R"([{"id":"x"}])"}});
    // With the flag off, readConfigList takes the array form, so the same text breaks all three
    // readers below.
    ConfigRead::IsUserJsonUtility = false;

    EXPECT_FALSE(ConfigRead::readConfig<RoleConfig>());
    EXPECT_FALSE(ConfigRead::readConfigV<RoleConfig>());
    EXPECT_FALSE(ConfigRead::readConfigList<RoleConfig>("RoleConfig"));
    // readConfigVByEngineJson reads a lone object, so the table is swapped for one. UseTables
    // leaves the capture alone, which is why the errors add up to 3 + 1 = 4.
    UseTables({{"RoleConfig", R"({"id":"x"})"}});
    EXPECT_FALSE(ConfigRead::readConfigVByEngineJson<RoleConfig>());

    EXPECT_EQ(Errors("配置表[RoleConfig]读取失败"), 4);
    EXPECT_EQ(Errors("数据字段id：expected an integer"), 1);
}

// ---- counters and waitLoadComplate ---------------------------------------------------------

TEST_F(ConfigReadTest, OnlyKeyedReadsAndRawRecordsAreCounted) {
    UseTables({{"RoleConfig", R"([{"id":1}])"}});
    std::map<int, std::shared_ptr<RoleConfig>> roles;

    ConfigRead::readConfig(roles);
    ConfigRead::readConfigByEngineJson(roles);
    (void)ConfigRead::readConfigB<WordConfig>();  // missing: counted all the same
    // A reload fills a keyed map too, but it does not move the counters.
    ConfigRead::ReloadConfig(roles);
    (void)ConfigRead::readConfig<RoleConfig>();
    (void)ConfigRead::readConfigV<RoleConfig>();
    (void)ConfigRead::readConfigVByEngineJson<RoleConfig>();
    (void)ConfigRead::readConfigList<RoleConfig>("RoleConfig");

    // The three counted reads are readConfig into a map, readConfigByEngineJson into a map, and
    // readConfigB.
    EXPECT_EQ(ConfigRead::StartedCount(), 3);
    EXPECT_EQ(ConfigRead::FinishedCount(), 3);
}

TEST_F(ConfigReadTest, WaitLoadComplateEndsOnTheNextFrameAfterBrokenAndMissingTables) {
    engine::Player player;
    // The text breaks off inside its first row, and WordConfig is not in the bundle at all, so the
    // reads below cover both a broken and a missing table.
    UseTables({{"RoleConfig", "[{"}});
    std::map<int, std::shared_ptr<RoleConfig>> roles;
    std::map<std::string, std::shared_ptr<WordConfig>> words;
    ConfigRead::readConfig(roles);
    ConfigRead::readConfig(words);
    (void)ConfigRead::readConfigB<RoleConfig>();

    engine::Task<> wait = ConfigRead::waitLoadComplate();
    // The reads have already returned by now, yet the task does not complete at once; it takes one
    // player step.
    EXPECT_FALSE(wait.IsCompleted());
    player.Step();

    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted());
    EXPECT_EQ(ConfigRead::StartedCount(), 3);
}

} // namespace
} // namespace configtest
