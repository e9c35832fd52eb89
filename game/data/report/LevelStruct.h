#pragma once

#include <string>

namespace Proj_ylm {

/// The match-end record of the reports (fields in report order).
struct LevelStruct {
    int LevelId = 0;
    int skillUseNum = 0;
    int reviveNum = 0;
    int invincibleNum = 0;
    int skinID = 0;
    int aiGroup = 0;
    int batNum = 0;     ///< balls the hero deflected
    int ballSpeed = 0;  ///< ball speed x 100
    int skillId = 0;
    int killNum = 0;
    int playerRank = 0;
    int weaponId = 0;
    int killEffId = 0;
    int mapId = 0;
    int pickUpGold = 0;
    int clickDanceNum = 0;
    int triggerInvincibleProgNum = 0;
    int clickInvincibleBtnNum = 0;

    /// "LevelId=1 skillUseNum=0 ..." in field order.
    std::string ToString() const;
};

} // namespace Proj_ylm
