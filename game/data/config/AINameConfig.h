#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

struct AINameConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string nameKey;  ///< text key of the localised name
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(AINameConfig, id, nameKey)

} // namespace Proj_ylm
