#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/ui/Lang.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of WeaponConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_WEAPON_CONFIG_COLUMNS(F)                                                                      \
    F(int, id, 0)                                                                                         \
    F(GameFramework::Lang, goodsName, {}) /* display name */                                              \
    F(int, isTryOut, 0)                                                                                   \
    F(std::string, icon, {})                                                                              \
    F(std::string, mod, {})               /* text contained in the names of the weapon's model objects */ \
    F(std::string, animator, {})                                                                          \
    F(std::string, Shield, {})            /* comma-separated guard clip names */                          \
    F(std::string, attack, {})            /* comma-separated strike clip names, parallel to Shield */     \
    F(int, hand, 1)                       /* 1 right hand, 2 both hands */                                \
    F(int, hitEffect, 0)                  /* effect id */                                                 \
    F(int, color, 0)                      /* quality tier */                                              \
    F(std::string, wave, {})              /* swing sound id in decimal */

/// A weapon skin.
struct WeaponConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_WEAPON_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(WeaponConfig, YLM_WEAPON_CONFIG_COLUMNS)

} // namespace Proj_ylm
