#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of LevelConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_LEVEL_CONFIG_COLUMNS(F)                                                                 \
    F(int, id, 0)                                                                                   \
    F(std::vector<int>, mapId, {})   /* maps of the level, one drawn per match */                   \
    F(std::vector<int>, gameAIs, {}) /* AI group ids */                                             \
    F(int, isVector, 0)              /* 1: the hero may win without a kill */                       \
    F(float, timeScale, 1.0f)        /* slow-motion factor near the hero */                         \
    F(float, atkProb, 1.0f)          /* factor on the AI parry chance */                            \
    F(bool, targetPlayer, false)     /* enemies always deflect to the hero */                       \
    F(bool, noAtkCd, false)          /* guide level: no strike cool-down */

/// A level; the player's current level is the id asked for.
struct LevelConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_LEVEL_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(LevelConfig, YLM_LEVEL_CONFIG_COLUMNS)

} // namespace Proj_ylm
