#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Price of a skin in the skin shop.
struct GoodsSkinConfig : GameFramework::BaseConfig {
    int id = 0;
    int skinType = 0;                                                    ///< 1 role, 2 weapon, 3 skill, 4 ball
    int skinID = 0;                                                      ///< id in the table of its kind
    std::vector<GameFramework::BaseConfig::ListArrayInt> sellingPrice;   ///< each [kind, amount]; kind 0 = rewarded videos

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(GoodsSkinConfig, id, skinType, skinID, sellingPrice)

} // namespace Proj_ylm
