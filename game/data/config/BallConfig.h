#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"
#include "framework/ui/Lang.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A ball skin.
struct BallConfig : GameFramework::BaseConfig {
    int id = 0;
    GameFramework::Lang goodsName;   ///< display name
    int killColor = 0;               ///< quality tier
    int isTryOut = 0;                ///< 1: may be tried before it is owned
    std::string icon;                ///< icon sprite
    std::string mod;                 ///< template name under "Ball/"
    int ownerEffect = 0;             ///< effect id shown on the skin
    std::string showAngle;           ///< preview angles
    int killEffect = 0;              ///< effect id at the victim
    int killHit = 0;                 ///< sound id of the kill
    int weaponHitBall = 0;           ///< sound id of a deflection

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(BallConfig, id, goodsName, killColor, isTryOut, icon, mod, ownerEffect, showAngle, killEffect,
                 killHit, weaponHitBall)

} // namespace Proj_ylm
