#pragma once

#include "game/data/config/AINameConfig.h"
#include "game/data/config/AudioConfig.h"
#include "game/data/config/BallConfig.h"
#include "game/data/config/EnemyConfig.h"
#include "game/data/config/GameAiConfig.h"
#include "game/data/config/LevelConfig.h"
#include "game/data/config/MapConfig.h"
#include "game/data/config/PropConfig.h"
#include "game/data/config/RoleConfig.h"
#include "game/data/config/SettingConfig.h"
#include "game/data/config/SkillConfig.h"
#include "game/data/config/WeaponConfig.h"
#include "game/support/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
class ResourcesInfo;
}

namespace Proj_ylm {

/// The game's configuration tables, read from the configuration bundle. Lookups by id answer
/// null for a missing id (some log an error naming the id first).
class ConfigMgr : public Singleton<ConfigMgr> {
public:
    template <class T>
    using Table = std::map<int, std::shared_ptr<T>>;

    static ConfigMgr* Instance() { return I(); }

    // Loading
    /// Takes the loaded configuration bundle; the tables are read by Initialize.
    void SetConfigABRes(std::shared_ptr<GameFramework::ResourcesInfo> res);
    /// Reads every table (a missing or broken table is logged and stays empty).
    void Initialize();
    /// Groups the enemy rows by quality band for the line-up draws.
    void GererateEnemyConfig();

    // Lookups
    /// The row of `id`; the last row for an id beyond the table, null for an empty table.
    std::shared_ptr<LevelConfig> GetLevelConfigById(int id) const;
    std::shared_ptr<MapConfig> GetMapCfgById(int id) const;
    std::shared_ptr<PropConfig> GetPropConfigById(int id) const;
    std::shared_ptr<BallConfig> GetBallcfg(int id) const;
    std::shared_ptr<SkillConfig> GetSkillcfg(int id) const;
    std::shared_ptr<RoleConfig> GetRolecfg(int id) const;
    std::shared_ptr<EnemyConfig> GetEnemycfg(int id) const;
    /// The id as text; text that is no whole number logs the error with the text.
    std::shared_ptr<EnemyConfig> GetEnemycfg(const std::string& id) const;
    std::shared_ptr<GameAiConfig> GetGameAiConfigById(int id) const;
    std::shared_ptr<WeaponConfig> GetWeaponcfg(int id) const;
    int GetWeaponTotal() const { return static_cast<int>(weapons.size()); }

    // Draws
    /// One enemy row per entry of the group's `param`, drawn among the rows of that band.
    std::vector<std::shared_ptr<EnemyConfig>> GetAllPlayEnemyConfig(int aiGroupId);
    /// An AI group id from the online list, else from the local table; -1 when there is none.
    int GetRandomGameAIid() const;
    /// Id of a uniformly drawn role row; -1 without rows.
    int GetRandomRoleId() const;
    /// A whole number from 1 to the number of ball rows.
    int GetRandomBallId() const;
    /// The name text of a random AI name row; empty when the row is missing.
    std::string GetRandomName() const;

    // Tables
    std::shared_ptr<SettingConfig> settingConfig;
    Table<LevelConfig> levels;
    Table<MapConfig> maps;
    Table<BallConfig> balls;
    Table<PropConfig> props;
    Table<GameAiConfig> gameAis;
    Table<EnemyConfig> enemies;
    Table<SkillConfig> skills;
    Table<WeaponConfig> weapons;
    Table<RoleConfig> roles;
    Table<AINameConfig> aiNames;
    Table<AudioConfig> dicAudio;

private:
    std::map<int, std::vector<std::shared_ptr<EnemyConfig>>> m_enemiesByBand;
};

} // namespace Proj_ylm
