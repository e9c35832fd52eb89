#pragma once
// The arena's configuration tables: one row record per table (each table is named after its
// record) and the set of tables the start script reads.

#include "framework/data/BaseConfig.h"
#include "framework/resources/ConfigRead.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Arena {

/// Arena parameters as key and text value ("arena.width" = "32").
struct ProjectConfigSample : GameFramework::BaseConfig {
    int id = 0;
    std::string key;    ///< dotted parameter name
    std::string value;  ///< the value as written
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(ProjectConfigSample, id, key, value)

/// A role that can enter a match.
struct ArenaRoleConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string name;
    float moveSpeed = 0.0f;    ///< metres per second
    float strikeRange = 0.0f;  ///< metres from the role within which it deflects the ball
    bool isPlayer = false;     ///< the hero the player steers
    std::vector<ListArrayInt> skins;      ///< ball-skin ids, one list per unlock tier
    std::vector<ListArrayString> taunts;  ///< lines shown on a deflection, one list per mood
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(ArenaRoleConfig, id, name, moveSpeed, strikeRange, isPlayer, skins, taunts)

/// The match settings (one row).
struct ArenaMatchConfig : GameFramework::BaseConfig {
    int id = 0;
    int roleCount = 0;             ///< roles in a match, the hero included
    int matchSeconds = 0;          ///< seconds before the match is decided
    float ballSpeed = 0.0f;        ///< metres per second at the start
    float ballSpeedUpPerHit = 0.0f;  ///< metres per second added by each deflection
    int reviveTimes = 0;           ///< revivals offered per match
};
GF_CONFIG_FIELDS(ArenaMatchConfig, id, roleCount, matchSeconds, ballSpeed, ballSpeedUpPerHit, reviveTimes)

/// Loading-screen tips, kept as raw records ("^"-separated).
struct ArenaTipConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string text;
};
GF_CONFIG_FIELDS(ArenaTipConfig, id, text)

/// Every table of the arena, as read at start-up.
struct ArenaConfigTables {
    std::map<int, std::shared_ptr<ProjectConfigSample>> parameters;
    std::map<int, std::shared_ptr<ArenaRoleConfig>> roles;
    std::shared_ptr<ArenaMatchConfig> match;
    std::map<std::string, std::string> tips;  ///< tip id to its record text

    /// Reads every table through ConfigRead from its current source, wrapper mode.
    void Read() {
        using GameFramework::ConfigRead;
        ConfigRead::IsUserJsonUtility = true;
        ConfigRead::readConfig(parameters);
        ConfigRead::readConfigByEngineJson(roles);
        match = ConfigRead::readConfigVByEngineJson<ArenaMatchConfig>();
        tips = ConfigRead::readConfigB<ArenaTipConfig>().value_or(std::map<std::string, std::string>{});
    }

    /// "参数3 角色3 比赛1 提示3" style count of what was read.
    std::string Summary() const {
        return "参数" + std::to_string(parameters.size()) + " 角色" + std::to_string(roles.size()) + " 比赛" +
               std::to_string(match ? 1 : 0) + " 提示" + std::to_string(tips.size());
    }
};

} // namespace Arena
