/*
 * Gives each activity the text under which reports send it; the returned pointers are string
 * literals, so callers need not copy or free them.
 */
#include "game/data/report/ActivityEnum.h"

namespace Proj_ylm {

const char* ActivityName(ActivityEnum activity) {
    // Without a default case, compilers that check enum switches can point out an enumerator left
    // without a name.
    switch (activity) {
    case ActivityEnum::skinUnlock: return "skinUnlock";
    case ActivityEnum::KillNumber: return "KillNumber";
    case ActivityEnum::GuideLevel: return "GuideLevel";
    case ActivityEnum::Guide: return "Guide";
    case ActivityEnum::LevelReward: return "LevelReward";
    case ActivityEnum::KillReward: return "KillReward";
    case ActivityEnum::DifficultySelect: return "DifficultySelect";
    case ActivityEnum::Share: return "Share";
    case ActivityEnum::BtnClick: return "BtnClick";
    case ActivityEnum::Revive: return "Revive";
    case ActivityEnum::KillMatch: return "KillMatch";
    case ActivityEnum::InsertSelect: return "InsertSelect";
    }
    return "";
}

} // namespace Proj_ylm
