#pragma once

namespace Proj_ylm {

/// The game's fixed numbers (the vibration values may be changed at run time).
struct GameDefine {
    static constexpr int GoldID = 1001;
    static inline int playBallTime = 100;  ///< vibration of the hero's deflection, milliseconds
    static inline int playBallLv = 80;
    static inline int killAiTime = 300;    ///< vibration of a kill
    static inline int killAiLv = 30;
    /// Name of the game: its data models are created when the framework boots under it.
    static constexpr const char* MineGameName = "Arena";
};

} // namespace Proj_ylm
