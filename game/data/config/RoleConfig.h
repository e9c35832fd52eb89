#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/ui/Lang.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of RoleConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_ROLE_CONFIG_COLUMNS(F)                                                                  \
    F(int, id, 0)                                                                                   \
    F(GameFramework::Lang, goodsName, {}) /* display name */                                        \
    F(std::string, roleMod, {})           /* template path of the role model */                     \
    F(int, roleEffect, 0)                 /* effect id */                                           \
    F(int, isTryOut, 0)                   /* 1: may be tried before it is owned */                  \
    F(std::string, roleIcon, {})                                                                    \
    F(int, roleColor, 0)                  /* quality tier */

/// A role skin.
struct RoleConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_ROLE_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(RoleConfig, YLM_ROLE_CONFIG_COLUMNS)

} // namespace Proj_ylm
