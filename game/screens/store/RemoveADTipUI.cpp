/*
 * Sells the ad-removal store row in a small prompt window. Set-up fetches the row through
 * StoreADSItem, prints its price and wires the two buttons. A buy tap only starts the purchase;
 * the window closes later, when the BuyADS event arrives.
 */
#include "game/screens/store/RemoveADTipUI.h"

#include "framework/kernel/MsgDispatcher.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/purchase/IapController.h"
#include "game/data/config/StoreConfig.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

RemoveADTipUI::RemoveADTipUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void RemoveADTipUI::InitializeComponent() {
    m_row = StoreADSItem::RemoveAdsRow(nullptr);
    // Without a row the price label keeps its template text, and ClickBuy then plays only its
    // sound.
    if (auto* price = Get<RQDFramework::UI::LangText>("m_PriceStr"); price && m_row) {
        if (auto* info = price->langTextInfo()) info->isLockText = true;
        price->SetValue(StoreADSItem::PriceText(m_row->price));
    }
    OnClick(this, "buyBtn", [](RemoveADTipUI& ui) { ui.ClickBuy(); });
    OnClick(this, "closeBtn", [](RemoveADTipUI& ui) { ui.ClickClose(); });
    MsgDispatcher::AddEventListener(GlobalEventType::BuyADS, EventHandler::From(this, &RemoveADTipUI::OnBuyADS));
}

void RemoveADTipUI::ClickBuy() {
    AudioDefine::I()->PlayBtnClick();
    if (m_row) IapController::I()->StoreBuyGoods(m_row);
}

void RemoveADTipUI::ClickClose() {
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
}

void RemoveADTipUI::OnBuyADS(const GameFramework::ObjectArray*) {
    // The event may reach a window that is already disposed, which must not be closed again.
    if (!m_isDispose) CloseSelf();
}

void RemoveADTipUI::Dispose() {
    // Names the same object and method as the registration in InitializeComponent, so that the two
    // handlers match.
    MsgDispatcher::RemoveEventListener(GlobalEventType::BuyADS, EventHandler::From(this, &RemoveADTipUI::OnBuyADS));
    BaseUI::Dispose();
}

} // namespace Proj_ylm
