#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/ui/Lang.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A role skin.
struct RoleConfig : GameFramework::BaseConfig {
    int id = 0;
    GameFramework::Lang goodsName;   ///< display name
    std::string roleMod;             ///< template path of the role model
    int roleEffect = 0;              ///< effect id
    int isTryOut = 0;                ///< 1: may be tried before it is owned
    std::string roleIcon;
    int roleColor = 0;               ///< quality tier

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(RoleConfig, id, goodsName, roleMod, roleEffect, isTryOut, roleIcon, roleColor)

} // namespace Proj_ylm
