/*
 * Runs the ad-removal card of the store and supplies the row lookup and price text that other
 * store screens reuse. Init picks the row, binds the button and the BuyADS listener once, draws
 * the card and reports the product as shown. A purchase comes back as BuyADS, which redraws the
 * card from the saved flag.
 */
#include "game/screens/store/StoreADSItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/purchase/IapController.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/support/AudioDefine.h"
#include "sdk/iap/IIap.h"
#include "sdk/iap/IapManager.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

// The result is null only when row 1 is absent too, so callers test it before use.
std::shared_ptr<StoreConfig> StoreADSItem::RemoveAdsRow(std::shared_ptr<StoreConfig> previous) {
    auto& table = ConfigMgr::I()->dicStore;
    auto it = table.find(OnlineDataConfig::I()->onLineADS);
    if (it != table.end()) return it->second;
    if (previous) return previous;
    GameFramework::CLog::Error("CP---无法获取免广告在线参数");
    auto first = table.find(1);
    return first != table.end() ? first->second : nullptr;
}

std::string StoreADSItem::PriceText(float price) {
    std::string text = std::to_string(price);
    // The decimal point stops the stripping, so whole-number zeros survive: 10 becomes
    // "10.000000", then "10.", and the next line drops the point to give "10". 2.99 becomes
    // "2.990000", then "2.99".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return "$" + text;
}

void StoreADSItem::Init() {
    m_row = RemoveAdsRow(m_row);
    // StoreUI::Refresh calls Init on every refresh; the flag keeps one click handler and one
    // listener per card.
    if (!m_bound) {
        m_bound = true;
        engine::Ref<StoreADSItem> self(this);
        if (engine::Transform* btn = GetTransform()->Find("BuyBtn"))
            GameFramework::UIExtension::AddClick(btn->GetGameObject()->GetComponent<engine::Button>(), [self] {
                if (self) self->ClickBuy();
            });
        // OnDestroy removes this listener by the same object and name with an empty callback, so
        // both strings must stay identical.
        MsgDispatcher::AddEventListener(GlobalEventType::BuyADS, EventHandler::From(this, "StoreADSItem.Refresh", [self](const GameFramework::ObjectArray*) {
            if (self) self->Refresh();
        }));
    }
    Refresh();
    // Runs on each Init, not only on the first one.
    if (m_row)
        if (auto* iap = Sdk::IapManager::Instance() ? Sdk::IapManager::Instance()->IapProcedure : nullptr) {
            const std::vector<std::string> keys{ConfigMgr::GetStoreGameKey(m_row)};
            iap->ReportPayShow(&keys);
        }
}

void StoreADSItem::Refresh() {
    const bool bought = MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsBuyADFree);
    auto show = [this](const char* path, bool on) {
        if (engine::Transform* t = GetTransform()->Find(path)) t->GetGameObject()->SetActive(on);
    };
    show("BuyBtn", !bought);
    show("CanBuy", !bought);
    show("CanNotBuy", bought);
    if (!m_row) return;
    if (engine::Transform* t = GetTransform()->Find("CanBuy/videoGoldNum"))
        if (auto* text = t->GetGameObject()->GetComponent<engine::Text>()) text->SetText(PriceText(m_row->price));
}

void StoreADSItem::ClickBuy() {
    AudioDefine::I()->PlayBtnClick();
    if (m_row) IapController::I()->StoreBuyGoods(m_row);
}

void StoreADSItem::OnDestroy() {
    if (m_bound) MsgDispatcher::RemoveEventListener(GlobalEventType::BuyADS, EventHandler::From(this, "StoreADSItem.Refresh", {}));
}

} // namespace Proj_ylm
