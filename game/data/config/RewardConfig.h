#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A progress reward.
struct RewardConfig : GameFramework::BaseConfig {
    int id = 0;
    int jindu = 0;          ///< progress step
    int type = 0;
    std::vector<int> way;
    int rewardType = 0;
    int skin = 0;
    int Params = 0;

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(RewardConfig, id, jindu, type, way, rewardType, skin, Params)

} // namespace Proj_ylm
