/*
 * Stops game time and offers a choice before an interstitial. ClickNormal restores time, shows the
 * interstitial and closes the screen, while ClickRemove starts the purchase and leaves it open
 * until the BuyADS message arrives. Dispose undoes both the time stop and the listener.
 */
#include "game/screens/store/InsertPackUI.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/purchase/IapController.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/config/StoreConfig.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

InsertPackUI::InsertPackUI() {
    UINode = GameFramework::EUINode::UIStory;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void InsertPackUI::InitializeComponent() {
    engine::Time::SetTimeScale(0);
    MVRModule::GameData()->IsNeedInterTips(1);
    m_row = StoreADSItem::RemoveAdsRow(nullptr);
    // Without a remove-ads row the price text stays as laid out, and ClickRemove then starts no
    // purchase.
    if (auto* price = Get<engine::Text>("PriceTxt"); price && m_row) price->SetText(StoreADSItem::PriceText(m_row->price));
    OnClick(this, "NormalBtn", [](InsertPackUI& ui) { ui.ClickNormal(); });
    OnClick(this, "ReMoveBtn", [](InsertPackUI& ui) { ui.ClickRemove(); });
    MsgDispatcher::AddEventListener(GlobalEventType::BuyADS, EventHandler::From(this, &InsertPackUI::OnBuyADS));
    MVRADHelper::ReportActivity_Start(ActivityEnum::InsertSelect, "", "", "");
}

void InsertPackUI::ClickNormal() {
    AudioDefine::I()->PlayCloseUI();
    // Game time comes back before the interstitial pauses it, or the pause would keep the
    // stopped time it found and give it back when the interstitial closes.
    engine::Time::SetTimeScale(1);
    MVRADHelper::ShowADInterst(true);
    MVRADHelper::ReportActivity_Reward(ActivityEnum::InsertSelect, "101", "", "");
    CloseSelf();
}

void InsertPackUI::ClickRemove() {
    AudioDefine::I()->PlayBtnClick();
    // Does not close the screen: if the purchase is given up, the player can still choose the
    // interstitial.
    if (m_row) IapController::I()->StoreBuyGoods(m_row);
    MVRADHelper::ReportActivity_Reward(ActivityEnum::InsertSelect, "102", "", "");
}

void InsertPackUI::OnBuyADS(const GameFramework::ObjectArray*) {
    // The message can arrive when the screen is already disposed, and it must not be closed a
    // second time.
    if (!m_isDispose) CloseSelf();
}

void InsertPackUI::Dispose() {
    // Closing after a purchase does not pass through ClickNormal, so without this line the game
    // would stay frozen.
    engine::Time::SetTimeScale(1);
    MsgDispatcher::RemoveEventListener(GlobalEventType::BuyADS, EventHandler::From(this, &InsertPackUI::OnBuyADS));
    BaseUI::Dispose();
}

} // namespace Proj_ylm
