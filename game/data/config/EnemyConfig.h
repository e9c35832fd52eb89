#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of EnemyConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_ENEMY_CONFIG_COLUMNS(F)                                                                 \
    F(int, id, 0)                                                                                   \
    F(float, areaRadius, 0)       /* reach at which the ball is watched */                          \
    F(float, readTime, 0)         /* seconds before reacting */                                     \
    F(float, atkRadius, 0)        /* strike reach */                                                \
    F(int, edRatio, 0)            /* percent chance to dodge */                                     \
    F(int, fa, 0)                 /* base parry percent */                                          \
    F(float, respectBallSpeed, 0) /* ball speed above which the role backs off */                   \
    F(int, lockTarget, 0)         /* percent chance to aim at the hero */                           \
    F(int, useSkill, 0)           /* percent chance to use the skill */                             \
    F(float, dieDis, 0)           /* reach of a fatal hit */                                        \
    F(int, skillId, 0)                                                                              \
    F(int, aiOffset, 0)           /* group key named by GameAiConfig.param */                       \
    F(int, roleId, -1)            /* role skin, -1 = random */                                      \
    F(int, weaponId, -1)          /* -1 = random */                                                 \
    F(int, ballId, -1)            /* -1 = random */

/// Behaviour of a computer role.
struct EnemyConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_ENEMY_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(EnemyConfig, YLM_ENEMY_CONFIG_COLUMNS)

} // namespace Proj_ylm
