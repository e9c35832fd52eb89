#pragma once

#include "framework/ui/BaseUI.h"
#include "game/data/meta/DeadUIData.h"

namespace Proj_ylm {

/// The game-over screen, opened with its DeadUIData: closing it ("CloseBtn") ends the match
/// (End); "AgainBtn" restarts.
class GameOverUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.GameOverUI")

public:
    void InitializeComponent() override;
    void Refresh() override;
    /// Closes and sets End.
    void ClickClose();
    void ClickPlayAgain();
    DeadUIData Data() const { return GetArg<DeadUIData>(); }

private:
    /// Advances the finished-match, level and win counters and adds the match's gold, once.
    void SaveProgress();
    bool m_progressSaved = false;
};

} // namespace Proj_ylm
