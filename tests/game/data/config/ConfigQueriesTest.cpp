// The configuration queries that draw, combine tables or depend on the platform.
#include "engine/player/Player.h"
#include "framework/data/RandomHelper.h"
#include "tests/game/data/config/ConfigTestSupport.h"

#include <set>

namespace configtest {
namespace {

// Boots the shipped tables before each test and keeps the manager in cfg. A test that calls
// ConfigMgr::Release has to go back through ConfigMgr::I(), because cfg still points at the
// manager that was released.
class ConfigQueryTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // Seeding comes before the boot and the enemy build, so any draw made there repeats from
        // run to run, as do the draws in the test bodies.
        GameFramework::RandomHelper::SetSeed(11);
        cfg = Boot();
        cfg->GererateEnemyConfig();
    }
    ConfigMgr* cfg = nullptr;
};

// For roles, weapons and balls in turn, narrows the unowned rows of tier 2 down to one and then to
// none, and watches what the draw by tier returns.
TEST_F(ConfigQueryTest, QualityDrawsGiveUnownedRowsOfTheTierElseMinusOne) {
    engine::Player player;  // granting a skin reports it through the SDK's hub object
    struct Case {
        const char* name;
        ChangeSkinEnum kind;
        std::function<int(int)> draw;
        std::function<int(int)> tierOf;  ///< tier of a row id
        std::vector<int> ids;
    };
    std::vector<int> roleIds, weaponIds, ballIds;
    for (const auto& [id, row] : cfg->dicRole) roleIds.push_back(id);
    for (const auto& [id, row] : cfg->dicWeapon) weaponIds.push_back(id);
    for (const auto& [id, row] : cfg->dicBall) ballIds.push_back(id);
    // The tier lookups dereference find() unchecked. That holds because the ids passed to them
    // were collected from the same dictionaries just above.
    const Case cases[] = {
        {"role", ChangeSkinEnum::Exterio, [&](int q) { return cfg->GetRandomRoleId(q); }, [&](int id) { return cfg->dicRole.find(id)->second->roleColor; }, roleIds},
        {"weapon", ChangeSkinEnum::Arms, [&](int q) { return cfg->GetRandomWeapon(q); }, [&](int id) { return cfg->dicWeapon.find(id)->second->color; }, weaponIds},
        {"ball", ChangeSkinEnum::BallEffects, [&](int q) { return cfg->GetRandomBall(q); }, [&](int id) { return cfg->dicBall.find(id)->second->killColor; }, ballIds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> tier2;
        for (int id : c.ids)
            if (c.tierOf(id) == 2) tier2.push_back(id);
        // With an empty list tier2[0] would not exist, and with a single row nothing would be
        // granted first, so the draw could not show that it passes over owned rows.
        ASSERT_GE(tier2.size(), 2u);
        // Owning all but one leaves that one; owning every one leaves none.
        for (std::size_t i = 1; i < tier2.size(); ++i) ChangeSkinCtr::I()->AddItem(c.kind, tier2[i]);
        // Ten draws, because one draw could hit the unowned row by luck even if owned rows were
        // still in the pool.
        for (int n = 0; n < 10; ++n) EXPECT_EQ(c.draw(2), tier2[0]);
        ChangeSkinCtr::I()->AddItem(c.kind, tier2[0]);
        EXPECT_EQ(c.draw(2), -1);
        // No row of tier 9 was granted here, so -1 is also the answer when a tier has nothing to
        // offer from the start.
        EXPECT_EQ(c.draw(9), -1);
    }
}

// Collects 300 draws in sets, which drop repeats, and compares the sets with the tables. The fixed
// seed keeps the outcome the same on each run.
TEST_F(ConfigQueryTest, DrawsCoverTheirRange) {
    std::set<int> roles, balls, maps, names;
    for (int i = 0; i < 300; ++i) {
        roles.insert(cfg->GetRandomRoleId());
        balls.insert(cfg->GetRandomBallId());
        maps.insert(cfg->GetRandomMapCfg()->id);
        ASSERT_TRUE(cfg->GetRandomEnemycfg());
    }
    EXPECT_EQ(roles.size(), cfg->dicRole.size());
    // Balls are checked by their lowest and highest id, 1 and the row count, so a gap between the
    // two would not show here. Roles are compared by count and maps by their exact ids.
    EXPECT_EQ(*balls.begin(), 1);
    EXPECT_EQ(*balls.rbegin(), static_cast<int>(cfg->dicBall.size()));
    EXPECT_EQ(maps, (std::set<int>{1, 2}));
}

// Runs the group draw with an online list and with an empty one. "4,5" must give 4 or 5, while the
// empty list opens the whole table, groups 1 to 37.
TEST_F(ConfigQueryTest, AIGroupChoiceTakesTheOnlineListElseTheTable) {
    struct Case {
        const char* name;
        std::string list;
        std::set<int> allowed;
        const char* logged;
    };
    std::set<int> all;
    for (int i = 1; i <= 37; ++i) all.insert(i);
    for (const Case& c : {Case{"online", "4,5", {4, 5}, "在线 AI组id为"}, Case{"empty", "", all, "本地 AI组id为"}}) {
        SCOPED_TRACE(c.name);
        // A fresh manager for each case, so nothing it derived from the previous list carries
        // over. The list is written straight into the online parameters after Initialize and
        // before the first draw.
        ConfigMgr::Release();
        ConfigMgr::I()->Initialize();
        OnlineDataConfig::I()->onlineAIGroup = c.list;
        lines.clear();
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(c.allowed.count(ConfigMgr::I()->GetRandomGameAIid()));
        EXPECT_TRUE(Logged(c.logged));
        // The complaint about a bad parameter is expected for the empty list and must be absent
        // for "4,5". Clearing the lines before the draws is what makes the absence meaningful.
        EXPECT_EQ(Logged("AI组现在参数有误!!!"), c.list.empty());
    }
}

// Enemy i of a line-up must carry offset i of the group's param list, so order and repeats both
// count. Group 37 lists 2,3,3,3,3,4,4,4,5 and therefore yields nine enemies, four of them with
// offset 3.
TEST_F(ConfigQueryTest, TheLineUpFollowsTheGroupsAiOffsets) {
    for (int group : {1, 14, 21, 37}) {
        const auto lineup = cfg->GetAllPlayEnemyConfig(group);
        const auto& offsets = cfg->GetGameAiConfigById(group)->param;
        // Equal sizes are asserted first because the loop indexes lineup by positions of offsets.
        ASSERT_EQ(lineup.size(), offsets.size()) << group;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            ASSERT_TRUE(lineup[i]) << group;
            EXPECT_EQ(lineup[i]->aiOffset, offsets[i]);
        }
    }
    EXPECT_FALSE(cfg->GetRandomEnemycfgByAIOffset(42));
    EXPECT_TRUE(Logged("没有42品质的AI"));
    // The calls without a group pick one at random, so the test asks just for a non-empty result.
    EXPECT_FALSE(cfg->GetRandomAIOffset().empty());
    EXPECT_FALSE(cfg->GetAllPlayEnemyConfig().empty());
}

// Levels count from 1 and level 0 answers like level 1: Sprint gives skill 3 for levels 0 and 1
// and skill 1003 for level 2. An unknown type such as Teleport gives a null row, written as 0 in
// the cases.
TEST_F(ConfigQueryTest, SkillLevelsIndexTheirTypesList) {
    struct Case {
        const char* type;
        int lv;
        int expected;  ///< skill id; 0 for none
    };
    for (const Case& c : {Case{"Sprint", 0, 3}, Case{"Sprint", 1, 3}, Case{"Sprint", 2, 1003}, Case{"Ghost", 1, 6}, Case{"Teleport", 1, 0}}) {
        auto row = cfg->GetSkillConfig(c.type, c.lv);
        EXPECT_EQ(row ? row->skillId : 0, c.expected) << c.type << " " << c.lv;
    }
    EXPECT_EQ(cfg->GetSkillCount(), 6);
    EXPECT_EQ(cfg->GetSkillConfigAll02().find("Sprint")->second.size(), 2u);
}

// A price entry is a list whose first number is the kind, 0 for videos, and whose second is the
// amount. In [1,300] then [0,2] the gold entry is passed over and the answer is 2; [0] has no
// amount and counts as 0.
TEST_F(ConfigQueryTest, VideoPricesReadTheFirstVideoEntry) {
    struct Case {
        const char* name;
        std::string prices;
        int expected;
    };
    const Case cases[] = {
        {"gold only", R"([{"datas":[1,300]}])", 0},
        {"one video", R"([{"datas":[0,1]}])", 1},
        {"gold then videos", R"([{"datas":[1,300]},{"datas":[0,2]}])", 2},
        {"video without amount", R"([{"datas":[0]}])", 0},
    };
    for (const Case& c : cases) {
        // Both singletons go, since the online parameters are resolved once and would otherwise
        // keep the previous case's price table.
        ConfigMgr::Release();
        OnlineDataConfig::Release();
        device.remote["ylm_pfsd"] = R"({"Datas":[{"id":1,"skinType":1,"skinID":7,"sellingPrice":)" + c.prices + "}]}";
        ConfigMgr::I()->Initialize();
        EXPECT_EQ(ConfigMgr::I()->GetRoleItemNeedLookVideoCount(7), c.expected) << c.name;
    }
    // The last table holds skin 7 under kind 1 alone, so asking for it as a ball finds no row,
    // logs the miss and returns 0.
    EXPECT_EQ(ConfigMgr::I()->GetBallItemNeedLookVideoCount(7), 0);
    EXPECT_TRUE(Logged("GoodsSkinConfig配置表没有对应皮肤界面配置表ID7"));
}

// Skin ids repeat across kinds, so the getters must not mix them: in the default price table skin
// 1 appears under kinds 1, 2 and 4.
TEST_F(ConfigQueryTest, ShippedSkinPricesAnswerPerKind) {
    EXPECT_EQ(cfg->GetRoleItemNeedLookVideoCount(3), 1);
    EXPECT_EQ(cfg->GetRoleItemNeedLookVideoCount(7), 0);
    EXPECT_EQ(cfg->GetWeaponItemNeedLookVideoCount(16), 1);
    EXPECT_EQ(cfg->GetSkillItemNeedLookVideoCount(1002), 1);
    EXPECT_EQ(cfg->GetBallItemNeedLookVideoCount(4), 1);
}

TEST_F(ConfigQueryTest, ProductKeysFollowThePlatform) {
    struct Case {
        engine::RuntimePlatform platform;
        bool apple;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::Android, false}, Case{engine::RuntimePlatform::IPhonePlayer, true},
                          Case{engine::RuntimePlatform::OSXEditor, true}, Case{engine::RuntimePlatform::WindowsEditor, false}}) {
        // The player carries the platform for one pass of the loop and is destroyed at its end,
        // before the next one is built. The macOS editor counts as Apple, the Windows editor does
        // not.
        engine::Player player(engine::PlayerSettings{.platform = c.platform});
        EXPECT_EQ(ConfigMgr::IsIOSplatform(), c.apple);
        auto store = cfg->dicStore.find(1)->second;
        const std::string key = ConfigMgr::GetStoreGameKey(store);
        EXPECT_EQ(key, c.apple ? store->IOSGameKey : store->GPGameKey);
        // Round trip: the key chosen for the platform must lead back to the same store row.
        EXPECT_EQ(cfg->GetStoreConfig(key), store);
        // The pack's buy key is Google's on every platform; a pack is found by either key.
        EXPECT_EQ(cfg->GetPackBuyKey(6), cfg->dicPack.find(6)->second->GPGameKey);
        EXPECT_EQ(cfg->GetPackConfig(cfg->dicPack.find(7)->second->IOSGameKey)->id, 7);
        EXPECT_EQ(cfg->GetPackConfig(cfg->dicPack.find(7)->second->GPGameKey)->id, 7);
    }
    EXPECT_FALSE(cfg->GetPackBuyKey(99));
    EXPECT_FALSE(cfg->GetPackConfig(std::string("no.such.key")));
    EXPECT_FALSE(cfg->GetStoreConfig("no.such.key"));
    EXPECT_TRUE(Logged("no.such.key的商店表的奖励Item数据找不到！"));
    EXPECT_EQ(ConfigMgr::GetStoreGameKey(nullptr), "");
    EXPECT_TRUE(Logged("传入的商店配置信息为空！"));
}

// One row can answer to several country codes: CN and TW both lead to row 1. A code without a row,
// ZZ, gives null and a log line.
TEST_F(ConfigQueryTest, RivalsAreFoundByCountryCode) {
    struct Case {
        const char* code;
        int expected;  ///< 0 for none
    };
    for (const Case& c : {Case{"CN", 1}, Case{"TW", 1}, Case{"CA", 2}, Case{"VN", 12}, Case{"ZZ", 0}}) {
        auto row = cfg->GetRankAiInfoConfig(std::string(c.code));
        EXPECT_EQ(row ? row->ID : 0, c.expected) << c.code;
    }
    EXPECT_TRUE(Logged("RankAiInfoConfig配置表没有对应ZZ"));
}

TEST_F(ConfigQueryTest, GoodsLookupsAnswerTheirColumns) {
    EXPECT_EQ(cfg->GetGoodsConfigIconName(1001), "common_icon_coin");
    EXPECT_EQ(cfg->GetGoodsConfigPrefabPath(1002), "Goods/Diamond");
    // A missing goods row gives no value at all, which a caller can tell apart from an empty text.
    EXPECT_FALSE(cfg->GetGoodsConfigIconName(5));
    EXPECT_TRUE(Logged("采集物表没有对应id5"));
}

} // namespace
} // namespace configtest
