#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

struct LevelConfig : GameFramework::BaseConfig {
    int id = 0;
    std::vector<int> mapId;        ///< maps of the level
    bool noAtkCd = false;          ///< guide level
    bool targetPlayer = false;     ///< enemies always deflect to the hero
    float timeScale = 1.0f;        ///< slow-motion factor near the hero
    std::vector<int> gameAIs;      ///< AI group ids
    float atkProb = 1.0f;          ///< factor on the AI parry chance
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(LevelConfig, id, mapId, noAtkCd, targetPlayer, timeScale, gameAIs, atkProb)

} // namespace Proj_ylm
