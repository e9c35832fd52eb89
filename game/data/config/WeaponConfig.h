#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/ui/Lang.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A weapon skin.
struct WeaponConfig : GameFramework::BaseConfig {
    int id = 0;
    GameFramework::Lang goodsName;   ///< display name
    int isTryOut = 0;
    std::string icon;
    std::string mod;                 ///< text contained in the names of the weapon's model objects
    std::string animator;
    std::string Shield;              ///< comma-separated guard clip names
    std::string attack;              ///< comma-separated strike clip names, parallel to Shield
    int hand = 1;                    ///< 1 right hand, 2 both hands
    int hitEffect = 0;               ///< effect id
    int color = 0;                   ///< quality tier
    std::string wave;                ///< swing sound id in decimal

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(WeaponConfig, id, goodsName, isTryOut, icon, mod, animator, Shield, attack, hand, hitEffect, color,
                 wave)

} // namespace Proj_ylm
