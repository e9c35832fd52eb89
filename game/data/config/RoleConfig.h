#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

struct RoleConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string roleMod;  ///< template path of the role model
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(RoleConfig, id, roleMod)

} // namespace Proj_ylm
