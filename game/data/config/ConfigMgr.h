#pragma once
// Sections: start-up; bundle tables; online-parameter tables; lookups by id; names and draws;
// computer opponents; skills; skin prices; store and packs; kill ranking.

#include "game/data/config/AINameConfig.h"
#include "game/data/config/AudioConfig.h"
#include "game/data/config/BallConfig.h"
#include "game/data/config/ConfigDictionary.h"
#include "game/data/config/EnemyConfig.h"
#include "game/data/config/GameAiConfig.h"
#include "game/data/config/GoodsConfig.h"
#include "game/data/config/GoodsSkinConfig.h"
#include "game/data/config/LevelConfig.h"
#include "game/data/config/MapConfig.h"
#include "game/data/config/PackConfig.h"
#include "game/data/config/PropConfig.h"
#include "game/data/config/RankAiInfoConfig.h"
#include "game/data/config/RankRewConfig.h"
#include "game/data/config/RewardConfig.h"
#include "game/data/config/RoleConfig.h"
#include "game/data/config/SettingConfig.h"
#include "game/data/config/SkillConfig.h"
#include "game/data/config/StoreConfig.h"
#include "game/data/config/WeaponConfig.h"
#include "game/support/Singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {
class ResourcesInfo;
}

namespace Proj_ylm {

/// The game's configuration tables: read once from the configuration bundle at start-up, the
/// three online-parameter tables on first use; answers every lookup of the match, the economy
/// and the screens. Lookups that miss log their error and answer null.
class ConfigMgr : public Singleton<ConfigMgr> {
public:
    template <class T>
    using Table = ConfigDictionary<int, std::shared_ptr<T>>;

    static ConfigMgr* Instance() { return I(); }

    // Start-up
    /// Hands the loaded configuration bundle to the table reader.
    void SetConfigABRes(std::shared_ptr<GameFramework::ResourcesInfo> res);
    /// Reads every bundle table once. A table the match cannot run without that is missing or
    /// unreadable, or a value that makes a match impossible, stops the start-up with one line.
    void Initialize();
    /// The bundle tables have been read.
    bool IsInitialize = false;

    // Bundle tables (iterated in table order)
    Table<AINameConfig> dicAIName;
    Table<AudioConfig> dicAudio;
    Table<BallConfig> dicBall;
    Table<EnemyConfig> dicEnemy;
    Table<GoodsConfig> dicGoods;
    Table<LevelConfig> dicLevel;
    Table<MapConfig> dicMap;
    Table<RoleConfig> dicRole;
    Table<WeaponConfig> dicWeapon;
    Table<RankAiInfoConfig> dicRankAiInfo;
    Table<RankRewConfig> dicRankRew;
    Table<StoreConfig> dicStore;
    Table<PackConfig> dicPack;
    Table<SkillConfig> dicSkill;
    Table<PropConfig> dicProp;
    std::shared_ptr<SettingConfig> settingConfig;

    // Online-parameter tables: filled from their parameter while empty
    Table<GameAiConfig>& dicGameAi();
    Table<GoodsSkinConfig>& dicGoodsSkin();
    Table<RewardConfig>& dicReward();
    /// The online AI-group ids; null while the parameter gives no list.
    const std::vector<int>* AIGroup();

    // Lookups by id (a missing id logs its table's text)
    std::shared_ptr<WeaponConfig> GetWeaponcfg(int id) const;
    std::shared_ptr<BallConfig> GetBallcfg(int id) const;
    std::shared_ptr<RoleConfig> GetRolecfg(int id) const;
    std::shared_ptr<SkillConfig> GetSkillcfg(int id) const;
    std::shared_ptr<EnemyConfig> GetEnemycfg(int id) const;
    /// The id as decimal text.
    std::shared_ptr<EnemyConfig> GetEnemycfg(const std::string& id) const;
    std::shared_ptr<MapConfig> GetMapCfgById(int id) const;
    std::shared_ptr<PropConfig> GetPropConfigById(int id) const;
    std::shared_ptr<GoodsConfig> GetGoodsConfigById(int id) const;
    std::optional<std::string> GetGoodsConfigIconName(int id) const;
    std::optional<std::string> GetGoodsConfigPrefabPath(int id) const;
    std::shared_ptr<PackConfig> GetPackConfig(int id) const;
    std::shared_ptr<RankAiInfoConfig> GetRankAiInfoConfig(int id) const;
    std::shared_ptr<RankRewConfig> GetRankRewConfig(int id) const;
    std::shared_ptr<GameAiConfig> GetGameAiConfigById(int id);
    /// The row of `id`; a level beyond the table plays the last row; null only for no rows.
    std::shared_ptr<LevelConfig> GetLevelConfigById(int id) const;
    /// The language text of the name row's key; empty when the id is missing.
    std::string GetAINameENByID(int id) const;
    const Table<BallConfig>& GetBallConfigAll() const { return dicBall; }
    const Table<RoleConfig>& GetRoleConfigAll() const { return dicRole; }
    const Table<SkillConfig>& GetSkillConfigAll() const { return dicSkill; }
    const Table<WeaponConfig>& GetWeaponConfigAll() const { return dicWeapon; }
    const Table<RankAiInfoConfig>& GetRankAiInfoConfigAll() const { return dicRankAiInfo; }
    /// Skill rows by type name, each list in table order.
    const ConfigDictionary<std::string, std::vector<std::shared_ptr<SkillConfig>>>& GetSkillConfigAll02() const { return skillsByType; }
    int GetWeaponTotal() const { return static_cast<int>(dicWeapon.size()); }
    int GetSkillCount() const { return static_cast<int>(skillsByType.size()); }

    // Names and draws (uniform)
    std::string GetRandomName() const;
    int GetRandomRoleId() const;
    /// An unowned row of that quality tier; -1 when there is none.
    int GetRandomRoleId(int quality) const;
    int GetRandomWeapon(int quality) const;
    int GetRandomBall(int quality) const;
    /// A whole number from 1 to the number of ball rows.
    int GetRandomBallId() const;
    std::shared_ptr<MapConfig> GetRandomMapCfg() const;
    std::shared_ptr<EnemyConfig> GetRandomEnemycfg() const;

    // Computer opponents
    /// Groups the enemy rows by their aiOffset; the game calls it once before any match.
    void GererateEnemyConfig();
    /// A drawn row of that aiOffset; null, logged, when there is none.
    std::shared_ptr<EnemyConfig> GetRandomEnemycfgByAIOffset(int aiOffset) const;
    /// One drawn opponent per entry of the group's `param` (null where an entry has no rows).
    std::vector<std::shared_ptr<EnemyConfig>> GetAllPlayEnemyConfig(int groupId);
    std::vector<std::shared_ptr<EnemyConfig>> GetAllPlayEnemyConfig();
    /// The `param` list of a drawn AI group; empty without groups.
    std::vector<int> GetRandomAIOffset();
    /// An id of the online AI-group list, else of the AI-group table; -1 when neither has one.
    int GetRandomGameAIid();

    // Skills
    /// Row lv-1 (lv 0 the first) of the type's list; null for a type without rows.
    std::shared_ptr<SkillConfig> GetSkillConfig(const std::string& sType, int lv) const;

    // Skin prices
    std::shared_ptr<GoodsSkinConfig> GetGoodsSkinConfig(int skinKind, int skinID);
    int GetRoleItemNeedLookVideoCount(int id) { return NeedLookVideoCount(1, id); }
    int GetWeaponItemNeedLookVideoCount(int id) { return NeedLookVideoCount(2, id); }
    int GetSkillItemNeedLookVideoCount(int id) { return NeedLookVideoCount(3, id); }
    int GetBallItemNeedLookVideoCount(int id) { return NeedLookVideoCount(4, id); }

    // Store and packs
    static bool IsIOSplatform();
    /// The row's product key for this platform; empty, logged, for no row.
    static std::string GetStoreGameKey(const std::shared_ptr<StoreConfig>& row);
    std::shared_ptr<StoreConfig> GetStoreConfig(const std::string& productKey) const;
    std::shared_ptr<PackConfig> GetPackConfig(const std::string& productKey) const;
    /// The pack's Google key on every platform; nothing for an absent id.
    std::optional<std::string> GetPackBuyKey(int packId) const;

    // Kill ranking
    std::shared_ptr<RankAiInfoConfig> GetRankAiInfoConfig(const std::string& countryCode) const;

private:
    void ReadBundleTables();
    int NeedLookVideoCount(int kind, int id);

    Table<GameAiConfig> m_dicGameAi;
    Table<GoodsSkinConfig> m_dicGoodsSkin;
    Table<RewardConfig> m_dicReward;
    std::optional<std::vector<int>> m_aiGroup;
    std::map<int, std::vector<std::shared_ptr<EnemyConfig>>> enemiesByAiOffset;
    ConfigDictionary<std::string, std::vector<std::shared_ptr<SkillConfig>>> skillsByType;
    std::vector<std::shared_ptr<GoodsSkinConfig>> goodsSkinList;
};

} // namespace Proj_ylm
