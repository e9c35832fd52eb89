// The queries that draw at random, combine tables or depend on the platform.
#include "game/data/config/ConfigMgr.h"

#include "engine/app/Application.h"
#include "framework/kernel/CLog.h"
#include "game/data/config/GameRandom.h"
#include "game/data/meta/ChangeSkinCtr.h"

#include <algorithm>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {

/// A uniformly drawn position of a table of `size` rows.
int DrawPosition(std::size_t size) { return GameRandom::Range(0, static_cast<int>(size)); }

/// Id of a drawn row among those of tier `quality` the player does not own; -1 for none.
template <class T, class Tier>
int DrawUnowned(const ConfigMgr::Table<T>& table, int quality, ChangeSkinEnum kind, Tier tier) {
    // Matches are gathered before drawing, so each unowned row of the tier has the same chance.
    // With three rows of the tier and two owned, one candidate is left, position 0 is drawn and
    // its id returned.
    std::vector<int> candidates;
    for (const auto& [id, row] : table)
        if (tier(*row) == quality && !ChangeSkinCtr::I()->IsHava(kind, id)) candidates.push_back(id);
    if (candidates.empty()) return -1;
    return candidates[DrawPosition(candidates.size())];
}

} // namespace

// ---- Names and draws ------------------------------------------------------------------------

std::string ConfigMgr::GetRandomName() const {
    // Draws an id, not a position: 50 rows give 1 to 50, so every name can come up only while the
    // ids run from 1 without gaps.
    return GetAINameENByID(GameRandom::Range(1, static_cast<int>(dicAIName.size()) + 1));
}

int ConfigMgr::GetRandomRoleId() const {
    if (dicRole.empty()) return -1;
    // Drawing by position works for ids with gaps too: rows 3, 7 and 20 are equally likely.
    return dicRole.at_position(DrawPosition(dicRole.size())).first;
}

int ConfigMgr::GetRandomRoleId(int quality) const {
    // The kind passed must belong to the table, since DrawUnowned asks for ownership by kind and
    // row id together.
    return DrawUnowned(dicRole, quality, ChangeSkinEnum::Exterio, [](const RoleConfig& r) { return r.roleColor; });
}

int ConfigMgr::GetRandomWeapon(int quality) const {
    return DrawUnowned(dicWeapon, quality, ChangeSkinEnum::Arms, [](const WeaponConfig& r) { return r.color; });
}

int ConfigMgr::GetRandomBall(int quality) const {
    return DrawUnowned(dicBall, quality, ChangeSkinEnum::BallEffects, [](const BallConfig& r) { return r.killColor; });
}

int ConfigMgr::GetRandomBallId() const { return GameRandom::Range(1, static_cast<int>(dicBall.size()) + 1); }

std::shared_ptr<MapConfig> ConfigMgr::GetRandomMapCfg() const {
    // Relies on map ids running from 1 without gaps; a drawn id that has no row yields null.
    return GetMapCfgById(GameRandom::Range(1, static_cast<int>(dicMap.size()) + 1));
}

std::shared_ptr<EnemyConfig> ConfigMgr::GetRandomEnemycfg() const {
    if (dicEnemy.empty()) return nullptr;
    return dicEnemy.at_position(DrawPosition(dicEnemy.size())).second;
}

// ---- Computer opponents ---------------------------------------------------------------------

void ConfigMgr::GererateEnemyConfig() {
    // Without the clear, a second call would push each row into its group again.
    enemiesByAiOffset.clear();
    for (const auto& [id, row] : dicEnemy) enemiesByAiOffset[row->aiOffset].push_back(row);
}

std::shared_ptr<EnemyConfig> ConfigMgr::GetRandomEnemycfgByAIOffset(int aiOffset) const {
    auto it = enemiesByAiOffset.find(aiOffset);
    if (it == enemiesByAiOffset.end() || it->second.empty()) {
        CLog::Error("没有" + std::to_string(aiOffset) + "品质的AI");
        return nullptr;
    }
    return it->second[DrawPosition(it->second.size())];
}

std::vector<std::shared_ptr<EnemyConfig>> ConfigMgr::GetAllPlayEnemyConfig(int groupId) {
    std::vector<std::shared_ptr<EnemyConfig>> out;
    auto group = GetGameAiConfigById(groupId);
    if (!group) return out;
    // The result keeps the length and order of `param`: {1, 1, 3} gives two draws from group 1 and
    // one from group 3. Draws are independent, so one row can come up twice, and a null entry
    // keeps its place.
    for (int offset : group->param) out.push_back(GetRandomEnemycfgByAIOffset(offset));
    return out;
}

std::vector<std::shared_ptr<EnemyConfig>> ConfigMgr::GetAllPlayEnemyConfig() {
    std::vector<std::shared_ptr<EnemyConfig>> out;
    for (int offset : GetRandomAIOffset()) out.push_back(GetRandomEnemycfgByAIOffset(offset));
    return out;
}

std::vector<int> ConfigMgr::GetRandomAIOffset() {
    auto& groups = dicGameAi();
    if (groups.empty()) return {};
    return groups.at_position(DrawPosition(groups.size())).second->param;
}

int ConfigMgr::GetRandomGameAIid() {
    if (const std::vector<int>* online = AIGroup(); online && !online->empty()) {
        // An id listed twice is twice as likely. It is returned without a look at dicGameAi(); for
        // an id that has no row there, GetAllPlayEnemyConfig(id) gives an empty list.
        const int id = (*online)[DrawPosition(online->size())];
        CLog::Log("在线 AI组id为" + std::to_string(id));
        return id;
    }
    CLog::Error("AI组现在参数有误!!!");
    auto& groups = dicGameAi();
    const int index = DrawPosition(groups.size());
    // An empty table has size 0, so even index 0 fails this test and at_position is not reached.
    if (index >= static_cast<int>(groups.size())) {
        CLog::Error("GameAI随机难度有无 index= " + std::to_string(index));
        return -1;
    }
    const int id = groups.at_position(index).second->id;
    CLog::Log("本地 AI组id为" + std::to_string(id));
    return id;
}

// ---- Skills ---------------------------------------------------------------------------------

std::shared_ptr<SkillConfig> ConfigMgr::GetSkillConfig(const std::string& sType, int lv) const {
    auto it = skillsByType.find(sType);
    // An empty list has to leave here: the clamp's upper bound would be -1, below its lower bound,
    // which std::clamp does not allow.
    if (it == skillsByType.end() || it->second.empty()) return nullptr;
    const auto& rows = it->second;
    // Level 0 reads as the first level; a level above the list reads its last row.
    const int at = std::clamp(lv - 1, 0, static_cast<int>(rows.size()) - 1);
    // With three rows, lv 0 reads position 0, lv 2 position 1, and lv 9 is cut from 8 to 2.
    return rows[at];
}

// ---- Skin prices ----------------------------------------------------------------------------

std::shared_ptr<GoodsSkinConfig> ConfigMgr::GetGoodsSkinConfig(int skinKind, int skinID) {
    // The rows are copied into the list as shared pointers on first use; while the table yields
    // none, each call tries again.
    if (goodsSkinList.empty())
        for (const auto& [id, row] : dicGoodsSkin()) goodsSkinList.push_back(row);
    for (const auto& row : goodsSkinList)
        if (row->skinType == skinKind && row->skinID == skinID) return row;
    CLog::Error("GoodsSkinConfig配置表没有对应皮肤界面配置表ID" + std::to_string(skinID));
    return nullptr;
}

int ConfigMgr::NeedLookVideoCount(int kind, int id) {
    auto row = GetGoodsSkinConfig(kind, id);
    if (!row) return 0;
    // The first entry starting with 0 decides, and its second number is the count: {1, 500} is
    // skipped and {0, 3} gives 3. No row, no such entry or no second number all read as 0, so
    // callers cannot tell these apart.
    for (const auto& price : row->sellingPrice)
        if (!price.datas.empty() && price.datas[0] == 0) return price.datas.size() > 1 ? price.datas[1] : 0;
    return 0;
}

// ---- Store and packs ------------------------------------------------------------------------

bool ConfigMgr::IsIOSplatform() {
    using engine::RuntimePlatform;
    const RuntimePlatform p = engine::Application::Platform();
    // The macOS editor and player count as iOS, so they use IOSGameKey as well.
    return p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::OSXPlayer;
}

std::string ConfigMgr::GetStoreGameKey(const std::shared_ptr<StoreConfig>& row) {
    if (!row) {
        CLog::Error("传入的商店配置信息为空！");
        return {};
    }
    return IsIOSplatform() ? row->IOSGameKey : row->GPGameKey;
}

std::shared_ptr<StoreConfig> ConfigMgr::GetStoreConfig(const std::string& productKey) const {
    // Only this platform's key is compared, so a Google key finds no row on iOS. If rows share a
    // key, the first in table order wins.
    for (const auto& [id, row] : dicStore)
        if (GetStoreGameKey(row) == productKey) return row;
    CLog::Warning(productKey + "的商店表的奖励Item数据找不到！");
    return nullptr;
}

std::shared_ptr<PackConfig> ConfigMgr::GetPackConfig(const std::string& productKey) const {
    // Unlike the store lookup, either platform's key matches here, and a miss is not logged.
    for (const auto& [id, row] : dicPack)
        if (row->GPGameKey == productKey || row->IOSGameKey == productKey) return row;
    return nullptr;
}

std::optional<std::string> ConfigMgr::GetPackBuyKey(int packId) const {
    auto it = dicPack.find(packId);
    if (it == dicPack.end()) return std::nullopt;
    return it->second->GPGameKey;
}

// ---- Kill ranking ---------------------------------------------------------------------------

std::shared_ptr<RankAiInfoConfig> ConfigMgr::GetRankAiInfoConfig(const std::string& countryCode) const {
    for (const auto& [id, row] : dicRankAiInfo)
        if (std::find(row->countryCode.begin(), row->countryCode.end(), countryCode) != row->countryCode.end()) return row;
    CLog::Error("RankAiInfoConfig配置表没有对应" + countryCode);
    return nullptr;
}

} // namespace Proj_ylm
