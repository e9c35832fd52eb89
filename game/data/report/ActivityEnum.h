#pragma once

namespace Proj_ylm {

/// Activities of the activity reports.
enum class ActivityEnum : int {
    skinUnlock = 0,
    KillNumber = 1,
    GuideLevel = 2,
    Guide = 3,
    LevelReward = 4,
    KillReward = 5,
    DifficultySelect = 6,
    Share = 7,
    BtnClick = 8,
    Revive = 9,
    KillMatch = 10,
    InsertSelect = 11,
};

} // namespace Proj_ylm
