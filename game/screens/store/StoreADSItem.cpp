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

void StoreADSItem::Init() {
    auto& table = ConfigMgr::I()->dicStore;
    auto it = table.find(OnlineDataConfig::I()->onLineADS);
    if (it != table.end()) {
        m_row = it->second;
    } else if (!m_row) {
        GameFramework::CLog::Error("CP---无法获取免广告在线参数");
        auto first = table.find(1);
        if (first != table.end()) m_row = first->second;
    }
    if (!m_bound) {
        m_bound = true;
        engine::Ref<StoreADSItem> self(this);
        if (engine::Transform* btn = GetTransform()->Find("BuyBtn"))
            GameFramework::UIExtension::AddClick(btn->GetGameObject()->GetComponent<engine::Button>(), [self] {
                if (self) self->ClickBuy();
            });
        MsgDispatcher::AddEventListener(GlobalEventType::BuyADS, EventHandler::From(this, "StoreADSItem.Refresh", [self](const GameFramework::ObjectArray*) {
            if (self) self->Refresh();
        }));
    }
    Refresh();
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
    std::string price = std::to_string(m_row->price);
    price.erase(price.find_last_not_of('0') + 1);
    if (!price.empty() && price.back() == '.') price.pop_back();
    if (engine::Transform* t = GetTransform()->Find("CanBuy/videoGoldNum"))
        if (auto* text = t->GetGameObject()->GetComponent<engine::Text>()) text->SetText("$" + price);
}

void StoreADSItem::ClickBuy() {
    AudioDefine::I()->PlayBtnClick();
    if (m_row) IapController::I()->StoreBuyGoods(m_row);
}

void StoreADSItem::OnDestroy() {
    if (m_bound) MsgDispatcher::RemoveEventListener(GlobalEventType::BuyADS, EventHandler::From(this, "StoreADSItem.Refresh", {}));
}

} // namespace Proj_ylm
