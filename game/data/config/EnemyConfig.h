#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

struct EnemyConfig : GameFramework::BaseConfig {
    int id = 0;
    float areaRadius = 0;
    float readTime = 0;
    float atkRadius = 0;
    int fa = 0;                 ///< base parry percent
    float respectBallSpeed = 0;
    int lockTarget = 0;         ///< percent
    float dieDis = 0;
    int skillId = 0;
    int aiOffset = 0;           ///< quality band
    int roleId = -1;            ///< -1 = random
    int weaponId = -1;          ///< -1 = random
    int ballId = -1;            ///< -1 = random
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(EnemyConfig, id, areaRadius, readTime, atkRadius, fa, respectBallSpeed, lockTarget, dieDis, skillId,
                 aiOffset, roleId, weaponId, ballId)

} // namespace Proj_ylm
