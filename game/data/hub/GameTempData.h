#pragma once

namespace Proj_ylm {

/// Counters of the match in progress.
struct GameTempData {
    int ReviveNum = 0;
    int InvincibleNum = 0;
    int GamePickUpGoldNum = 0;
    int GameClickDanceNum = 0;
    int IapFailNumber = 0;
    int TriggerInvincibleProgNum = 0;
    int ClickInvincibleBtnNum = 0;
};

} // namespace Proj_ylm
