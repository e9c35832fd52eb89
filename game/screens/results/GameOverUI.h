#pragma once

#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"
#include "game/data/meta/DeadUIData.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Transform;
}

namespace Proj_ylm {

class GameOverRawImg;
class KillRewTipItem;

/// The screen after every match, opened by the after-match chain with the outcome record and
/// a callback: it saves the match's progress, shows the win or lose look with the kills and
/// their gold, offers a video for more gold and leads back to the hall or into the next match.
/// It hides itself for `awaitTime`, then shows itself and calls back.
class GameOverUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.GameOverUI")

public:
    /// Seconds before the screen shows itself; also the hero view's camera swing.
    static inline float awaitTime = 1.5f;
    /// Seconds after creation before "again_Btn" shows.
    static constexpr float kAgainDelay = 3.0f;

    GameOverUI();

    /// "MaskAll" on or off.
    void ShowMask(bool show);
    /// The transform of "killRankBtn"; null without it.
    engine::Transform* KillRankBtn() const;
    void Refresh() override {}

    // Exits and buttons (also reached by the bot and the tests; ignored while hidden)
    void ClickClose();
    void ClickAgain();
    /// The result of the "receive_btn" video.
    void OnVideoResult(bool success);
    void ClickShare();
    void ClickFeedback();
    void ClickChangeSkin();
    void ClickKillRank();
    void ClickRemoveAds();

    // State
    const DeadUIData& Data() const { return m_data; }
    int VideoGold() const { return m_videoGold; }
    /// The 1.5 s wait is over and the screen shows.
    bool IsShown() const { return m_shown; }
    KillRewTipItem* TipItem() const { return m_tipItem.get(); }
    /// The video gold: kills x killAward x killAwardVictory, at least killAwardDefeat.
    static int VideoGoldOf(int kills);

protected:
    void Awake() override;
    void Dispose() override;

private:
    static engine::Routine Opening(std::weak_ptr<GameFramework::UIObject> weak);
    static engine::Routine AgainDelay(std::weak_ptr<GameFramework::UIObject> weak, int generation);
    void ApplyResult();
    void ShowLook(bool win);
    void OnShown();
    void OnBuyADS(const GameFramework::ObjectArray* args);
    void OnKillRankOpenState(const GameFramework::ObjectArray* args);
    void BindClicks();
    /// Coins fly from the element to the gold counter; the gold is already saved.
    void GoldFly(const std::string& from, int amount);
    bool Usable() const { return m_shown && !m_isDispose && !m_leaving; }

    DeadUIData m_data;
    int m_videoGold = 0;
    std::function<void()> m_onShown;
    std::shared_ptr<KillRewTipItem> m_tipItem;
    bool m_opened = false;
    bool m_shown = false;
    bool m_leaving = false;
    bool m_removeAdsBound = false;
    int m_againGeneration = 0;
};

} // namespace Proj_ylm
