#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

namespace MVR_Config {

/// Columns of MonsterConfig: F(type, member, default); the members and the reader follow from it.
#define MVR_MONSTER_CONFIG_COLUMNS(F)                                                               \
    F(int, id, 0)

/// A row of the monster table a content pack may bring; only its integer key is read.
struct MonsterConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(MVR_MONSTER_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(MonsterConfig, MVR_MONSTER_CONFIG_COLUMNS)

} // namespace MVR_Config
