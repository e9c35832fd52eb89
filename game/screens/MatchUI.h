#pragma once

#include "game/screens/GameScreen.h"

namespace Proj_ylm {

/// The match-making screen: closes and starts the match when it sees WaitStart.
class MatchUI : public GameScreen {
    ENGINE_TYPE("Proj_ylm.MatchUI")

protected:
    void Update() override;
};

} // namespace Proj_ylm
