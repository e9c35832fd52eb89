#pragma once

#include "engine/math/Vector3.h"
#include "game/support/Singleton.h"

#include <string>

namespace Proj_ylm {

class ITipsOverlay;

/// The one entry for floating tips, the transition mask, the currency bar and its coin flight:
/// each call goes to the tips overlay opened by `Init`, and does nothing without it.
class TipCtr : public Singleton<TipCtr> {
public:
    static constexpr const char* OverlayScreen = "TipsUI";

    /// Opens the overlay through the UI module and keeps it.
    void Init() override;
    void ShowTip(const std::string& text);
    void ShowMask();
    void HideMask();
    void ShowGold();
    void HideGold();
    /// Coins fly from `startPos` to the counter of `goodsId`, which counts up from
    /// newTotal - amount by amount.
    void PlayGoldAnim(const engine::Vector3& startPos, int newTotal, int amount, int goodsId);

private:
    ITipsOverlay* Overlay() const;

    bool m_opened = false;
};

} // namespace Proj_ylm
