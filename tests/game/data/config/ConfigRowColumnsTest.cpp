// Each table row of the game says its columns once: a row with every column set fills every
// member, and a malformed one names its row and column.
#include "tests/framework/resources/ConfigColumnsSupport.h"

#include "game/data/config/ABOnlineDefaultConfig.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/MonsterConfig.h"
#include "game/data/config/NewGameConfig.h"

namespace {

using namespace Proj_ylm;

// The values differ from column to column, so two columns bound to each other's members would fail
// here as well as a column left unread.
TEST(ConfigRowColumnsTest, AWeaponRowWithEveryColumnSetFillsEveryMember) {
    const auto rows = GameFramework::ConfigRead::RowsFromText<WeaponConfig>(
        R"([{"id":3,"goodsName":{"key":"weapon_3"},"isTryOut":1,"icon":"w3","mod":"Sword","animator":"Anim/W3",
             "Shield":"g1,g2","attack":"a1,a2","hand":2,"hitEffect":40,"color":5,"wave":"301"}])",
        GameFramework::ConfigTextForm::Array);
    ASSERT_EQ(rows.size(), 1u);
    const WeaponConfig& w = *rows.front();
    EXPECT_EQ(w.id, 3);
    EXPECT_EQ(w.goodsName.key, "weapon_3");
    EXPECT_EQ(w.isTryOut, 1);
    EXPECT_EQ(w.icon, "w3");
    EXPECT_EQ(w.mod, "Sword");
    EXPECT_EQ(w.animator, "Anim/W3");
    EXPECT_EQ(w.Shield, "g1,g2");
    EXPECT_EQ(w.attack, "a1,a2");
    EXPECT_EQ(w.hand, 2);
    EXPECT_EQ(w.hitEffect, 40);
    EXPECT_EQ(w.color, 5);
    EXPECT_EQ(w.wave, "301");
    // Twelve columns match the twelve members checked above. Adding a column to WeaponConfig
    // breaks this count until the row and the checks are extended.
    EXPECT_EQ(configcolumns::Columns<WeaponConfig>().size(), 12u);
}

// An empty fixture that exists so the test below can run once per row type. A new table row is
// covered after its type is added to GameRows.
template <class Row>
class GameRowColumnsTest : public ::testing::Test {};
using GameRows = ::testing::Types<AINameConfig, AudioConfig, BallConfig, EnemyConfig, GameAiConfig, GoodsConfig, GoodsSkinConfig,
                                  LevelConfig, MapConfig, PackConfig, PropConfig, RankAiInfoConfig, RankRewConfig, RewardConfig,
                                  RoleConfig, SettingConfig, SkillConfig, StoreConfig, WeaponConfig, NewGameConfig,
                                  MVR_Config::ABOnlineDefaultConfig, MVR_Config::MonsterConfig>;
TYPED_TEST_SUITE(GameRowColumnsTest, GameRows);

TYPED_TEST(GameRowColumnsTest, EveryColumnOfTheListIsRead) { configcolumns::ExpectEveryColumnRead<TypeParam>(); }

TEST(ConfigRowColumnsTest, AMalformedRowNamesItsRowAndColumn) {
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"a text key that is a number", R"([{"id":1},{"id":2,"goodsName":{"key":5}}])", "第2行字段goodsName.key：expected a string, got number"},
        {"a text where the key record goes", R"([{"id":1,"goodsName":"weapon_1"}])", "第1行字段goodsName：expected an object, got string"},
        {"a fraction for a whole number", R"([{"id":1,"hand":1.5}])", "第1行字段hand：expected an integer, got 1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const auto rows = GameFramework::ConfigRead::RowsFromText<WeaponConfig>(c.text, GameFramework::ConfigTextForm::Array);
            // Reached when the text was read without an error. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "read " << rows.size() << " rows";
        } catch (const GameFramework::ConfigTableError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // A skin price entry with a text in it.
    try {
        // Positions inside a column count from 0, unlike the rows. The text "x" is the second
        // number of the second price, hence sellingPrice[1].datas[1] in row 1.
        GameFramework::ConfigRead::RowsFromText<GoodsSkinConfig>(R"([{"id":1,"sellingPrice":[{"datas":[1,300]},{"datas":[2,"x"]}]}])",
                                                                 GameFramework::ConfigTextForm::Array);
        ADD_FAILURE() << "read the row";
    } catch (const GameFramework::ConfigTableError& e) {
        EXPECT_EQ(std::string(e.what()), "第1行字段sellingPrice[1].datas[1]：expected an integer, got string");
    }
}

} // namespace
