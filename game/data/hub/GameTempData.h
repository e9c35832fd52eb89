#pragma once

/// Counters of the running app: the first six are set to 0 when a match starts and sent with
/// its result report; `IapFailNumber` counts on across matches.
struct GameTempData {
    int InvincibleNum = 0;             ///< the hero started invincibility
    int ClickInvincibleBtnNum = 0;     ///< taps on the invincibility button
    int GamePickUpGoldNum = 0;         ///< gold picked up in the match
    int ReviveNum = 0;                 ///< revives
    int TriggerInvincibleProgNum = 0;  ///< pick-ups that advance the invincibility progress
    int GameClickDanceNum = 0;         ///< taps on the dance button
    int IapFailNumber = 0;             ///< failed purchases
};
