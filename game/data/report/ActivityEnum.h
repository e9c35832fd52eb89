#pragma once

namespace Proj_ylm {

/// Activities of the activity reports; sent by name.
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

/// The name of an activity as the reports send it; empty for values outside the enumeration.
const char* ActivityName(ActivityEnum activity);

} // namespace Proj_ylm
