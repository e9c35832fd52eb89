#pragma once

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUI.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace platform::tween {
class Tween;
}

namespace Proj_ylm {

class KillRankItem;

/// The kill-ranking board: one row per contestant in board order, the player's change of rank
/// shown as two rows swapping places. Closing it over the result screen shrinks it into that
/// screen's kill-ranking button; its disposal settles the board, so the next opening animates
/// only what changed after this one.
class KillRankUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.KillRankUI")

public:
    /// Vertical distance between two rows of the board.
    static constexpr float kRowSpacing = 149.0f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kCloseDelay = 0.5f;

    KillRankUI();
    void Refresh() override {}

    /// At a match start: a contest that opens now shows the board over the paused match.
    static void OpenAtMatchStart();

    /// Builds the rows and starts the player's move when the rank changed.
    void RankLogic();
    /// With the contest's end reached the close button takes no press.
    void IsEndKillRank();
    /// The close button.
    void ClickClose();

    // State
    const std::vector<std::shared_ptr<KillRankItem>>& Items() const { return m_itemLst; }
    KillRankItem* PlayerItem() const { return m_playerItem.get(); }
    /// The rival now at the player's previous rank; null when none.
    KillRankItem* ChangeItem() const { return m_changeItem.get(); }
    bool IsRankChange() const { return m_isRankChange; }

protected:
    void Awake() override;
    void Dispose() override;

private:
    static engine::Routine CloseLater(std::weak_ptr<GameFramework::UIObject> weak);

    std::vector<std::shared_ptr<KillRankItem>> m_itemLst;
    std::shared_ptr<KillRankItem> m_playerItem;
    std::shared_ptr<KillRankItem> m_changeItem;
    bool m_isRankChange = false;
    bool m_closing = false;
    engine::Ref<engine::GameObject> m_animRoot;
    std::vector<std::shared_ptr<platform::tween::Tween>> m_closeTweens;
};

} // namespace Proj_ylm
