// The online parameters: every key with its default, the order remote value, A/B row, default,
// the conversions and their log lines, and the tables that arrive as parameters.
#include "tests/game/data/config/ConfigTestSupport.h"

#include <cmath>

namespace configtest {
namespace {

/// The value of a marked field as text, in the form its default is written.
std::string ValueText(OnlineDataConfig& config, const OnlineDataConfig::OnlineField& field) {
    // The target is a variant of pointers to members, and the visitor prints what the pointer
    // refers to. A whole float is printed without decimals, so 6.0 gives "6" and matches the
    // written default, while 0.1 gives "0.100000". The cast needs a finite value that fits a long
    // long.
    return std::visit(
        [](auto* place) -> std::string {
            using T = std::remove_pointer_t<decltype(place)>;
            if constexpr (std::is_same_v<T, std::string>) return *place;
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                const double v = *place;
                return std::floor(v) == v ? std::to_string(static_cast<long long>(v)) : std::to_string(v);
            } else return std::to_string(*place);
        },
        field.target(config));
}

// One expected entry of OnlineDataConfig::Fields(). Parameters that share a key differ in index,
// the position of their part in the remote text.
struct Parameter {
    const char* key;
    int index;
    const char* field;
    const char* value;  ///< the default; empty for the three tables
};

// The order must be that of OnlineDataConfig::Fields(), because the tests pair the two lists by
// position. A parameter added to the class needs its entry at the same place here.
const Parameter kParameters[] = {
    {"ylm_insert_control", 0, "insertOpen", "1"},     {"ylm_insert_control", 1, "showEval", "1"},
    {"ylm_insert_control", 2, "showInsert", "2"},     {"ylm_insert_control", 3, "showBanner", "99999"},
    {"ylm_scrimmage", 0, "aiAtkCoefficient", "100"},  {"ylm_ballSpeedAcc", 0, "ballSpeedAcc", "6"},
    {"ylm_aiInvincible", 0, "aiInvincible", "10"},    {"ylm_ballKillCD", 0, "ballKillCD", "3"},
    {"ylm_ballMaxSpeed", 0, "ballMaxSpeed", "80"},    {"ylm_ballSpeed", 0, "ballSpeed", "7"},
    {"ylm_OnlineLevelreward", 0, "onLineRewardTable", ""}, {"ylm_removead", 0, "onLineADS", "1"},
    {"ylm_Levelreward", 0, "onLineLevelReward", "1"}, {"ylm_Killreward", 0, "onLineKillReward", "1"},
    {"ylm_AI", 0, "onlineAIGroup", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"},
    {"ylm_delAd", 0, "onlineDelAdOpenLv", "4"},       {"ylm_delAd", 1, "onlineDelAdTime", "360"},
    {"ylm_delAd", 2, "onlineDelAdNumber", "2"},       {"ylm_revive", 0, "onlineRevive", "2"},
    {"ylm_killBuff", 0, "onlineOpenKillBuff", "2"},   {"ylm_invincible", 0, "onlineInvincibleOpen", "3"},
    {"ylm_invincible", 1, "onlineInvincibleTime", "30"}, {"ylm_invincible", 2, "onlineInvincibleCD", "20"},
    {"ylm_goldPickup", 0, "onlinePickUpGold", "3"},   {"ylm_skinAd", 0, "onlineSkinUIVideoShow", "1"},
    {"ylm_defenseShine", 0, "onlineDefenseBtnGlow", "3"}, {"ylm_killCompetition", 0, "killRankOpen", "5"},
    {"ylm_killCompetition", 1, "killRankOpenLvCD", "8"}, {"ylm_killCompetition", 2, "killRankKillMax", "10"},
    {"ylm_cpsm", 0, "onlineInsertDesOpen", "0"},      {"ylm_xslb", 0, "onlineLimitedOpen", "2"},
    {"ylm_xslb", 1, "onlineLimitedNum", "10"},        {"ylm_pfsd", 0, "onlineSkinShopConfig", ""},
    {"ylm_gameAiConfig", 0, "onlineGameAiConfig", ""}, {"ylm_winGift", 0, "onlineWinPackFirstOpen", "4"},
    {"ylm_winGift", 1, "onlineWinPackLastOpen", "6"}, {"ylm_winGift", 2, "onlineWinPackDuration", "360"},
    {"ylm_angleGift", 0, "onlineAngleGiftFirstOpen", "5"}, {"ylm_angleGift", 1, "onlineAngleGiftLastOpen", "8"},
    {"ylm_angleGift", 2, "onlineAngleGiftGetType", "0"}, {"ylm_angleGift", 3, "onlineAngleGiftValue", "0"},
};

// The A/B table is taken out so that the written defaults show. With it, ylm_delAd would start
// with the 5 of its row and not with the default 4.
TEST_F(ConfigTest, EveryParameterHasItsKeyPositionAndDefault) {
    Boot({{"ABOnlineDefaultConfig", std::nullopt}});
    OnlineDataConfig* online = OnlineDataConfig::I();
    const auto& fields = OnlineDataConfig::Fields();
    // The equal count is asserted first, since the loop uses one index for both lists.
    ASSERT_EQ(fields.size(), std::size(kParameters));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Parameter& p = kParameters[i];
        SCOPED_TRACE(p.field);
        EXPECT_EQ(fields[i].name, p.field);
        EXPECT_EQ(fields[i].attribute.Key, p.key);
        EXPECT_EQ(fields[i].attribute.Index, p.index);
        EXPECT_EQ(fields[i].attribute.Split, "_");
        ASSERT_TRUE(fields[i].attribute.DefaultValue);
        // The three tables have an empty text here and are skipped; their contents are checked
        // through the row counts below.
        if (*p.value) {
            EXPECT_EQ(*fields[i].attribute.DefaultValue, p.value);
            EXPECT_EQ(ValueText(*online, fields[i]), p.value);
        }
    }
    EXPECT_TRUE(Logged("ABOnlineDefaultConfig 配置表ABOnlineDefaultConfig 不存在"));
    // The three tables by default: 20 rewards, 68 skin prices, 37 AI groups.
    ConfigMgr* cfg = ConfigMgr::I();
    EXPECT_EQ(cfg->dicReward().size(), 20u);
    EXPECT_EQ(cfg->dicGoodsSkin().size(), 68u);
    EXPECT_EQ(cfg->dicGameAi().size(), 37u);
    // The default tables are wrapped in quotes and hold no underscore, because values are split at
    // underscores and a table would be cut off at the first one.
    for (const std::string& text : {online->onLineRewardTable, online->onlineSkinShopConfig, online->onlineGameAiConfig}) {
        EXPECT_EQ(text.front(), '"');
        EXPECT_EQ(text.back(), '"');
        EXPECT_EQ(text.find(' '), std::string::npos);
        EXPECT_EQ(text.find('_'), std::string::npos);
    }
}

// Spot checks on rows of the built-in tables, read through the manager so that parsing is covered
// too.
TEST_F(ConfigTest, TheDefaultTablesHoldTheirRows) {
    ConfigMgr* cfg = Boot();
    auto& rewards = cfg->dicReward();
    EXPECT_EQ(rewards.find(6)->second->rewardType, 3);
    EXPECT_EQ(rewards.find(6)->second->skin, 23);
    EXPECT_EQ(rewards.find(20)->second->way, std::vector<int>{2});
    EXPECT_EQ(rewards.find(20)->second->Params, 48);
    struct Price {
        int id, kind, skin;
        std::vector<int> price;
    };
    // The columns are row id, kind, skin id and the single price entry. Row 34 is kind 3, skin
    // 1001 with the price {0}, an entry that has a kind but no amount.
    for (const Price& p : {Price{1, 1, 1, {0, 1}}, Price{12, 1, 12, {2, 80}}, Price{18, 2, 1, {0, 1}}, Price{34, 3, 1001, {0}},
                           Price{39, 4, 1, {0}}, Price{62, 4, 24, {1, 600}}, Price{63, 1, 18, {3, 6}}, Price{68, 4, 26, {3, 7}}}) {
        auto row = cfg->dicGoodsSkin().find(p.id)->second;
        EXPECT_EQ(row->skinType, p.kind) << p.id;
        EXPECT_EQ(row->skinID, p.skin) << p.id;
        ASSERT_EQ(row->sellingPrice.size(), 1u);
        EXPECT_EQ(row->sellingPrice[0].datas, p.price) << p.id;
    }
    auto& groups = cfg->dicGameAi();
    EXPECT_EQ(groups.find(13)->second->param, (std::vector<int>{100233, 100234, 100235, 100236, 100237, 100238, 100239}));
    EXPECT_EQ(groups.find(20)->second->param.back(), 100369);
    // Repeats in a group are kept: group 37 holds nine numbers, and 3 occurs four times.
    EXPECT_EQ(groups.find(37)->second->param, (std::vector<int>{2, 3, 3, 3, 3, 4, 4, 4, 5}));
    EXPECT_EQ(groups.find(8)->second->ballAtt, (std::vector<float>{5, 6, 20}));
    EXPECT_EQ(groups.find(9)->second->aiToPlayer, (std::vector<float>{30, 10, 1, 10}));
}

/// One resolution: the device's remote values, and what the parameters then hold.
struct Resolution {
    const char* name;
    std::map<std::string, std::string> remote;
    // False removes the A/B table, so a key without a remote value drops through to its written
    // default.
    bool withABTable;
    std::function<void(OnlineDataConfig&, ConfigMgr&)> check;
    // Fragments that must appear in the log; an empty list checks nothing about it.
    std::vector<std::string> logged;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct, so it has to stay in the struct's namespace.
void PrintTo(const Resolution& r, std::ostream* os) { *os << r.name; }

class OnlineResolutionTest : public ConfigTest, public ::testing::WithParamInterface<Resolution> {};

// The remote values are put in place before Boot, which resolves the parameters; set later they
// would be ignored. The check then looks at the resolved fields and at the tables built from them.
TEST_P(OnlineResolutionTest, FollowsRemoteThenABRowThenDefault) {
    const Resolution& r = GetParam();
    device.remote = r.remote;
    std::map<std::string, std::optional<std::string>> changes;
    if (!r.withABTable) changes["ABOnlineDefaultConfig"] = std::nullopt;
    ConfigMgr* cfg = Boot(changes);
    OnlineDataConfig* online = OnlineDataConfig::I();
    r.check(*online, *cfg);
    for (const std::string& fragment : r.logged) EXPECT_TRUE(Logged(fragment)) << fragment;
}

// Two rows with the same id 1 but different skins, for the duplicate-key case. It must stay above
// kResolutions, which joins it into its own texts: globals of one source file are initialized in
// the order they are written.
const std::string kTwoSkins = R"({"Datas":[{"id":1,"skinType":1,"skinID":5,"sellingPrice":[{"datas":[0,3]}]},)"
                              R"({"id":1,"skinType":1,"skinID":6,"sellingPrice":[{"datas":[0,4]}]}]})";

// The cases cover splitting, fallback, conversion and table parsing. A text that is no integer
// does not bring the default back: "two" for ylm_revive leaves 0, although the default is 2.
const Resolution kResolutions[] = {
    {"SharedKeyTakesSuccessivePositions", {{"ylm_insert_control", "1_0_2_500"}}, true,
     [](OnlineDataConfig& o, ConfigMgr&) {
         // "1_0_2_500" is split at the underscores, and its parts go to the fields at positions 0
         // to 3 of the shared key.
         EXPECT_EQ(o.insertOpen, 1);
         EXPECT_EQ(o.showEval, 0);
         EXPECT_EQ(o.showInsert, 2);
         EXPECT_EQ(o.showBanner, 500);
     },
     {}},
    {"ShortRemoteValueFallsBackAtTheMissingPosition", {{"ylm_delAd", "5_100"}}, true,
     [](OnlineDataConfig& o, ConfigMgr&) {
         // "5_100" fills positions 0 and 1. Position 2 is out of bounds and falls back to 2, a
         // value that the A/B row 5_360_2 and the written default have in common.
         EXPECT_EQ(o.onlineDelAdOpenLv, 5);
         EXPECT_EQ(o.onlineDelAdTime, 100);
         EXPECT_EQ(o.onlineDelAdNumber, 2);
     },
     {"在线参数获取错误,越界"}},
    {"SpacesAroundAFloatAreDropped", {{"ylm_ballSpeed", "  8.5  "}}, true,
     [](OnlineDataConfig& o, ConfigMgr&) { EXPECT_FLOAT_EQ(o.ballSpeed, 8.5f); }, {}},
    {"NoRemoteNoABRowTakesTheWrittenDefault", {}, false, [](OnlineDataConfig& o, ConfigMgr&) { EXPECT_EQ(o.onlineRevive, 2); },
     {"【GameOnlineTool】参数ylm_revive ==没有默认值????", "【GameOnlineTool】参数ylm_revive/拉取值 /默认值 "}},
    {"NoRemoteTakesTheABRow", {}, true, [](OnlineDataConfig& o, ConfigMgr&) { EXPECT_EQ(o.onlineDelAdOpenLv, 5); },
     {"【GameOnlineTool】参数ylm_delAd/拉取值 /默认值 5_360_2"}},
    {"AValueThatIsNoIntegerKeepsTheFieldsZero", {{"ylm_revive", "two"}}, true,
     [](OnlineDataConfig& o, ConfigMgr&) { EXPECT_EQ(o.onlineRevive, 0); }, {"onlineRevive,Value:two,无法转为int类型"}},
    {"QuoteWrappedTableParses", {{"ylm_pfsd", "\"" + kTwoSkins + "\""}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) {
         ASSERT_EQ(c.dicGoodsSkin().size(), 1u);
         // The later row of a key replaces the earlier one.
         EXPECT_EQ(c.GetGoodsSkinConfig(1, 6)->id, 1);
         // Skin 6 comes from the second row and costs 4 videos, so this also shows that the lookup
         // by skin sees the row that stayed.
         EXPECT_EQ(c.GetRoleItemNeedLookVideoCount(6), 4);
     },
     {"key1相同 中有相同键(1)"}},
    {"UnwrappedTableParses", {{"ylm_pfsd", kTwoSkins}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGoodsSkin().size(), 1u); }, {}},
    {"AnUnderscoreCutsARemoteTable", {{"ylm_gameAiConfig", R"({"Datas":[{"id":1,"param":[1],"note":"a_b"}]})"}}, true,
     [](OnlineDataConfig& o, ConfigMgr& c) {
         // The split at the underscore in "a_b" leaves position 0 ending in the middle of a
         // string. That is no valid JSON, so the manager logs it and uses its 37 default groups.
         EXPECT_EQ(o.onlineGameAiConfig, R"({"Datas":[{"id":1,"param":[1],"note":"a)");
         EXPECT_EQ(c.dicGameAi().size(), 37u);
     },
     {"GameAiConfig解析失败", "使用默认表"}},
    {"MalformedRemoteTableLeavesTheDefaultTable", {{"ylm_OnlineLevelreward", R"({"Datas":[{"id":1,)"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicReward().size(), 20u); },
     {"RewardConfig解析失败", "RewardConfig（在线参数ylm_OnlineLevelreward）无法解析，使用默认表"}},
    {"WrongColumnTypeInARemoteTableLeavesTheDefaultTable", {{"ylm_OnlineLevelreward", R"({"Datas":[{"id":1,"way":"all"}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicReward().size(), 20u); }, {"第1行字段way"}},
    {"AIGroupIgnoresSpacesAndCountsNonNumbersAsZero", {{"ylm_AI", "4, 5,x"}}, true,
     [](OnlineDataConfig& o, ConfigMgr& c) {
         EXPECT_EQ(o.onlineAIGroup, "4,5,x");
         ASSERT_TRUE(c.AIGroup());
         // Spaces are dropped before the split, and a part that is no number becomes 0 but keeps
         // its place in the list.
         EXPECT_EQ(*c.AIGroup(), (std::vector<int>{4, 5, 0}));
     },
     {}},
};

// Online tables of a shape no match can use: the row and column are named, the default holds.
const std::string kAi = R"({"Datas":[{"id":1,"param":[100001],"ballAtt":[5,6,20],"aiToPlayer":[1,100,1,10]},)";
// kAi opens a table with one valid row and leaves the list unclosed, so each AI case appends its
// own row 2 and the closing brackets. One bad row rejects the whole table: the valid row 1 is not
// kept and the count is 37, not 1. The case with two valid rows shows that a good table still gets
// through.
const Resolution kHostileTables[] = {
    {"SkinTableNotAList", {{"ylm_pfsd", R"({"Datas":5})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGoodsSkin().size(), 68u); }, {"ylm_pfsd", "使用默认表"}},
    {"SkinTableWithoutRows", {{"ylm_pfsd", R"({"other":[]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGoodsSkin().size(), 68u); }, {"GoodsSkinConfig（在线参数ylm_pfsd）表中没有行"}},
    {"SkinRowWithoutKind", {{"ylm_pfsd", R"({"Datas":[{"id":1,"skinID":5,"sellingPrice":[{"datas":[1,300]}]}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGoodsSkin().size(), 68u); }, {"id=1 列skinType"}},
    {"SkinRowWithoutPrice", {{"ylm_pfsd", R"({"Datas":[{"id":1,"skinType":1,"skinID":5}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGoodsSkin().size(), 68u); }, {"id=1 列sellingPrice：没有价格"}},
    {"SkinRowForNothing", {{"ylm_pfsd", R"({"Datas":[{"id":1,"skinType":1,"skinID":5,"sellingPrice":[{"datas":[1,-300]}]}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGoodsSkin().size(), 68u); }, {"id=1 列sellingPrice：价格必须为正"}},
    {"SkinRowOfAWrongType", {{"ylm_pfsd", R"({"Datas":[{"id":1,"skinType":"role"}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGoodsSkin().size(), 68u); }, {"skinType"}},
    {"AiBallThatNeverMoves", {{"ylm_gameAiConfig", kAi + R"({"id":2,"param":[100001],"ballAtt":[0,6,20],"aiToPlayer":[1,1,1,1]}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGameAi().size(), 37u); }, {"id=2 列ballAtt：第1个数0 不在范围[1,100]内"}},
    {"AiBallBeyondAnySpeed", {{"ylm_gameAiConfig", kAi + R"({"id":2,"param":[100001],"ballAtt":[5,6,1e30],"aiToPlayer":[1,1,1,1]}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGameAi().size(), 37u); }, {"id=2 列ballAtt：第3个数"}},
    {"AiGroupWithoutOpponents", {{"ylm_gameAiConfig", kAi + R"({"id":2,"param":[],"ballAtt":[5,6,20],"aiToPlayer":[1,1,1,1]}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGameAi().size(), 37u); }, {"id=2 列param"}},
    {"SoundAiTableIsTaken", {{"ylm_gameAiConfig", kAi + R"({"id":2,"param":[100004],"ballAtt":[7,6,40],"aiToPlayer":[1,1,1,1]}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicGameAi().size(), 2u); }, {}},
    {"RewardAfterNoStep", {{"ylm_OnlineLevelreward", R"({"Datas":[{"id":1,"jindu":1,"type":1,"way":[1],"rewardType":2,"skin":2,"Params":0}]})"}}, true,
     [](OnlineDataConfig&, ConfigMgr& c) { EXPECT_EQ(c.dicReward().size(), 20u); }, {"id=1 列Params"}},
};

// Runs the same parameterized test over the second list. The case name becomes part of the test
// name, so it must be unique within its list and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(HostileTables, OnlineResolutionTest, ::testing::ValuesIn(kHostileTables),
                         [](const ::testing::TestParamInfo<Resolution>& info) { return std::string(info.param.name); });

// Numbers from the phone that no match can be played with: the default holds, and the log
// names the parameter, the value and the range.
struct Hostile {
    // One bad value for one field. For a shared key the remote text fills the other positions with
    // usable numbers, so the named field is the one at fault.
    const char* key;
    const char* remote;
    // Must match a field name in kParameters, since the default is looked up by it.
    const char* field;
    // Written as the log prints it, because it is compared as text.
    const char* range;
};

// In "5_8_7_0" the third part, 7, is outside [0,2] for onlineAngleGiftGetType. 1e30 fits a float
// and 1e39 does not, so both are tried. A value without a number, such as "fast" or the empty
// parts of "_", is reported as outside the range as well.
const Hostile kHostileNumbers[] = {
    {"ylm_ballSpeed", "nan", "ballSpeed", "[1,100]"},          {"ylm_ballSpeed", "inf", "ballSpeed", "[1,100]"},
    {"ylm_ballSpeed", "0", "ballSpeed", "[1,100]"},            {"ylm_ballSpeed", "-7", "ballSpeed", "[1,100]"},
    {"ylm_ballSpeed", "fast", "ballSpeed", "[1,100]"},         {"ylm_ballSpeedAcc", "nan", "ballSpeedAcc", "[0.1,100]"},
    {"ylm_ballSpeedAcc", "-inf", "ballSpeedAcc", "[0.1,100]"}, {"ylm_ballSpeedAcc", "0", "ballSpeedAcc", "[0.1,100]"},
    {"ylm_ballKillCD", "-5", "ballKillCD", "[0.1,30]"},        {"ylm_ballKillCD", "nan", "ballKillCD", "[0.1,30]"},
    {"ylm_ballKillCD", "inf", "ballKillCD", "[0.1,30]"},       {"ylm_ballKillCD", "1e30", "ballKillCD", "[0.1,30]"},
    {"ylm_ballKillCD", "1e39", "ballKillCD", "[0.1,30]"},      {"ylm_ballMaxSpeed", "1e30", "ballMaxSpeed", "[1,500]"},
    {"ylm_aiInvincible", "1e30", "aiInvincible", "[0,60]"},    {"ylm_killCompetition", "5_8_-1", "killRankKillMax", "[1,1000]"},
    {"ylm_invincible", "3_2000000000_20", "onlineInvincibleTime", "[1,120]"},
    {"ylm_angleGift", "5_8_7_0", "onlineAngleGiftGetType", "[0,2]"},
    {"ylm_winGift", "4_6_-360", "onlineWinPackDuration", "[1,604800]"},
    {"ylm_ballKillCD", "_", "ballKillCD", "[0.1,30]"},
};

TEST_F(ConfigTest, ANumberOutsideItsRangeLeavesTheDefault) {
    for (const Hostile& h : kHostileNumbers) {
        // Assigning a whole map drops the key of the previous case, so one bad value is in play at
        // a time.
        device.remote = {{h.key, h.remote}};
        lines.clear();
        Boot();
        OnlineDataConfig* online = OnlineDataConfig::I();
        for (std::size_t i = 0; i < std::size(kParameters); ++i) {
            if (std::string(kParameters[i].field) == h.field) {
                // The index found in kParameters is used in Fields() too, which relies on the two
                // lists having the same order. The expected text is the written default.
                EXPECT_EQ(ValueText(*online, OnlineDataConfig::Fields()[i]), kParameters[i].value) << h.key << " " << h.remote;
            }
        }
        const std::string line = std::string("参数") + h.key + " 字段" + h.field + " 的值";
        EXPECT_TRUE(Logged(line)) << line;
        EXPECT_TRUE(Logged(std::string("不在范围") + h.range + "内，使用默认值")) << h.key << " " << h.remote;
    }
}

// Keeps the ranges and the defaults consistent: a default outside its own range could not serve as
// a fallback. The A/B table is removed so that the values read are the written defaults.
TEST_F(ConfigTest, EveryNumberHasARangeHoldingItsDefault) {
    Boot({{"ABOnlineDefaultConfig", std::nullopt}});
    OnlineDataConfig* online = OnlineDataConfig::I();
    for (const auto& field : OnlineDataConfig::Fields()) {
        // The text fields are told apart by the pointer type of their target. They must have no
        // range, and a field of another type must have one.
        const bool number = !std::holds_alternative<std::string*>(field.target(*online));
        EXPECT_EQ(field.range.has_value(), number) << field.name;
        if (!field.range) continue;
        const double v = std::stod(ValueText(*online, field));
        EXPECT_GE(v, field.range->min) << field.name;
        EXPECT_LE(v, field.range->max) << field.name;
    }
    // The ends of a range are values a match can use.
    device.remote = {{"ylm_ballSpeed", "100"}, {"ylm_ballKillCD", "0.1"}};
    // A second Boot resolves the new remote values. It releases the earlier instance, so the
    // checks below call OnlineDataConfig::I() again and do not use the pointer taken above.
    Boot();
    // Both ends belong to the range: 100 is the upper end for ballSpeed and 0.1 the lower end for
    // ballKillCD.
    EXPECT_FLOAT_EQ(OnlineDataConfig::I()->ballSpeed, 100.0f);
    EXPECT_FLOAT_EQ(OnlineDataConfig::I()->ballKillCD, 0.1f);
}

// Sends an escape sequence followed by 1,048,576 nines. The log line has to stay under 400
// characters and show the escape byte as the visible text \x1b, so that a remote value can neither
// flood the log nor control a terminal.
TEST_F(ConfigTest, AHostileValueIsQuotedShortAndEscaped) {
    device.remote = {{"ylm_ballSpeed", "\x1b[31m" + std::string(1 << 20, '9')}};
    Boot();
    EXPECT_FLOAT_EQ(OnlineDataConfig::I()->ballSpeed, 7.0f);
    bool found = false;
    // Walks the lines directly because the checks concern the line itself, where Logged would say
    // no more than whether a fragment occurs.
    for (const std::string& l : lines)
        if (l.find("字段ballSpeed 的值") != std::string::npos) {
            found = true;
            EXPECT_LT(l.size(), 400u);
            EXPECT_EQ(l.find('\x1b'), std::string::npos);
            EXPECT_NE(l.find("\\x1b[31m999"), std::string::npos) << l;
        }
    // Without this the test would pass when no such line was written, as the checks inside the
    // loop would not have run.
    EXPECT_TRUE(found);
}

// The second prefix keeps these runs apart from those of HostileTables, which use the same test
// body.
INSTANTIATE_TEST_SUITE_P(Online, OnlineResolutionTest, ::testing::ValuesIn(kResolutions),
                         [](const ::testing::TestParamInfo<Resolution>& info) { return std::string(info.param.name); });

// Calls SetValue directly with a handmade field whose target is the local flag, so the conversion
// to bool is tested without a bool parameter in the class.
TEST_F(ConfigTest, BoolValuesConvertAsTheirTextOrAsZeroAndOne) {
    Boot();
    OnlineDataConfig* online = OnlineDataConfig::I();
    bool flag = false;
    const OnlineDataConfig::OnlineField field{"flag", {"key", "0"}, [&flag](OnlineDataConfig&) { return OnlineDataConfig::OnlineField::Target(&flag); }};
    struct Case {
        const char* value;
        bool before;
        bool after;
        bool warned;
    };
    // The starting value is mostly the opposite of the expected one, so a conversion that does
    // nothing is noticed. "2" turns the flag off and logs a warning, while "yes" leaves a true
    // flag true with no such warning.
    for (const Case& c : {Case{"TRUE", false, true, false}, Case{"false", true, false, false}, Case{"1", false, true, false},
                          Case{"0", true, false, false}, Case{"2", true, false, true}, Case{"yes", true, true, false}}) {
        flag = c.before;
        lines.clear();
        online->SetValue(&field, c.value);
        EXPECT_EQ(flag, c.after) << c.value;
        EXPECT_EQ(Logged("flag,bool 类型，value 值不明确：2"), c.warned) << c.value;
    }
    lines.clear();
    // An empty value is reported as a default that was not assigned; what the flag holds
    // afterwards is not checked.
    online->SetValue(&field, "");
    EXPECT_TRUE(Logged("flag,默认值没有赋值"));
}

// The parameters were resolved during Boot, so a second OnInit neither takes the new 9 nor logs
// anything. New remote values need OnlineDataConfig::Release first, which Boot does.
TEST_F(ConfigTest, ASecondOnInitChangesNothing) {
    Boot();
    OnlineDataConfig* online = OnlineDataConfig::I();
    device.remote["ylm_revive"] = "9";
    lines.clear();
    online->OnInit();
    EXPECT_EQ(online->onlineRevive, 2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ConfigTest, HelpersSplitAndFallBack) {
    EXPECT_EQ(OnlineDataConfig::StringToInt("12", 3), 12);
    // The whole text has to be a number: "1x" gives the fallback 3 and not 1.
    EXPECT_EQ(OnlineDataConfig::StringToInt("1x", 3), 3);
    EXPECT_EQ(OnlineDataConfig::StringToInt("", 3), 3);
    // Spaces around the parts are ignored and a bad part becomes the fallback, so " 1, 2 ,a" gives
    // 1, 2, -1. An empty text gives an empty list and not a single fallback.
    EXPECT_EQ(OnlineDataConfig::StringToIntArray(" 1, 2 ,a", ',', -1), (std::vector<int>{1, 2, -1}));
    EXPECT_TRUE(OnlineDataConfig::StringToIntArray("", ',', 0).empty());
    EXPECT_EQ(OnlineDataConfig::GetValueFromArray({}, 0, "d"), "d");
    EXPECT_TRUE(Logged("在线参数获取错误,长度为0"));
    // Spaces inside the text go as well as those at the ends. When nothing is left the result is
    // no value, not an empty text.
    EXPECT_EQ(OnlineDataConfig::StringToNullEmpty(" a b "), "ab");
    EXPECT_FALSE(OnlineDataConfig::StringToNullEmpty("  "));
}

} // namespace
} // namespace configtest
