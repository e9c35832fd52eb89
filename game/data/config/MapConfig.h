#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A map.
struct MapConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string mod;          ///< template path of the map
    std::string skyBox;       ///< template path of the fake sky
    std::vector<int> props;   ///< pick-up ids

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(MapConfig, id, mod, skyBox, props)

} // namespace Proj_ylm
