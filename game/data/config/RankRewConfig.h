#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A kill-ranking reward by rank.
struct RankRewConfig : GameFramework::BaseConfig {
    int ID = 0;                                                     ///< rank
    std::vector<GameFramework::BaseConfig::ListArrayInt> rankRew;   ///< rewards, each [goods id, amount]
    std::vector<int> adRew;                                         ///< video reward [goods id, amount]

    GameFramework::ConfigKey UniqueID() const override { return ID; }
};
GF_CONFIG_FIELDS(RankRewConfig, ID, rankRew, adRew)

} // namespace Proj_ylm
