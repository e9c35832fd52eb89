// Content-pack texts and the monster table: the pack's text first, then the bundle's.
#include "engine/assets/TextAsset.h"
#include "game/data/config/ConfigToolExtend.h"
#include "tests/game/data/config/ConfigTestSupport.h"

namespace configtest {
namespace {

using MVRConfigTool::ConfigToolExtend;

// The filed pack texts and the monster rows are static state, so they are reset on both sides of
// each test. Otherwise rows read by one test would answer in the next.
class DlcTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        ConfigToolExtend::Reset();
    }
    void TearDown() override {
        ConfigToolExtend::Reset();
        ConfigTest::TearDown();
    }
    // The asset's own name is fixed; the name a text is filed under is passed to SetDLCdata
    // separately.
    static std::shared_ptr<engine::TextAsset> Text(std::string text) {
        return std::make_shared<engine::TextAsset>("MonsterConfig", std::move(text));
    }
    // The cast is unchecked and fits rows of the monster table alone. A null row becomes -1.
    static int IdOf(const std::shared_ptr<GameFramework::BaseConfig>& row) {
        return row ? static_cast<MVR_Config::MonsterConfig&>(*row).id : -1;
    }
};

// Lookup ignores case because names are lower-cased for filing. The log of SetDLCdata shows the
// lower-cased name, while that of GetDLCdata shows the name as it was asked for.
TEST_F(DlcTest, TextsAreFiledByLowerCasedNameAndALaterOneReplaces) {
    auto first = Text("a"), second = Text("b");
    ConfigToolExtend::SetDLCdata("MonsterConfig", first);
    EXPECT_TRUE(Logged("【DLC】 SetDLCdata monsterconfig"));
    EXPECT_EQ(ConfigToolExtend::GetDLCdata("MONSTERconfig"), first);
    EXPECT_TRUE(Logged("【DLC】 GetDLCdata MONSTERconfig  数据 True"));
    ConfigToolExtend::SetDLCdata("monsterCONFIG", second);
    EXPECT_EQ(ConfigToolExtend::GetDLCdata("monsterconfig"), second);
    ConfigToolExtend::SetDLCdata("monsterconfig", nullptr);  // no text keeps the one filed
    EXPECT_EQ(ConfigToolExtend::GetDLCdata("monsterconfig"), second);
    EXPECT_EQ(ConfigToolExtend::GetDLCdata(""), nullptr);
    EXPECT_EQ(ConfigToolExtend::GetDLCdata("other"), nullptr);
    EXPECT_TRUE(Logged("【DLC】 GetDLCdata other  数据 False"));
}

TEST_F(DlcTest, MonsterRowsComeFromThePackBeforeTheBundle) {
    Boot({{"MonsterConfig", R"([{"id":7}])"}});
    // The words before the bracket do not stop the list from being read. Id 3 occurs twice, which
    // is logged, and the row can still be found.
    ConfigToolExtend::SetDLCdata("MonsterConfig", Text(R"(rows: [{"id":3},{"id":5},{"id":3}])"));
    EXPECT_EQ(IdOf(ConfigToolExtend::GetBaseConfig(5)), 5);
    EXPECT_TRUE(Logged("key3相同 中有相同键(3)"));
    EXPECT_EQ(IdOf(ConfigToolExtend::GetBaseConfig(3)), 3);
    // The pack replaces the bundle's table and is not merged with it, so id 7, present in the
    // bundle alone, is not found.
    EXPECT_EQ(ConfigToolExtend::GetBaseConfig(7), nullptr);
    EXPECT_TRUE(Logged("MonsterConfig 没有配置 怪配置id 7"));
}

// The first lookup reads the table and keeps its rows, so a pack has to be filed before that
// lookup to count.
TEST_F(DlcTest, TheBundleTableServesWithoutAPackAndIsReadOnce) {
    Boot({{"MonsterConfig", R"([{"id":7}])"}});
    EXPECT_EQ(IdOf(ConfigToolExtend::GetBaseConfig(7)), 7);
    ConfigToolExtend::SetDLCdata("MonsterConfig", Text(R"([{"id":8}])"));
    EXPECT_EQ(ConfigToolExtend::GetBaseConfig(8), nullptr);  // the rows already read stay
}

// A read that finds no table is not remembered, so a pack filed afterwards is picked up by the
// next lookup. The log line for a missing table carries no id, unlike the one for a missing row.
TEST_F(DlcTest, NoTableAnywhereGivesNothingAndIsTriedAgain) {
    Boot();
    EXPECT_EQ(ConfigToolExtend::GetBaseConfig(1), nullptr);
    EXPECT_TRUE(Logged("MonsterConfig 没有配置  "));
    ConfigToolExtend::SetDLCdata("monsterconfig", Text(R"([{"id":1}])"));
    EXPECT_EQ(IdOf(ConfigToolExtend::GetBaseConfig(1)), 1);
}

} // namespace
} // namespace configtest
