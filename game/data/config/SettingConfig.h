#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>

namespace Proj_ylm {

/// The single object of match and economy settings.
struct SettingConfig : GameFramework::BaseConfig {
    float cameraCoefficient = 0;        ///< camera follow factor
    float roleMoveSpeed = 0;            ///< units per second
    float jumpHeightOne = 0;            ///< launch speed of the first jump
    float jumpHeightTwo = 0;            ///< launch speed of the second jump
    float ballSpeed = 0;                ///< start speed of the ball, units per second
    float ballSpeedMul = 1.0f;          ///< speed factor per target lock
    float ballMaxSpeed = 0;             ///< units per second
    float ballSpeedAcc = 0;             ///< units per second squared
    float ballMaxRotateSpeed = 0;       ///< degrees per second
    float ballRotateAcc = 0;            ///< degrees per second squared
    float hitTheShuttleScope = 0;       ///< guard reach
    float hitTheShuttleTime = 0;        ///< guard window, seconds
    float sprintSpeedMul = 1.0f;        ///< speed factor of a sprint
    float sprintTime = 0;               ///< seconds
    int killAward = 0;                  ///< gold per kill
    int killAwardDefeat = 0;            ///< gold per kill after a lost match
    int killAwardVictory = 0;           ///< gold per kill after a won match
    float ballAttackAngle = 60.0f;      ///< full width of the aiming cone, degrees
    float ballAttackNearRandom = 0;     ///< percent chance to pick the nearest candidate
    int defaultRole = 0;                ///< role skin equipped while none is
    int defaultWeapon = 0;              ///< weapon skin equipped while none is
    int defaultSkill = 0;               ///< skill equipped while none is
    int defaultBall = 0;                ///< ball skin equipped while none is
    std::string teachAIInfo;            ///< comma-separated EnemyConfig ids of the teaching match
    float hitTheDieScope = 0;           ///< fatal reach
    int HorCameraSpeedDefault = 0;
    int HorCameraSpeedMax = 0;
    int VerCameraSpeedDefault = 0;
    int VerCameraSpeedMax = 0;
    float DelayAttackTime = 0;          ///< seconds
    std::string jumpGroup;              ///< jump clip groups: ";" between groups, "," between names
    float playerNoAttactTime = 0;       ///< seconds
    float playerNoAttactRg = 0;
    float playerNoAttactInterval = 0;   ///< seconds
    float playerNoAttactIntervalRg = 0;
    std::string roleDances;             ///< dance clip names separated by ";"

    /// The object is never a key; its first field stands in, as text.
    GameFramework::ConfigKey UniqueID() const override { return std::to_string(cameraCoefficient); }
};
GF_CONFIG_FIELDS(SettingConfig, cameraCoefficient, roleMoveSpeed, jumpHeightOne, jumpHeightTwo, ballSpeed, ballSpeedMul,
                 ballMaxSpeed, ballSpeedAcc, ballMaxRotateSpeed, ballRotateAcc, hitTheShuttleScope, hitTheShuttleTime,
                 sprintSpeedMul, sprintTime, killAward, killAwardDefeat, killAwardVictory, ballAttackAngle,
                 ballAttackNearRandom, defaultRole, defaultWeapon, defaultSkill, defaultBall, teachAIInfo, hitTheDieScope,
                 HorCameraSpeedDefault, HorCameraSpeedMax, VerCameraSpeedDefault, VerCameraSpeedMax, DelayAttackTime,
                 jumpGroup, playerNoAttactTime, playerNoAttactRg, playerNoAttactInterval, playerNoAttactIntervalRg,
                 roleDances)

} // namespace Proj_ylm
