#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Behaviour of a computer role.
struct EnemyConfig : GameFramework::BaseConfig {
    int id = 0;
    float areaRadius = 0;     ///< reach at which the ball is watched
    float readTime = 0;       ///< seconds before reacting
    float atkRadius = 0;      ///< strike reach
    int edRatio = 0;          ///< percent chance to dodge
    int fa = 0;               ///< base parry percent
    float respectBallSpeed = 0;///< ball speed above which the role backs off
    int lockTarget = 0;       ///< percent chance to aim at the hero
    int useSkill = 0;         ///< percent chance to use the skill
    float dieDis = 0;         ///< reach of a fatal hit
    int skillId = 0;
    int aiOffset = 0;         ///< group key named by GameAiConfig.param
    int roleId = -1;          ///< role skin, -1 = random
    int weaponId = -1;        ///< -1 = random
    int ballId = -1;          ///< -1 = random

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(EnemyConfig, id, areaRadius, readTime, atkRadius, edRatio, fa, respectBallSpeed, lockTarget, useSkill,
                 dieDis, skillId, aiOffset, roleId, weaponId, ballId)

} // namespace Proj_ylm
