#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Settings of a first match (no table of it is read).
struct NewGameConfig : GameFramework::BaseConfig {
    int id = 0;
    int successCount = 0;
    int roleCount = 0;
    float timeScale = 0;
    float atkProb = 0;
    bool targetPlayer = false;
    bool noAtkCd = false;

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(NewGameConfig, id, successCount, roleCount, timeScale, atkProb, targetPlayer, noAtkCd)

} // namespace Proj_ylm
