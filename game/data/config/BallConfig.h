#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

struct BallConfig : GameFramework::BaseConfig {
    int id = 0;
    std::string mod;     ///< template path under "Ball/"
    int ownerEffect = 0; ///< effect id shown on the skin
    int killEffect = 0;  ///< effect id at the victim
    int killHit = 0;     ///< sound id of the kill
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(BallConfig, id, mod, ownerEffect, killEffect, killHit)

} // namespace Proj_ylm
