/*
 * Checks how ConfigRead turns table text into row lists, keyed maps and raw records, and what it
 * logs when a source, table or key is missing. Parsing is tested directly through RowsFromText;
 * the other tests put texts into a bundle with UseTables, call a reader and compare ids and error
 * counts. The source handle, the mode flag and the counters are static state of ConfigRead, which
 * the fixture resets around each test. Within a test they carry over from read to read, as do the
 * captured errors, so later expected counts include earlier reads.
 */
#include "tests/framework/resources/ConfigReadTestSupport.h"

#include <functional>
#include <unordered_map>

namespace configtest {
namespace {

using GameFramework::ConfigRead;
using GameFramework::ConfigTextForm;

TEST_F(ConfigReadTest, GameReadsItsTablesIntoMapsKeyedById) {
    UseTables({{"RoleConfig", R"({"Datas":[{"id":3,"name":"Ann"},{"id":5,"name":"Bo"}]})"}});
    ConfigRead::IsUserJsonUtility = true;

    std::map<int, std::shared_ptr<RoleConfig>> roles;
    ConfigRead::readConfigByEngineJson(roles);

    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles.at(5)->name, "Bo");
    EXPECT_EQ(capture->ErrorCount(), 0);
}

// ---- text forms -------------------------------------------------------------------------

struct FormCase {
    const char* label;
    const char* text;
    ConfigTextForm form;
    // Expected ids in row order, not sorted: the whole-array case lists 2 before 1.
    std::vector<int> ids;
};

TEST_F(ConfigReadTest, EveryTextFormReadsItsRows) {
    // The three bytes of the UTF-8 byte-order mark, which some editors put at the start of a file.
    const std::string bom = "\xEF\xBB\xBF";
    // The array form starts at the first bracket and ends at its match, not at the last one:
    // "rows: [{"id":7}] trailing ]" gives just row 7. That is also why it can read a wrapper,
    // whose first bracket opens the "Datas" array. A wrapper whose "Datas" is missing or null
    // gives no rows and is not an error.
    const FormCase cases[] = {
        {"wrapper", R"({"Datas":[{"id":1},{"id":2}]})", ConfigTextForm::Wrapper, {1, 2}},
        {"wrapper after junk", "// rows\n{\"Datas\":[{\"id\":4}]}", ConfigTextForm::Wrapper, {4}},
        {"wrapper without Datas", R"({"Other":[{"id":1}]})", ConfigTextForm::Wrapper, {}},
        {"wrapper with null Datas", R"({"Datas":null})", ConfigTextForm::Wrapper, {}},
        {"array", R"([{"id":7},{"id":8},{"id":9}])", ConfigTextForm::Array, {7, 8, 9}},
        {"array with text around", R"(rows: [{"id":7}] trailing ] }})", ConfigTextForm::Array, {7}},
        {"wrapper read as array", R"({"Datas":[{"id":1},{"id":2}]})", ConfigTextForm::Array, {1, 2}},
        {"empty array", "[]", ConfigTextForm::Array, {}},
        {"single object", R"(x{"id":11,"name":"s"} tail)", ConfigTextForm::SingleObject, {11}},
        {"whole array", " [{\"id\":2},{\"id\":1}]\n", ConfigTextForm::WholeArray, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Ids(ConfigRead::RowsFromText<RoleConfig>(c.text, c.form)), c.ids);
        // A byte-order mark in front changes nothing.
        EXPECT_EQ(Ids(ConfigRead::RowsFromText<RoleConfig>(bom + c.text, c.form)), c.ids);
    }
}

TEST_F(ConfigReadTest, ColumnsFillByNameAndKeepDefaults) {
    // The literals join into one array of two rows. The first fills the columns, gives a whole
    // number for a float and has an unknown nested column that must be skipped.
    const auto rows = ConfigRead::RowsFromText<RoleConfig>(
        R"([{"id":1,"name":"Ann","speed":2,"boss":true,"skins":[4,5],"waves":[{"datas":[1,2]},{"datas":[]}],)"
        R"("lines":[{"datas":["hi","bye"]}],"unknown":{"deep":[1]}},)"
        R"({"id":2,"name":null}])",
        ConfigTextForm::Array);

    ASSERT_EQ(rows.size(), 2u);
    const RoleConfig& a = *rows[0];
    EXPECT_EQ(a.name, "Ann");
    EXPECT_FLOAT_EQ(a.speed, 2.0f);
    EXPECT_TRUE(a.boss);
    EXPECT_EQ(a.skins, (std::vector<int>{4, 5}));
    ASSERT_EQ(a.waves.size(), 2u);
    EXPECT_EQ(a.waves[0].datas, (std::vector<int>{1, 2}));
    // An empty inner list still counts as a wave, so the positions of the waves after it would not
    // shift.
    EXPECT_TRUE(a.waves[1].datas.empty());
    ASSERT_EQ(a.lines.size(), 1u);
    EXPECT_EQ(a.lines[0].datas, (std::vector<std::string>{"hi", "bye"}));

    const RoleConfig& b = *rows[1];
    // A null value is treated like an absent column: name keeps its default "none", just as speed
    // keeps 1.5.
    EXPECT_EQ(b.name, "none");
    EXPECT_FLOAT_EQ(b.speed, 1.5f);
    EXPECT_FALSE(b.boss);
    EXPECT_TRUE(b.waves.empty());
}

// Tables are looked up by this name, so renaming a row class also changes which table it reads.
TEST_F(ConfigReadTest, TableNameIsTheRowClassName) {
    EXPECT_EQ(ConfigRead::TableName<RoleConfig>(), "RoleConfig");
    EXPECT_EQ(ConfigRead::TableName<WordConfig>(), "WordConfig");
}

// ---- readers against the handle --------------------------------------------------------

struct ReaderCase {
    const char* label;
    std::string text;
    // The readers return maps, lists or single rows. Wrapping each in a function that gives ids
    // lets one table of cases cover them.
    std::function<std::optional<std::vector<int>>()> read;
    // Without a value the reader must give no result, which is not the same as an empty list.
    std::optional<std::vector<int>> ids;
};

// Passes a missing result on as nullopt, so that it cannot be mistaken for a table without rows.
std::optional<std::vector<int>> ListIds(const std::optional<std::vector<std::shared_ptr<RoleConfig>>>& rows) {
    if (!rows) return std::nullopt;
    return Ids(*rows);
}
// Gives a single row as a list of one id, and a null row as nullopt.
std::optional<std::vector<int>> RowId(const std::shared_ptr<RoleConfig>& row) {
    if (!row) return std::nullopt;
    return std::vector<int>{row->id};
}

TEST_F(ConfigReadTest, EachReaderReadsItsForm) {
    const std::string wrapper = R"({"Datas":[{"id":1},{"id":2}]})";
    const std::string array = R"([{"id":3},{"id":4}])";
    // Uses a new map on each call, since a keyed read adds to what the map already holds. A keyed
    // reader returns nothing itself, so the ids are always present, if perhaps empty.
    const auto keyedWrapper = [] {
        std::map<int, std::shared_ptr<RoleConfig>> m;
        ConfigRead::readConfigByEngineJson(m);
        return std::optional(MapIds(m));
    };
    const auto keyedArray = [] {
        std::map<int, std::shared_ptr<RoleConfig>> m;
        ConfigRead::readConfig(m);
        return std::optional(MapIds(m));
    };
    const auto list = [] { return ListIds(ConfigRead::readConfig<RoleConfig>()); };
    const auto first = [] { return RowId(ConfigRead::readConfigV<RoleConfig>()); };
    const auto single = [] { return RowId(ConfigRead::readConfigVByEngineJson<RoleConfig>()); };
    // Takes the table name as an argument and follows the mode flag, which this test leaves as
    // Reset set it.
    const auto named = [] { return ListIds(ConfigRead::readConfigList<RoleConfig>("RoleConfig")); };

    const ReaderCase cases[] = {
        {"readConfigByEngineJson", wrapper, keyedWrapper, std::vector<int>{1, 2}},
        {"readConfig keyed", array, keyedArray, std::vector<int>{3, 4}},
        {"readConfig keyed on wrapper", wrapper, keyedArray, std::vector<int>{1, 2}},
        {"readConfig list", array, list, std::vector<int>{3, 4}},
        {"readConfigV", array, first, std::vector<int>{3}},
        {"readConfigV on empty array", "[]", first, std::nullopt},
        {"readConfigVByEngineJson", R"({"id":9})", single, std::vector<int>{9}},
        {"readConfigList array mode", array, named, std::vector<int>{3, 4}},
        {"readConfigList array mode on wrapper", wrapper, named, std::vector<int>{1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The readers look up the source when called, so the table must be swapped before read()
        // runs.
        UseTables({{"RoleConfig", c.text}});
        EXPECT_EQ(c.read(), c.ids);
    }
    // Covers all cases together, so readConfigV on an empty array must give a null row without
    // logging an error.
    EXPECT_EQ(capture->ErrorCount(), 0);
}

TEST_F(ConfigReadTest, ReadConfigListGivesTheSameRowsInBothModes) {
    // The table is called Roles although its rows are RoleConfig: readConfigList goes by the name
    // it is given, not by the row class.
    UseTables({{"Roles", R"({"Datas":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})"}});

    ConfigRead::IsUserJsonUtility = false;
    const auto asArray = ConfigRead::readConfigList<RoleConfig>("Roles");
    ConfigRead::IsUserJsonUtility = true;
    const auto asWrapper = ConfigRead::readConfigList<RoleConfig>("Roles");

    ASSERT_TRUE(asArray && asWrapper);
    EXPECT_EQ(Ids(*asArray), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(*asWrapper), Ids(*asArray));
    EXPECT_EQ((*asWrapper)[1]->name, "b");
}

TEST_F(ConfigReadTest, ReadConfigListInWrapperModeNeedsDatas) {
    UseTables({{"Roles", R"({"Other":[]})"}});
    ConfigRead::IsUserJsonUtility = true;
    // Here a missing "Datas" gives no result at all, whereas RowsFromText gives an empty list for
    // the same kind of text. Nothing is logged either way.
    EXPECT_FALSE(ConfigRead::readConfigList<RoleConfig>("Roles"));
    EXPECT_EQ(capture->ErrorCount(), 0);
}

// ---- keyed maps --------------------------------------------------------------------------

TEST_F(ConfigReadTest, DuplicateKeyKeepsTheFirstRowAndIsLoggedOnce) {
    // Row 3 repeats the key of row 1. It is dropped and logged once, and the map keeps "first"
    // along with row 2.
    UseTables({{"RoleConfig", R"([{"id":1,"name":"first"},{"id":2},{"id":1,"name":"second"}])"}});

    std::map<int, std::shared_ptr<RoleConfig>> roles;
    ConfigRead::readConfig(roles);

    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles.at(1)->name, "first");
    EXPECT_EQ(Errors("表[RoleConfig]中有相同键(1)"), 1);
    EXPECT_EQ(capture->ErrorCount(), 1);
}

TEST_F(ConfigReadTest, KeyedReadAddsAndReloadReplaces) {
    UseTables({{"RoleConfig", R"([{"id":2,"name":"new"},{"id":3}])"}});
    auto kept = std::make_shared<RoleConfig>();
    kept->id = 1;
    auto old = std::make_shared<RoleConfig>();
    old->id = 2;
    old->name = "old";
    std::map<int, std::shared_ptr<RoleConfig>> roles{{1, kept}, {2, old}};

    // Rows already in the map count as duplicates too: key 2 keeps "old" and is logged, key 3 is
    // added, and key 1, which the table lacks, stays.
    ConfigRead::readConfig(roles);
    EXPECT_EQ(MapIds(roles), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(roles.at(2)->name, "old");
    EXPECT_EQ(Errors("表[RoleConfig]中有相同键(2)"), 1);

    // A reload replaces the whole content, so key 1 disappears and key 2 now holds the row read
    // from the table.
    ConfigRead::ReloadConfig(roles);
    EXPECT_EQ(MapIds(roles), (std::vector<int>{2, 3}));
    EXPECT_EQ(roles.at(2)->name, "new");
}

TEST_F(ConfigReadTest, ReloadOfAMissingTableEmptiesTheMap) {
    UseTables({{"Other", "[]"}});
    std::map<int, std::shared_ptr<RoleConfig>> roles{{1, std::make_shared<RoleConfig>()}};

    // A missing table empties the map, while a table that is present but unreadable leaves it
    // alone, as the next test shows.
    ConfigRead::ReloadConfig(roles);

    EXPECT_TRUE(roles.empty());
    EXPECT_EQ(Errors("配置文件不存在RoleConfig"), 1);
}

TEST_F(ConfigReadTest, ReloadReadsTheWholeTextOnly) {
    // readConfig would find the array inside this wrapper; ReloadConfig parses the text from its
    // first character and does not search.
    UseTables({{"RoleConfig", R"({"Datas":[{"id":1}]})"}});
    auto kept = std::make_shared<RoleConfig>();
    kept->id = 8;
    std::map<int, std::shared_ptr<RoleConfig>> roles{{8, kept}};

    // The wrapper form is no array: the reload fails and leaves the map as it was.
    ConfigRead::ReloadConfig(roles);

    EXPECT_EQ(MapIds(roles), (std::vector<int>{8}));
    EXPECT_EQ(Errors("配置表[RoleConfig]读取失败"), 1);
}

TEST_F(ConfigReadTest, TextKeysFillTextAndKeyMaps) {
    UseTables({{"WordConfig", R"([{"key":"hi","text":"Hello"},{"key":"bye","text":"Bye"}])"}});

    std::unordered_map<std::string, std::shared_ptr<WordConfig>> byText;
    ConfigRead::readConfig(byText);
    // With ConfigKey as the key type, the value of UniqueID is used without being turned into a
    // number or text.
    std::map<ConfigKey, std::shared_ptr<WordConfig>> byKey;
    ConfigRead::readConfig(byKey);

    ASSERT_EQ(byText.size(), 2u);
    EXPECT_EQ(byText.at("hi")->text, "Hello");
    ASSERT_EQ(byKey.size(), 2u);
    EXPECT_EQ(byKey.at(ConfigKey("bye"))->text, "Bye");
}

TEST_F(ConfigReadTest, KeysCompareByValue) {
    EXPECT_EQ(ConfigKey(1), ConfigKey(1));
    // A number and a text that look alike are different keys, and numbers sort before texts.
    EXPECT_NE(ConfigKey(1), ConfigKey("1"));
    EXPECT_LT(ConfigKey(5), ConfigKey("a"));
    // Equal keys must have equal hashes for unordered maps to work, whether the text came from a
    // literal or a std::string.
    EXPECT_EQ(std::hash<ConfigKey>{}(ConfigKey("x")), std::hash<ConfigKey>{}(ConfigKey(std::string("x"))));
    EXPECT_EQ(ConfigKey(-3).ToString(), "-3");
}

// ---- missing source and tables ------------------------------------------------------------

TEST_F(ConfigReadTest, WithoutAHandleEveryTableIsMissing) {
    // UseTables is not called here, so ConfigRead has no handle.
    std::map<int, std::shared_ptr<RoleConfig>> roles;
    ConfigRead::readConfigByEngineJson(roles);
    EXPECT_FALSE(ConfigRead::readConfigB<RoleConfig>());
    EXPECT_FALSE(ConfigRead::readConfigV<RoleConfig>());

    EXPECT_TRUE(roles.empty());
    // Each of the three reads logs two lines, one for the missing handle and one for the table.
    EXPECT_EQ(Errors("ResourcesInfo为NULL"), 3);
    EXPECT_EQ(Errors("配置文件不存在RoleConfig"), 3);
    // Two and not three, because readConfigV is not a counted read.
    EXPECT_EQ(ConfigRead::StartedCount(), 2);
    EXPECT_EQ(ConfigRead::FinishedCount(), 2);
}

TEST_F(ConfigReadTest, MissingTablesAreLoggedExceptByReadConfigList) {
    UseTables({{"Other", "[]"}});

    EXPECT_FALSE(ConfigRead::readConfig<RoleConfig>());
    EXPECT_FALSE(ConfigRead::readConfigVByEngineJson<RoleConfig>());
    EXPECT_EQ(Errors("配置文件不存在RoleConfig"), 2);

    // readConfigList stays silent about a missing table, so the count below remains at 2. The
    // shorter fragment there would also catch a message for another table name.
    EXPECT_FALSE(ConfigRead::readConfigList<RoleConfig>("RoleConfig"));
    EXPECT_EQ(Errors("配置文件不存在"), 2);
    EXPECT_EQ(Errors("ResourcesInfo为NULL"), 0);
}

TEST_F(ConfigReadTest, UseNewResIsCopiedOnFirstUse) {
    GameFramework::AppSetting::UseNewRes = false;
    EXPECT_FALSE(ConfigRead::isUseNewRes());
    // The change comes after the first call has stored its copy, so it has no effect until Reset
    // drops that copy.
    GameFramework::AppSetting::UseNewRes = true;
    EXPECT_FALSE(ConfigRead::isUseNewRes());

    ConfigRead::Reset();
    EXPECT_TRUE(ConfigRead::isUseNewRes());
}

// ---- raw records ---------------------------------------------------------------------------

TEST_F(ConfigReadTest, RawRecordsAreKeyedByTheirFirstValue) {
    // Records end with a caret, and text after the last caret is not a record. The key is what
    // stands between the first colon and the first comma, without quotes: 7 from the first record,
    // x from the second.
    UseTables({{"RoleConfig", R"({"id":7,"n":"a"}^{"id":"x","n":"b"}^ignored)"}});

    const auto records = ConfigRead::readConfigB<RoleConfig>();

    ASSERT_TRUE(records);
    // The values are the records' own text, unparsed and without the caret.
    EXPECT_EQ(*records, (std::map<std::string, std::string>{{"7", R"({"id":7,"n":"a"})"}, {"x", R"({"id":"x","n":"b"})"}}));
    EXPECT_EQ(capture->ErrorCount(), 0);
}

TEST_F(ConfigReadTest, RawRecordWithAnEmptyKeyIsSkippedAsInvalid) {
    // The first record has nothing between colon and comma, so it is logged and skipped. The empty
    // piece between the two carets gives no record, which leaves the one with key 2.
    UseTables({{"RoleConfig", R"({"id":,"n":1}^^{"id":2,"n":2}^)"}});

    const auto records = ConfigRead::readConfigB<RoleConfig>();

    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 1u);
    EXPECT_TRUE(records->count("2"));
    EXPECT_EQ(Errors(R"(配置文件RoleConfig 中数据[{"id":,"n":1}]不合法)"), 1);
}

TEST_F(ConfigReadTest, BrokenRawTablesGiveNothingAndStillFinish) {
    // Each of these fails the whole table. A repeated key does so too, unlike in the keyed maps,
    // where the first row is kept and the read goes on.
    const std::pair<const char*, const char*> cases[] = {
        {"comma before colon", R"({"id",7:1}^)"},
        {"no comma", R"({"id":7}^)"},
        {"repeated key", R"({"id":7,"a":1}^{"id":7,"a":2}^)"},
    };
    for (const auto& [label, text] : cases) {
        SCOPED_TRACE(label);
        UseTables({{"RoleConfig", text}});
        // A new capture for each case makes the expected count of 1 apply to that case alone.
        capture.emplace();
        // The counters are not reset between the cases, so the test compares with the value before
        // the read.
        const int started = ConfigRead::StartedCount();

        EXPECT_FALSE(ConfigRead::readConfigB<RoleConfig>());

        EXPECT_EQ(Errors("配置表[RoleConfig]读取失败"), 1);
        EXPECT_EQ(ConfigRead::StartedCount(), started + 1);
        EXPECT_EQ(ConfigRead::FinishedCount(), ConfigRead::StartedCount());
    }
}

} // namespace
} // namespace configtest
