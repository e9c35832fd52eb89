#pragma once

#include "game/screens/GameScreen.h"

namespace Proj_ylm {

/// The hall: its start button prepares a brawl.
class HallUI : public GameScreen {
    ENGINE_TYPE("Proj_ylm.HallUI")

public:
    /// The start button.
    void ClickStart();
};

} // namespace Proj_ylm
