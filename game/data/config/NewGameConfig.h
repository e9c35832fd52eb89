#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of NewGameConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_NEW_GAME_CONFIG_COLUMNS(F)                                                              \
    F(int, id, 0)                                                                                   \
    F(int, successCount, 0)                                                                         \
    F(int, roleCount, 0)                                                                            \
    F(float, timeScale, 0)                                                                          \
    F(float, atkProb, 0)                                                                            \
    F(bool, targetPlayer, false)                                                                    \
    F(bool, noAtkCd, false)

/// Settings of a first match (no table of it is read).
struct NewGameConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_NEW_GAME_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(NewGameConfig, YLM_NEW_GAME_CONFIG_COLUMNS)

} // namespace Proj_ylm
