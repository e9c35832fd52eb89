#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of MapConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_MAP_CONFIG_COLUMNS(F)                                                                   \
    F(int, id, 0)                                                                                   \
    F(std::string, mod, {})        /* template path of the map */                                   \
    F(std::string, skyBox, {})     /* template path of the fake sky */                              \
    F(std::vector<int>, props, {}) /* pick-up ids */

/// A map.
struct MapConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_MAP_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(MapConfig, YLM_MAP_CONFIG_COLUMNS)

} // namespace Proj_ylm
