// The A/B defaults: the row chosen by channel, region and language, and the shipped table
// read for the device the online parameters see.
#include "game/data/config/ABOnlineDefaultConfig.h"
#include "game/data/config/ABOnlineDefaultValueManager.h"
#include "tests/game/data/config/ConfigTestSupport.h"

namespace configtest {
namespace {

using MVRModuleABOnline::ABOnlineCfg;
using MVRModuleABOnline::ABOnlineDefaultValueManager;

// The tests pass these ids as bare ints, so swapping a region and a language compiles without
// complaint; the order of arguments is the thing to watch below.
constexpr int kEnglish = 0, kJapanese = 11;
constexpr int kUSA = 103, kUK = 117, kJapan = 102;

// Every row gets the name "key", so the rows of one list compete for a single lookup. An empty
// list leaves that column open to any device. Languages come before regions here, while Choice and
// the manager's constructor take the region first.
ABOnlineCfg Row(std::string id, std::string value, std::vector<std::string> channels, std::vector<int> languages, std::vector<int> regions) {
    return ABOnlineCfg{std::move(id), "key", std::move(value), std::move(channels), std::move(languages), std::move(regions)};
}

struct Choice {
    const char* name;
    std::vector<ABOnlineCfg> rows;
    int channel, region, language;
    const char* expected;
    // True where no row fits and the last one stands in, which has to be logged.
    bool missingLogged;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class ABChoiceTest : public ConfigTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(ABChoiceTest, PicksTheMostSpecificMatchingRow) {
    const Choice& c = GetParam();
    ABOnlineDefaultValueManager manager(c.channel, c.region, c.language, c.rows);
    std::string value;
    // The lookup succeeds even in the case where no row matches, because a name with rows still
    // yields the last of them.
    ASSERT_TRUE(manager.GetValue("key", value));
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(Logged("【GameOnlineTool】缺失配置 Key:key channel:" + std::to_string(c.channel)), c.missingLogged);
}

const std::vector<ABOnlineCfg> kJapaneseOrAny = {Row("1", "ja", {}, {kJapanese}, {}), Row("2", "any", {}, {}, {})};
// Channel 0 with Japanese fits rows 2 and 3 and gets "a", since rows naming the channel go first.
// Channel 2 is named nowhere and gets "free". Channel 0 with English fits nothing: rows 1 and 4
// name other channels, rows 2 and 3 want Japanese. It gets "last", although that row names channel
// 5.
const std::vector<ABOnlineCfg> kChannelB = {Row("1", "b", {"1"}, {}, {}), Row("2", "a", {"0"}, {kJapanese}, {}),
                                            Row("3", "free", {}, {kJapanese}, {}), Row("4", "last", {"5"}, {}, {})};
// The broader "en" row stands before "us-en" on purpose: English in the USA fits all four rows,
// and taking the first fit would give "en" instead of "us-en".
const std::vector<ABOnlineCfg> kRegionAndLanguage = {Row("1", "en", {}, {kEnglish}, {}), Row("2", "us-en", {}, {kEnglish}, {kUSA}),
                                                      Row("3", "us", {}, {}, {kUSA}), Row("4", "any", {}, {}, {})};

// The cases copy the row lists above while this array is initialised, so those lists must stay
// defined before it in this file.
const Choice kChoices[] = {
    {"JapaneseDeviceGetsTheLanguageRow", kJapaneseOrAny, 0, kJapan, kJapanese, "ja", false},
    {"OtherDevicesGetTheOpenRow", kJapaneseOrAny, 0, kUSA, kEnglish, "any", false},
    {"ChannelRowServesItsChannel", kChannelB, 1, kUSA, kEnglish, "b", false},
    {"ChannelZeroTriesItsRowsFirst", kChannelB, 0, kJapan, kJapanese, "a", false},
    {"ThenTheChannelFreeRows", kChannelB, 2, kJapan, kJapanese, "free", false},
    {"NoMatchGivesTheLastRow", kChannelB, 0, kUSA, kEnglish, "last", true},
    {"RegionAndLanguageBeatLanguageOnly", kRegionAndLanguage, 0, kUSA, kEnglish, "us-en", false},
    {"LanguageOnlyBeatsRegionOnly", kRegionAndLanguage, 0, kUK, kEnglish, "en", false},
    {"RegionOnlyBeatsTheOpenRow", kRegionAndLanguage, 0, kUSA, kJapanese, "us", false},
    {"TheOpenRowServesTheRest", kRegionAndLanguage, 0, kUK, kJapanese, "any", false},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(AB, ABChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, ANameWithoutRowsIsUnknown) {
    ABOnlineDefaultValueManager manager(0, 0, 0, kJapaneseOrAny);
    // Starts non-empty so that the check below proves a failed lookup clears the output.
    std::string value = "x";
    EXPECT_FALSE(manager.GetValue("other", value));
    EXPECT_TRUE(value.empty());
    // A string literal cannot bind to the output reference, so this picks the overload that
    // returns the value or the given fallback.
    EXPECT_EQ(manager.GetValue("other", "fallback"), "fallback");
    EXPECT_EQ(manager.GetValue("key", "fallback"), "any");
}

/// The shipped A/B table as the online parameters read it for one device.
struct DeviceCase {
    const char* name;
    bool designMode, installVersion;
    int channel, region, language;
    int revive, showInsert, delAdOpenLv;
    // The channel expected to be written back to the device during start-up.
    int channelWritten;
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class ABDeviceTest : public ConfigTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(ABDeviceTest, TheShippedTableServesTheDevice) {
    const DeviceCase& c = GetParam();
    // The fields are filled by position, with installVersion before designMode, the reverse of
    // DeviceCase. The device must be set before Boot, which reads it.
    device = {{}, c.channel, c.region, c.language, c.installVersion, c.designMode, 1, {}};
    Boot();
    OnlineDataConfig* online = OnlineDataConfig::I();
    EXPECT_EQ(online->onlineRevive, c.revive);
    EXPECT_EQ(online->showInsert, c.showInsert);
    EXPECT_EQ(online->onlineDelAdOpenLv, c.delAdOpenLv);
    // Comparing the whole list also requires that the channel was written exactly once.
    EXPECT_EQ(device.channelsSet, std::vector<int>{c.channelWritten});
    ASSERT_TRUE(online->ABDefaults());
    // A channel of -1 is written to the device as it is, but the defaults then work with 0.
    EXPECT_EQ(online->ABDefaults()->m_channelId, c.channelWritten == -1 ? 0 : c.channelWritten);
}

// The two channel 1 cases differ only in design mode: with it showInsert is 3 and channel 1 is
// written, without it they are 2 and 0.
const DeviceCase kDevices[] = {
    {"EnglishInTheUSA", false, false, 0, kUSA, kEnglish, 2, 2, 3, 0},
    {"EnglishInTheUK", false, false, 0, kUK, kEnglish, 2, 2, 5, 0},
    {"JapaneseInJapan", false, false, 0, kJapan, kJapanese, 1, 2, 4, 0},
    {"ChannelBInDesignModeOnTheInstallVersion", true, true, 1, kJapan, kJapanese, 1, 3, 4, 1},
    {"ChannelBOutsideDesignModeCountsAsZero", false, true, 1, kJapan, kJapanese, 1, 2, 4, 0},
    {"ChannelMinusOneCountsAsZero", true, true, -1, kJapan, kJapanese, 1, 2, 4, -1},
};

INSTANTIATE_TEST_SUITE_P(AB, ABDeviceTest, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, TheTableReadsTheSameWithTextBeforeItsArray) {
    Boot({{"ABOnlineDefaultConfig", "// A/B defaults\n" + configsupport::ShippedTable("ABOnlineDefaultConfig")}});
    const auto* table = OnlineDataConfig::I()->GetABDefaultTable();
    ASSERT_TRUE(table);
    // The full row count shows that the leading text cost no row. Rows are keyed by their ID as a
    // string, and the channel keeps its name from the table.
    EXPECT_EQ(table->size(), 9u);
    EXPECT_EQ(table->find("4")->second->Channel_id, "B");
}

TEST_F(ConfigTest, UnknownNamesInTheTableAreLoggedAndCountAsZero) {
    // This one row replaces the whole shipped table, so every other name has no rows during this
    // boot.
    const std::string text = R"([{"ID":"1","Name":"ylm_revive","Value":"6","Channel_id":"Z","Language":"火星语","Local_country":""}])";
    Boot({{"ABOnlineDefaultConfig", text}});
    // The row's unknown channel serves no channel, so the last row of the name stands in.
    EXPECT_EQ(OnlineDataConfig::I()->onlineRevive, 6);
    EXPECT_TRUE(Logged("【GameOnlineTool】映射表中没有: Z"));
    EXPECT_TRUE(Logged("【GameOnlineTool】映射表中没有: 火星语"));
    EXPECT_TRUE(Logged("【GameOnlineTool】缺失配置 Key:ylm_revive"));
}

} // namespace
} // namespace configtest
