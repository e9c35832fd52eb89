#pragma once

#include <string>

namespace Proj_ylm::UI::MainMenu {

/// The outcome of one match, copied wherever it goes.
struct DeadUIData {
    bool m_IsWin = false;      ///< the hero is the last role standing
    std::string m_OtherName;   ///< left empty by the match flow
    std::string m_PlayerName;  ///< left empty by the match flow
    int m_DeadCount = 0;       ///< roles the hero killed
    int m_GetGold = 0;         ///< gold earned by those kills
};

} // namespace Proj_ylm::UI::MainMenu

namespace Proj_ylm {
using UI::MainMenu::DeadUIData;
}
