#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A purchasable pack.
struct PackConfig : GameFramework::BaseConfig {
    int id = 0;
    int rewardType = 0;
    std::vector<GameFramework::BaseConfig::ListArrayInt> rew;   ///< rewards, each [kind, id or amount, ...]
    int time = 0;                                               ///< offer seconds
    float discountBefore = 0;                                   ///< price before the discount
    float discountAfter = 0;                                    ///< price after the discount
    std::string IOSGameKey;                                     ///< Apple product key
    std::string GPGameKey;                                      ///< Google product key

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(PackConfig, id, rewardType, rew, time, discountBefore, discountAfter, IOSGameKey, GPGameKey)

} // namespace Proj_ylm
