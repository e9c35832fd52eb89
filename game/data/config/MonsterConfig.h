#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

namespace MVR_Config {

/// A row of the monster table a content pack may bring; only its integer key is read.
struct MonsterConfig : GameFramework::BaseConfig {
    int id = 0;

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(MonsterConfig, id)

} // namespace MVR_Config
