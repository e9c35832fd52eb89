#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

struct WeaponConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string mod;     ///< text contained in the names of the weapon's model objects
    std::string Shield;  ///< comma-separated guard clip names
    std::string attack;  ///< comma-separated strike clip names, parallel to Shield
    int hand = 1;        ///< 1 right hand, 2 both hands
    int hitEffect = 0;   ///< effect id
    std::string wave;    ///< swing sound id in decimal
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(WeaponConfig, id, mod, Shield, attack, hand, hitEffect, wave)

} // namespace Proj_ylm
