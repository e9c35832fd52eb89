#pragma once

#include "game/screens/DeadUIData.h"
#include "game/screens/GameScreen.h"

namespace Proj_ylm {

/// The game-over screen: closing it ends the match (End); play-again restarts.
class GameOverUI : public GameScreen {
    ENGINE_TYPE("Proj_ylm.GameOverUI")

public:
    void OnOpen(const GameFramework::ObjectArray& args) override;
    /// Closes and sets End.
    void ClickClose();
    void ClickPlayAgain();
    const DeadUIData& Data() const { return m_data; }

private:
    DeadUIData m_data;
};

} // namespace Proj_ylm
