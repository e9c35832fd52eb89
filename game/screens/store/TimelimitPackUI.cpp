/*
 * Sells the limited-time pack held by LimitedPackCtr. Set-up checks the pack row, fills in rewards
 * and prices, then starts a countdown and listens for finished purchases. A buy tap only starts
 * the purchase; the completion event carrying the pack's own key ends the offer and closes the
 * window.
 */
#include "game/screens/store/TimelimitPackUI.h"

#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/PackConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/purchase/IapController.h"
#include "game/data/purchase/PackGrant.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"
#include "game/support/SKTool.h"
#include "sdk/iap/IIap.h"
#include "sdk/iap/IapManager.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

TimelimitPackUI::TimelimitPackUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void TimelimitPackUI::InitializeComponent() {
    // Wired before the checks below, so the window can be closed even when there is no offer.
    OnClick(this, "closeBtn", [](TimelimitPackUI& ui) { ui.ClickClose(); });
    m_pack = LimitedPackCtr::I()->packConfig;
    if (!m_pack) return;  // no offer: nothing to sell
    // A row that fails the check closes the window before the buy button, countdown and listener
    // are set up; m_buyKey stays empty.
    if (!PackGrant::CheckRow(*m_pack)) {
        m_pack = nullptr;
        CloseSelf();
        return;
    }
    MVRModule::GameData()->IsLimitedPackAutoOpen(true);
    // The count is the second value of a reward entry, so datas of {7, 200} show "x200". A missing
    // or short entry gives 0 instead of reading past the end.
    auto count = [this](std::size_t i) {
        const auto& rew = m_pack->rew;
        return i < rew.size() && rew[i].datas.size() > 1 ? rew[i].datas[1] : 0;
    };
    auto setText = [this](const char* name, const std::string& text) {
        if (auto* t = Get<engine::Text>(name)) t->SetText(text);
    };
    setText("rew01Txt", "x" + std::to_string(count(0)));
    setText("rew02Txt", "x" + std::to_string(count(1)));
    setText("discountBeforeTxt", StoreADSItem::PriceText(m_pack->discountBefore));
    setText("discountAfterTxt", StoreADSItem::PriceText(m_pack->discountAfter));
    // An empty key stands for a pack without a product: ClickBuy then starts no purchase and
    // OnBought accepts no event.
    m_buyKey = ConfigMgr::I()->GetPackBuyKey(m_pack->id).value_or("");
    OnClick(this, "buyBtn", [](TimelimitPackUI& ui) { ui.ClickBuy(); });
    m_updateId = GameFramework::UpdateManager::AddHandle(GameFramework::UpdateHandle::From(this, &TimelimitPackUI::Tick));
    // Fills in the time at once instead of waiting for the first update.
    Tick();
    if (auto* iap = Sdk::IapManager::Instance() ? Sdk::IapManager::Instance()->IapProcedure : nullptr) {
        const std::vector<std::string> keys{m_buyKey};
        iap->ReportPayShow(&keys);
    }
    MsgDispatcher::AddEventListener(GlobalEventType::IapConsumableBuyComplete, EventHandler::From(this, &TimelimitPackUI::OnBought));
}

void TimelimitPackUI::Tick() {
    if (m_isDispose) return;
    if (auto* t = Get<RQDFramework::UI::LangText>("timeTxt"))
        t->SetFormatText("Gift_02", {SKTool::ToDataTime(MVRModule::GameData()->LimitedPackRemainingTime())});
}

void TimelimitPackUI::ClickBuy() {
    AudioDefine::I()->PlayBtnClick();
    if (!m_buyKey.empty()) IapController::I()->BuyGoods(m_buyKey);
}

void TimelimitPackUI::ClickClose() {
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
}

void TimelimitPackUI::OnBought(const GameFramework::ObjectArray* args) {
    // Other purchases leave the offer running.
    const std::string key = args && !args->empty() && (*args)[0].As<std::string>() ? *(*args)[0].As<std::string>() : "";
    // The empty test matters when the pack has no product: an event without a key would otherwise
    // equal the empty m_buyKey and end the offer.
    if (m_isDispose || key.empty() || key != m_buyKey) return;
    // Ends the offer itself; closing the window by its button leaves the offer running.
    LimitedPackCtr::I()->LimitedPackEnd();
    CloseSelf();
}

void TimelimitPackUI::Dispose() {
    // Reached also after set-up stopped early, when no listener was added. The update handle has
    // m_updateId to tell whether it was registered, and is removed so that Tick no longer runs on
    // this window.
    MsgDispatcher::RemoveEventListener(GlobalEventType::IapConsumableBuyComplete, EventHandler::From(this, &TimelimitPackUI::OnBought));
    if (m_updateId != -1) GameFramework::UpdateManager::RemoveHandle(GameFramework::UpdateHandle::From(this, &TimelimitPackUI::Tick));
    m_updateId = -1;
    BaseUI::Dispose();
}

} // namespace Proj_ylm
