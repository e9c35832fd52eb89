#pragma once

#include "game/core/RazudGameState.h"
#include "game/screens/GameScreen.h"

namespace Proj_ylm {

/// The guide screen of the first launch: starts the match of the mode it was opened with.
class GuideSoloUI : public GameScreen {
    ENGINE_TYPE("Proj_ylm.GuideSoloUI")

public:
    void OnOpen(const GameFramework::ObjectArray& args) override;
    void ClickStart();
    GameMode Mode() const { return m_mode; }

private:
    GameMode m_mode = GameMode::Teaching;
};

} // namespace Proj_ylm
