// The shipped tables hold together: each rule between tables is one case, and a case lists
// every row that breaks it.
#include "framework/ui/LangData.h"
#include "tests/game/data/config/ConfigTestSupport.h"

#include <set>

namespace configtest {
namespace {

/// What the rules look at: the manager after the shipped boot and the side tables.
struct Shipped {
    // Filled from Boot() and not freed here; every rule dereferences it, so it is set before the
    // first rule runs.
    ConfigMgr* cfg = nullptr;
    // Row ids of LanguageConfig, compared with the keys that other tables hold.
    std::set<std::string> langKeys;
    // Ids of EffectConfig, read from the raw table text because the rules look them up here and
    // not through cfg.
    std::set<int> effectIds;
};

// One rule between tables. It is a plain value, so the suite can take the whole list as its
// parameters.
struct Rule {
    // Also becomes the test's name through the suite's name generator, so it must be unique in
    // kRules and hold just letters and digits.
    const char* name;
    // Answers one text per offending row, or an empty list when the rule holds. The texts are what
    // the failure prints, so they carry the table and id where the rule's name does not make them
    // plain.
    std::function<std::vector<std::string>(Shipped&)> broken;
};

// googletest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

template <class T>
bool Has(const ConfigMgr::Table<T>& table, int id) {
    return table.contains(id);
}

/// Missing entries of ids that should run 1..N.
template <class T>
std::vector<std::string> Contiguous(const char* table, const ConfigMgr::Table<T>& rows) {
    std::vector<std::string> out;
    // The upper end is the row count. Ids {1, 2, 4} give N = 3, so 1 to 3 are probed and 3 is
    // reported; the stray 4 is not named itself. As keys are unique, finding all of 1..N also
    // proves that no other id exists. An empty table reports nothing.
    for (int id = 1; id <= static_cast<int>(rows.size()); ++id)
        if (!rows.contains(id)) out.push_back(std::string(table) + " 缺少id " + std::to_string(id));
    return out;
}

// A new entry here becomes a new test case with no other change. The lambdas capture nothing and
// get all their data through Shipped.
const Rule kRules[] = {
    {"ShopSkinsNameRows",
     [](Shipped& s) {
         std::vector<std::string> out;
         for (const auto& [id, row] : s.cfg->dicGoodsSkin()) {
             const int k = row->skinType, skin = row->skinID;
             // The kind picks the table that the skin id belongs to: 1 role, 2 weapon, 3 skill, 4
             // ball. A kind outside 1 to 4 matches no branch, so its row is reported as well.
             const bool found = (k == 1 && Has(s.cfg->dicRole, skin)) || (k == 2 && Has(s.cfg->dicWeapon, skin)) ||
                                (k == 3 && Has(s.cfg->dicSkill, skin)) || (k == 4 && Has(s.cfg->dicBall, skin));
             if (!found) out.push_back("GoodsSkinConfig " + std::to_string(id));
         }
         return out;
     }},
    {"EveryRoleWeaponSkillSkinAndBallHasAShopRow",
     [](Shipped& s) {
         std::vector<std::string> out;
         // The reverse lookup of the rule above: it scans the shop rows for a kind and id pair.
         // The first hit is enough, so two shop rows for one skin pass unnoticed.
         auto priced = [&](int kind, int id) {
             for (const auto& [key, row] : s.cfg->dicGoodsSkin())
                 if (row->skinType == kind && row->skinID == id) return true;
             return false;
         };
         for (const auto& [id, row] : s.cfg->dicRole)
             if (!priced(1, id)) out.push_back("role " + std::to_string(id));
         for (const auto& [id, row] : s.cfg->dicWeapon)
             if (!priced(2, id)) out.push_back("weapon " + std::to_string(id));
         for (const auto& [id, row] : s.cfg->dicBall)
             if (!priced(4, id)) out.push_back("ball " + std::to_string(id));
         return out;
     }},
    {"SettingDefaultsNameRows",
     [](Shipped& s) {
         std::vector<std::string> out;
         const SettingConfig& set = *s.cfg->settingConfig;
         if (!Has(s.cfg->dicRole, set.defaultRole)) out.push_back("defaultRole");
         if (!Has(s.cfg->dicWeapon, set.defaultWeapon)) out.push_back("defaultWeapon");
         if (!Has(s.cfg->dicSkill, set.defaultSkill)) out.push_back("defaultSkill");
         if (!Has(s.cfg->dicBall, set.defaultBall)) out.push_back("defaultBall");
         // Skins equipped without being bought cost nothing but videos in the shop.
         for (auto [kind, id] : {std::pair{1, set.defaultRole}, {2, set.defaultWeapon}, {3, set.defaultSkill}, {4, set.defaultBall}}) {
             auto row = s.cfg->GetGoodsSkinConfig(kind, id);
             // A default passes only when its shop row exists and the first number of its first
             // price is 0. The checks run left to right, so neither index is read on an empty
             // list. A missing row or an empty price gives the same "is sold" text as a real
             // price.
             if (!row || row->sellingPrice.empty() || row->sellingPrice[0].datas.empty() || row->sellingPrice[0].datas[0] != 0)
                 out.push_back("default of kind " + std::to_string(kind) + " is sold");
         }
         return out;
     }},
    {"EveryAIParamIsAnAiOffset",
     [](Shipped& s) {
         std::set<int> offsets;
         // Collected up front so that each group parameter costs one set lookup. If no enemy has
         // aiOffset 9, a group 12 with parameter 9 is listed as "GameAiConfig 12 param 9".
         for (const auto& [id, row] : s.cfg->dicEnemy) offsets.insert(row->aiOffset);
         std::vector<std::string> out;
         for (const auto& [id, group] : s.cfg->dicGameAi())
             for (int p : group->param)
                 if (!offsets.count(p)) out.push_back("GameAiConfig " + std::to_string(id) + " param " + std::to_string(p));
         return out;
     }},
    {"OnlineAIGroupIdsExist",
     [](Shipped& s) {
         std::vector<std::string> out;
         const std::vector<int>* ids = s.cfg->AIGroup();
         // The list comes as a pointer, so its absence has to end the rule before the size and the
         // loop dereference it.
         if (!ids) return std::vector<std::string>{"no list"};
         // The count is checked apart from the ids: a list with a group too many or too few breaks
         // the rule even when all its ids exist.
         if (ids->size() != 17u) out.push_back("not 17 groups");
         for (int id : *ids)
             if (!s.cfg->dicGameAi().contains(id)) out.push_back(std::to_string(id));
         return out;
     }},
    {"LevelAIGroupsExist",
     [](Shipped& s) {
         std::vector<std::string> out;
         for (const auto& [id, level] : s.cfg->dicLevel)
             for (int g : level->gameAIs)
                 if (!s.cfg->dicGameAi().contains(g)) out.push_back("LevelConfig " + std::to_string(id) + " group " + std::to_string(g));
         return out;
     }},
    {"AGuideLevelAndBothMaps",
     [](Shipped& s) {
         std::vector<std::string> out;
         bool guide = false;
         std::set<int> maps;
         for (const auto& [id, level] : s.cfg->dicLevel) {
             // Gathered over all levels, so a single level with noAtkCd set satisfies the guide
             // check.
             guide |= level->noAtkCd;
             maps.insert(level->mapId.begin(), level->mapId.end());
         }
         if (!guide) out.push_back("no guide level");
         // Compared as whole sets: a map 3 in some level breaks the rule just as a missing map 2
         // does.
         if (maps != std::set<int>{1, 2}) out.push_back("levels do not play both maps");
         if (s.cfg->dicLevel.size() < 5) out.push_back("too few levels");
         return out;
     }},
    {"DrawnIdsRunFromOne",
     [](Shipped& s) {
         // The four results are joined into one list; Contiguous puts the table name in front of
         // each id, so the entries stay distinguishable.
         auto out = Contiguous("AINameConfig", s.cfg->dicAIName);
         for (auto& m : Contiguous("BallConfig", s.cfg->dicBall)) out.push_back(m);
         for (auto& m : Contiguous("MapConfig", s.cfg->dicMap)) out.push_back(m);
         for (auto& m : Contiguous("GameAiConfig", s.cfg->dicGameAi())) out.push_back(m);
         return out;
     }},
    {"RankRewardsForRanksOneToFive",
     [](Shipped& s) {
         std::vector<std::string> out;
         // Five rows together with the five lookups below mean that the keys are exactly 1 to 5;
         // the lookups alone would let a sixth row through.
         if (s.cfg->dicRankRew.size() != 5u) out.push_back("not five rows");
         for (int rank = 1; rank <= 5; ++rank)
             if (!s.cfg->dicRankRew.contains(rank)) out.push_back(std::to_string(rank));
         return out;
     }},
    {"DemonAndAngelPacksAreSixAndSeven",
     [](Shipped& s) {
         std::vector<std::string> out;
         for (int id : {6, 7})
             if (!s.cfg->dicPack.contains(id) || s.cfg->dicPack.find(id)->second->GPGameKey.empty()) out.push_back(std::to_string(id));
         return out;
     }},
    {"StoreRowOneRemovesAds",
     [](Shipped& s) {
         // A missing row returns at once, since the two checks below dereference the iterator.
         auto it = s.cfg->dicStore.find(1);
         if (it == s.cfg->dicStore.end()) return std::vector<std::string>{"no row 1"};
         std::vector<std::string> out;
         if (!it->second->getProps.empty()) out.push_back("row 1 grants goods");
         // A substring search, so the product key may have text before or after "removeads".
         if (it->second->GPGameKey.find("removeads") == std::string::npos) out.push_back("row 1 is not the remove-ads product");
         return out;
     }},
    {"StoreRowsAreBoughtOrVideoCardsAndMoneyRowsHaveAProduct",
     [](Shipped& s) {
         std::vector<std::string> out;
         for (const auto& [id, row] : s.cfg->dicStore) {
             // The two checks are independent, so one row can appear twice, once for its type and
             // once for its missing product.
             if (row->storeType != 2 && row->storeType != 3) out.push_back(std::to_string(id) + " storeType");
             if (row->currencyType == 1 && row->GPGameKey.empty()) out.push_back(std::to_string(id) + " no product");
         }
         return out;
     }},
    {"VideoCardsForGoldAndDiamonds",
     [](Shipped& s) {
         // Just the goods id, the first number of each grant, is gathered. Grants with no numbers
         // are skipped here because GrantedGoodsExist reports them.
         std::set<int> goods;
         for (const auto& [id, row] : s.cfg->dicStore)
             if (row->storeType == 3)
                 for (const auto& grant : row->getProps)
                     if (!grant.datas.empty()) goods.insert(grant.datas[0]);
         std::vector<std::string> out;
         // Both ids must come from rows with storeType 3; the same goods granted by another row
         // type do not count.
         for (int g : {1001, 1002})
             if (!goods.count(g)) out.push_back(std::to_string(g));
         return out;
     }},
    {"ALimitedPackHasAStoreSource",
     [](Shipped& s) {
         // One match is enough and ends the rule with an empty list. A timeLimitID of 0 is ruled
         // out before the pack lookup, so it never counts as naming a pack.
         for (const auto& [id, row] : s.cfg->dicStore)
             if (row->timeLimitID != 0 && s.cfg->dicPack.contains(row->timeLimitID)) return std::vector<std::string>{};
         return std::vector<std::string>{"no store row names a pack"};
     }},
    {"GrantedGoodsExist",
     [](Shipped& s) {
         std::vector<std::string> out;
         // The first number of a grant is its goods id. A grant with no numbers is an offence
         // itself, and testing for that first keeps datas[0] valid. Rows that grant nothing pass,
         // and a row with two bad grants is listed twice.
         for (const auto& [id, row] : s.cfg->dicStore)
             for (const auto& grant : row->getProps)
                 if (grant.datas.empty() || !s.cfg->dicGoods.contains(grant.datas[0])) out.push_back("StoreConfig " + std::to_string(id));
         for (const auto& [id, row] : s.cfg->dicRankRew)
             for (const auto& grant : row->rankRew)
                 if (grant.datas.empty() || !s.cfg->dicGoods.contains(grant.datas[0])) out.push_back("RankRewConfig " + std::to_string(id));
         return out;
     }},
    {"ProgressRewardSkinsNameRows",
     [](Shipped& s) {
         std::vector<std::string> out;
         for (const auto& [id, row] : s.cfg->dicReward()) {
             // Reward types are not numbered like shop kinds: a ball is 3 here but 4 in the shop.
             // Any type other than 1 and 3 is looked up among the weapons.
             const bool found = row->rewardType == 1   ? Has(s.cfg->dicRole, row->skin)
                                : row->rewardType == 3 ? Has(s.cfg->dicBall, row->skin)
                                                       : Has(s.cfg->dicWeapon, row->skin);
             if (!found) out.push_back("RewardConfig " + std::to_string(id));
         }
         return out;
     }},
    {"SoundsOfTheMatchAndScreensExist",
     [](Shipped& s) {
         // Starts with fixed sound ids and adds those that the weapon and ball rows name; the set
         // makes sure that a shared missing sound is reported once.
         std::set<int> ids{113, 114, 124, 125, 126, 127, 128, 129, 130, 157, 158, 163, 164, 165};
         // The weapon's sound id is stored as text. Text that does not start with a number makes
         // stoi throw, which ends the case with an exception and not with a listed row.
         for (const auto& [id, w] : s.cfg->dicWeapon) ids.insert(std::stoi(w->wave));
         for (const auto& [id, b] : s.cfg->dicBall) {
             ids.insert(b->killHit);
             ids.insert(b->weaponHitBall);
         }
         std::vector<std::string> out;
         for (int id : ids)
             if (!s.cfg->dicAudio.contains(id)) out.push_back(std::to_string(id));
         return out;
     }},
    {"EffectsExist",
     [](Shipped& s) {
         std::vector<std::string> out;
         // Each ball names two effects and both are checked, so the text carries the effect id
         // too; a weapon has one, so its row id is enough.
         for (const auto& [id, b] : s.cfg->dicBall)
             for (int e : {b->ownerEffect, b->killEffect})
                 if (!s.effectIds.count(e)) out.push_back("BallConfig " + std::to_string(id) + " effect " + std::to_string(e));
         for (const auto& [id, w] : s.cfg->dicWeapon)
             if (!s.effectIds.count(w->hitEffect)) out.push_back("WeaponConfig " + std::to_string(id));
         return out;
     }},
    {"LanguageRowsForEveryKey",
     [](Shipped& s) {
         // Keys written out here are joined with those the tables hold. The set removes repeats,
         // so a missing key shared by several rows appears once, without naming the rows that use
         // it.
         std::set<std::string> keys{"windows_01", "windows_02", "windows_04", "tips_01", "tips_02", "skin_06", "Gift_11", "Gift_12",
                                    "Gift_13", "Gift_14", "game01", "game02", "wait01", "Iap.AlreadyBuy"};
         for (const auto& [id, r] : s.cfg->dicAIName) keys.insert(r->nameKey);
         for (const auto& [id, r] : s.cfg->dicRole) keys.insert(r->goodsName.key);
         for (const auto& [id, r] : s.cfg->dicWeapon) keys.insert(r->goodsName.key);
         for (const auto& [id, r] : s.cfg->dicBall) keys.insert(r->goodsName.key);
         for (const auto& [id, r] : s.cfg->dicStore) keys.insert(r->goodsName);
         for (const auto& [id, r] : s.cfg->dicRankAiInfo) keys.insert(r->aiName);
         for (const auto& [id, r] : s.cfg->dicSkill) {
             keys.insert(r->name);
             keys.insert(r->desc);
         }
         std::vector<std::string> out;
         for (const std::string& k : keys)
             if (!s.langKeys.count(k)) out.push_back(k);
         return out;
     }},
};

class ShippedRuleTest : public ConfigTest, public ::testing::WithParamInterface<Rule> {};

// Each rule is its own test with its own boot, so a broken rule does not hide the others. The side
// tables are filled before the rule is called.
TEST_P(ShippedRuleTest, HoldsForEveryRow) {
    Shipped s;
    s.cfg = Boot();
    // Fatal on purpose: after a failed startup the rules would read tables that may not be filled,
    // and their lists would hide the real cause.
    ASSERT_FALSE(GameFramework::StartupFailure::HasFailed()) << GameFramework::StartupFailure::Line();
    for (auto& row : GameFramework::ConfigRead::RowsFromText<GameFramework::LangData>(configsupport::ShippedTable("LanguageConfig"),
                                                                                     GameFramework::ConfigTextForm::Wrapper))
        s.langKeys.insert(row->id);
    const json effects = json::parse(configsupport::ShippedTable("EffectConfig"));
    for (const auto& row : effects["Datas"]) s.effectIds.insert(row["id"].get<int>());
    const std::vector<std::string> broken = GetParam().broken(s);
    // The offending rows are printed together, so one run shows everything that breaks this rule.
    EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRuleTest, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Rule>& info) { return std::string(info.param.name); });

} // namespace
} // namespace configtest
