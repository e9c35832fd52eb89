#pragma once

namespace Proj_ylm {

/// Integer slots of the saved record; the value is the index in `IntSavedArray` (4 to 20 unnamed).
enum class IntSaved : int {
    DataVersions = 0,
    FinishGameNum = 1,               ///< finished matches
    WinGameNum = 2,                  ///< matches won
    LevelID = 3,                     ///< current level id (0 = not set yet)
    ChangeSkillsNumBer = 21,
    UseRoleID = 22,
    Gold = 23,
    Diamond = 24,
    PlayCount = 25,                  ///< matches started
    HorCameraSpeed = 26,             ///< orbit camera yaw speed
    VerCameraSpeed = 27,             ///< orbit camera pitch speed
    CurrKillRewardID = 28,           ///< progress step of the current kill-plan row (0 = not seeded)
    CurrKillRewardPlan = 29,         ///< kills towards the current kill-plan row
    CurrLevelRewardPlan = 30,
    PlayerCompletLevel = 31,
    IsNeedInterTips = 32,
    DaytTriggerLimitedPackNum = 33,
    LimitedPackRemainingTime = 34,   ///< seconds
    LimitedPackID = 35,
    WinPackRoleCfgId = 36,
    WinPackWeaponCfgId = 37,
    WinPackBallCfgId = 38,
    WinPackDuration = 39,            ///< seconds
    DevilAngelTotalAllVideoNum = 40, ///< rewarded videos played, whatever their outcome
    AngelAllVideoNum = 41,
    DevilAllVideoNum = 42,
    MaxSaved = 200,                  ///< array length, not a slot
};

} // namespace Proj_ylm
