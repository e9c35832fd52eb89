#pragma once

#include <string>

namespace Proj_ylm {

/// What the game-over screen shows.
struct DeadUIData {
    bool m_IsWin = false;
    std::string m_OtherName;
    std::string m_PlayerName;
    int m_DeadCount = 0;  ///< kills of the hero
    int m_GetGold = 0;
};

} // namespace Proj_ylm
