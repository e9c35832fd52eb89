#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A kill-ranking opponent.
struct RankAiInfoConfig : GameFramework::BaseConfig {
    int ID = 0;
    std::string aiIcon;
    std::string aiName;
    int aiNation = 0;
    std::vector<std::string> countryCode;   ///< country codes it stands for

    GameFramework::ConfigKey UniqueID() const override { return ID; }
};
GF_CONFIG_FIELDS(RankAiInfoConfig, ID, aiIcon, aiName, aiNation, countryCode)

} // namespace Proj_ylm
