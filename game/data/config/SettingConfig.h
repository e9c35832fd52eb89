#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// The single row of match settings.
struct SettingConfig : GameFramework::BaseConfig {
    int id = 1;
    int killAward = 0;               ///< gold per kill
    float ballSpeedMul = 1.0f;       ///< speed factor per target lock
    float ballAttackAngle = 60.0f;   ///< full width of the aiming cone, degrees
    float ballAttackNearRandom = 0;  ///< percent chance to pick the nearest candidate
    float ballMaxRotateSpeed = 0;    ///< degrees per second
    float ballRotateAcc = 0;         ///< degrees per second squared
    float roleMoveSpeed = 0;         ///< units per second
    float jumpHeightOne = 0;         ///< launch speed of the first jump
    float jumpHeightTwo = 0;         ///< launch speed of the second jump
    float hitTheShuttleScope = 0;    ///< guard reach
    float hitTheDieScope = 0;        ///< fatal reach
    float hitTheShuttleTime = 0;     ///< guard window, seconds
    std::string teachAIInfo;         ///< comma-separated EnemyConfig ids of the teaching match
    std::string jumpGroup;           ///< jump clip groups: ";" between groups, "," between names
    std::string roleDances;          ///< dance clip names separated by ";"
    int HorCameraSpeedDefault = 0;
    int VerCameraSpeedDefault = 0;
    GameFramework::ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_FIELDS(SettingConfig, id, killAward, ballSpeedMul, ballAttackAngle, ballAttackNearRandom, ballMaxRotateSpeed,
                 ballRotateAcc, roleMoveSpeed, jumpHeightOne, jumpHeightTwo, hitTheShuttleScope, hitTheDieScope,
                 hitTheShuttleTime, teachAIInfo, jumpGroup, roleDances, HorCameraSpeedDefault, VerCameraSpeedDefault)

} // namespace Proj_ylm
