#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A level; the player's current level is the id asked for.
struct LevelConfig : GameFramework::BaseConfig {
    int id = 0;
    std::vector<int> mapId;     ///< maps of the level, one drawn per match
    std::vector<int> gameAIs;   ///< AI group ids
    int isVector = 0;           ///< 1: the hero may win without a kill
    float timeScale = 1.0f;     ///< slow-motion factor near the hero
    float atkProb = 1.0f;       ///< factor on the AI parry chance
    bool targetPlayer = false;  ///< enemies always deflect to the hero
    bool noAtkCd = false;       ///< guide level: no strike cool-down

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(LevelConfig, id, mapId, gameAIs, isVector, timeScale, atkProb, targetPlayer, noAtkCd)

} // namespace Proj_ylm
