#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>

namespace Proj_ylm {

/// Columns of SettingConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_SETTING_CONFIG_COLUMNS(F)                                                                   \
    F(float, cameraCoefficient, 0)        /* camera follow factor */                                    \
    F(float, roleMoveSpeed, 0)            /* units per second */                                        \
    F(float, jumpHeightOne, 0)            /* launch speed of the first jump */                          \
    F(float, jumpHeightTwo, 0)            /* launch speed of the second jump */                         \
    F(float, ballSpeed, 0)                /* start speed of the ball, units per second */               \
    F(float, ballSpeedMul, 1.0f)          /* speed factor per target lock */                            \
    F(float, ballMaxSpeed, 0)             /* units per second */                                        \
    F(float, ballSpeedAcc, 0)             /* units per second squared */                                \
    F(float, ballMaxRotateSpeed, 0)       /* degrees per second */                                      \
    F(float, ballRotateAcc, 0)            /* degrees per second squared */                              \
    F(float, hitTheShuttleScope, 0)       /* guard reach */                                             \
    F(float, hitTheShuttleTime, 0)        /* guard window, seconds */                                   \
    F(float, sprintSpeedMul, 1.0f)        /* speed factor of a sprint */                                \
    F(float, sprintTime, 0)               /* seconds */                                                 \
    F(int, killAward, 0)                  /* gold per kill */                                           \
    F(int, killAwardDefeat, 0)            /* gold per kill after a lost match */                        \
    F(int, killAwardVictory, 0)           /* gold per kill after a won match */                         \
    F(float, ballAttackAngle, 60.0f)      /* full width of the aiming cone, degrees */                  \
    F(float, ballAttackNearRandom, 0)     /* percent chance to pick the nearest candidate */            \
    F(int, defaultRole, 0)                /* role skin equipped while none is */                        \
    F(int, defaultWeapon, 0)              /* weapon skin equipped while none is */                      \
    F(int, defaultSkill, 0)               /* skill equipped while none is */                            \
    F(int, defaultBall, 0)                /* ball skin equipped while none is */                        \
    F(std::string, teachAIInfo, {})       /* comma-separated EnemyConfig ids of the teaching match */   \
    F(float, hitTheDieScope, 0)           /* fatal reach */                                             \
    F(int, HorCameraSpeedDefault, 0)                                                                    \
    F(int, HorCameraSpeedMax, 0)                                                                        \
    F(int, VerCameraSpeedDefault, 0)                                                                    \
    F(int, VerCameraSpeedMax, 0)                                                                        \
    F(float, DelayAttackTime, 0)          /* seconds */                                                 \
    F(std::string, jumpGroup, {})         /* jump clip groups: ";" between groups, "," between names */ \
    F(float, playerNoAttactTime, 0)       /* seconds */                                                 \
    F(float, playerNoAttactRg, 0)                                                                       \
    F(float, playerNoAttactInterval, 0)   /* seconds */                                                 \
    F(float, playerNoAttactIntervalRg, 0)                                                               \
    F(std::string, roleDances, {})        /* dance clip names separated by ";" */

/// The single object of match and economy settings.
struct SettingConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_SETTING_CONFIG_COLUMNS)

    /// The object is never a key; its first field stands in, as text.
    GameFramework::ConfigKey UniqueID() const override { return std::to_string(cameraCoefficient); }
};
GF_CONFIG_ROW(SettingConfig, YLM_SETTING_CONFIG_COLUMNS)

} // namespace Proj_ylm
