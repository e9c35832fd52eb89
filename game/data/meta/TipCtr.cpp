/*
 * Forwards tips, the mask and the currency effects to one overlay screen. Init opens it, and each
 * later call looks it up again through the UI module instead of keeping a pointer that could go
 * stale.
 */
#include "game/data/meta/TipCtr.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "game/data/meta/MetaScreens.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ITipsOverlay.h"

namespace Proj_ylm {

void TipCtr::Init() { m_opened = MetaScreens::Open(OverlayScreen); }

ITipsOverlay* TipCtr::Overlay() const {
    if (!m_opened) return nullptr;
    GameFramework::UIModule* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
    GameFramework::BaseUI* screen = ui ? ui->GetUI(OverlayScreen) : nullptr;
    // The module may return a screen that has no scene object; the overlay then counts as absent.
    if (!screen || !screen->sceneObject) return nullptr;
    return dynamic_cast<ITipsOverlay*>(screen);
}

void TipCtr::ShowTip(const std::string& text) {
    if (ITipsOverlay* tips = Overlay()) tips->Show(text);
}
void TipCtr::ShowMask() {
    if (ITipsOverlay* tips = Overlay()) tips->ShowTransition();
}
void TipCtr::HideMask() {
    if (ITipsOverlay* tips = Overlay()) tips->HideTransition();
}
void TipCtr::ShowGold() {
    if (ITipsOverlay* tips = Overlay()) tips->ShowGold();
}
void TipCtr::HideGold() {
    if (ITipsOverlay* tips = Overlay()) tips->HideGold();
}
void TipCtr::PlayGoldAnim(const engine::Vector3& startPos, int newTotal, int amount, int goodsId) {
    // The overlay takes the starting total, so a new total of 150 with an amount of 50 counts up
    // from 100.
    if (ITipsOverlay* tips = Overlay()) tips->PlayGoldAnim(startPos, newTotal - amount, amount, goodsId);
}

} // namespace Proj_ylm
