#pragma once

#include "engine/math/Vector3.h"
#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"
#include "game/data/meta/ITipsOverlay.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Proj_ylm {

class CurrencyTextController;
class TipItem;

/// The always-open overlay above the screens: floating text tips from a growing pool, the
/// full-screen transition image and the currency bar with its coin flight.
class TipsUI : public GameFramework::BaseUI, public ITipsOverlay {
    ENGINE_TYPE("Proj_ylm.TipsUI")

public:
    TipsUI();
    ~TipsUI() override;

    /// Shows the text on the oldest idle tip, or on a new clone when none is idle.
    void Show(const std::string& text) override;
    void ShowTransition() override;
    void HideTransition() override;
    /// The currency bar's gold and diamond icons.
    void ShowGold() override;
    void HideGold() override;
    /// The coin flight from `startPos` (world) for a gain of `amount` from `startValue`.
    void PlayGoldAnim(const engine::Vector3& startPos, int startValue, int amount, int goodsId) override;
    /// Puts a finished tip back into the idle queue unless it is there.
    void Set(TipItem* item);
    void Refresh() override {}

    /// Tips waiting to be shown, and all tips made so far.
    int IdleCount() const { return static_cast<int>(m_idle.size()); }
    int PoolSize() const { return static_cast<int>(m_items.size()); }

    void Awake() override;
    void Dispose() override;

private:
    /// The currency bar's texts from the record (arguments of the messages are not read).
    void OnRefreshGold(const GameFramework::ObjectArray* args);
    void OnRefreshDiamond(const GameFramework::ObjectArray* args);
    TipItem* MakeItem();

    std::deque<TipItem*> m_idle;
    std::vector<std::unique_ptr<TipItem>> m_items;
    std::unique_ptr<TipItem> m_template;
    engine::Image* tip = nullptr;
    engine::GameObject* pos = nullptr;
    engine::Image* transition = nullptr;
    CurrencyTextController* GoldRoot = nullptr;
};

} // namespace Proj_ylm
