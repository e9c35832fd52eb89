/*
 * Shows one store card and carries out its sale. Init finds the row by the card's id, binds the
 * callbacks once and draws; after that StoreUI's one-second tick and the RefreshDiamond event
 * redraw it. A video card alternates between its button and a cool-down kept in the store save
 * data, while other cards show a price. Diamond purchases and finished videos both end in Grant,
 * whereas real-money purchases are handed to IapController.
 */
#include "game/screens/store/StorePropItem.h"

#include "engine/ui/Button.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIExtension.h"
#include "game/core/GameUI.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/VideoRowUse.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/purchase/GetPropUIData.h"
#include "game/data/purchase/IapController.h"
#include "game/data/save/IntSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/save/ShopPay.h"
#include "game/data/save/StoreData.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/AudioDefine.h"
#include "sdk/iap/IIap.h"
#include "sdk/iap/IapManager.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {
// The first two are values of storeType, the last one of currencyType, so they do not form one
// series.
constexpr int kBought = 2, kVideo = 3, kRealMoney = 1;

void ReportShown(const std::shared_ptr<StoreConfig>& row) {
    auto* iap = Sdk::IapManager::Instance() ? Sdk::IapManager::Instance()->IapProcedure : nullptr;
    if (!iap) return;
    const std::vector<std::string> keys{ConfigMgr::GetStoreGameKey(row)};
    iap->ReportPayShow(&keys);
}

// Returns the id and count of the first reward entry. A missing or short entry gives {0, 0}, which
// the card displays as 0 and Grant takes as nothing to give.
std::pair<int, int> FirstGoods(const StoreConfig& row) {
    if (row.getProps.empty() || row.getProps.front().datas.size() < 2) return {0, 0};
    return {row.getProps.front().datas[0], row.getProps.front().datas[1]};
}
} // namespace

engine::GameObject* StorePropItem::Child(const char* path) const {
    engine::Transform* t = GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

void StorePropItem::Show(const char* path, bool show) const {
    if (engine::GameObject* go = Child(path)) go->SetActive(show);
}

// Milliseconds are cut to whole seconds and leading zero units are dropped. 3725000 gives 3725
// seconds, so 1 hour, 125 / 60 = 2 minutes and 5 seconds: "1h2m5s". Exactly one hour reads
// "1h0m0s", 59999 reads "59s", and a negative value reads "0s".
std::string StorePropItem::TimeLeftText(std::int64_t ms) {
    const std::int64_t total = ms < 0 ? 0 : ms / 1000;
    const std::int64_t h = total / 3600, m = total % 3600 / 60, s = total % 60;
    if (h > 0) return std::to_string(h) + "h" + std::to_string(m) + "m" + std::to_string(s) + "s";
    if (m > 0) return std::to_string(m) + "m" + std::to_string(s) + "s";
    return std::to_string(s) + "s";
}

// May run again on the same card, since StoreUI calls it on each of its refreshes. The row, the
// save data and the picture are fetched anew each time, while the callbacks are bound only once.
void StorePropItem::Init(std::int64_t nowMs) {
    now = nowMs;
    auto& table = ConfigMgr::I()->dicStore;
    auto it = table.find(m_StoreID);
    m_row = it == table.end() ? nullptr : it->second;
    m_data = MVRModule::GameData()->GetStoreData();
    if (!m_row || !m_data) {
        // A card naming no row shows nothing and sells nothing.
        GameFramework::CLog::Error("商店表中没有该ID:" + std::to_string(m_StoreID));
        GetGameObject()->SetActive(false);
        return;
    }
    if (!m_bound) {
        m_bound = true;
        // The callbacks hold this reference and test it, so a tap, video result or event that
        // comes after the card is destroyed does nothing.
        engine::Ref<StorePropItem> self(this);
        if (engine::GameObject* btn = Child("NormalBtn"))
            GameFramework::UIExtension::AddClick(btn->GetComponent<engine::Button>(), [self] {
                if (self) self->ClickBuy();
            });
        if (engine::GameObject* video = Child("ADSBtn"))
            if (auto* v = video->GetComponent<UIVideoBtn>())
                v->AddVideoPlayCallBack([self](bool ok) {
                    if (self) self->OnVideoResult(ok);
                });
        // A diamond purchase or reward elsewhere can change the balance, so the card redraws on
        // this event as well as on the tick. OnDestroy removes the listener by the same name.
        MsgDispatcher::AddEventListener(GlobalEventType::RefreshDiamond, EventHandler::From(this, "StorePropItem.Refresh", [self](const GameFramework::ObjectArray*) {
            if (self) self->Refresh();
        }));
    }
    if (engine::GameObject* icon = Child("Icon")) GameFramework::UIExtension::SetSprite(icon->GetComponent<engine::Image>(), m_row->iconName, "Common");
    if (engine::GameObject* num = Child("GetNum"))
        if (auto* t = num->GetComponent<engine::Text>()) t->SetText(std::to_string(FirstGoods(*m_row).second));
    if (m_row->storeType == kVideo)
        if (engine::GameObject* video = Child("ADSBtn"))
            if (auto* v = video->GetComponent<UIVideoBtn>()) {
                // The video entry follows the reward: a card whose first goods id is the diamond
                // uses StoreDiamond, any other uses StoreGold.
                v->ResetVideoBtnData(FirstGoods(*m_row).first == GameDefine::DiamondID ? VideoRows::StoreDiamond : VideoRows::StoreGold);
                v->VideoBtnShow(true);
            }
    Refresh();
    // Cards priced in diamonds or paid by video are not reported as shown products.
    if (m_row->currencyType == kRealMoney) ReportShown(m_row);
}

void StorePropItem::ScenedUpData(std::int64_t nowMs) {
    now = nowMs;
    Refresh();
}

// Does nothing until Init has found both the row and the save data. Otherwise it sets every part
// of the card that depends on its state, so it can be called at any time.
void StorePropItem::Refresh() {
    if (!m_row || !m_data) return;
    const int id = m_row->id;
    auto setText = [this](const char* path, const std::string& text) {
        if (engine::GameObject* go = Child(path))
            if (auto* t = go->GetComponent<engine::Text>()) t->SetText(text);
    };
    if (m_row->storeType == kVideo) {
        // An expired cool-down is dropped before it is read below, so the button returns in the
        // same pass. The end moment itself counts as expired: with an end of 5000, a now of 5000
        // removes it.
        if (m_data->IsCDTime(id) && now >= m_data->GetEndTime(id)) m_data->RemoveCDTime(id);
        for (const char* p : {"NormalBtn", "DoubleImg", "MoneyNum", "CostPropIcon"}) Show(p, false);
        Show("ADSBtn", true);
        Show("GetOrCostNumStr", true);
        if (engine::GameObject* go = Child("GetOrCostNumStr"))
            if (auto* t = go->GetComponent<RQDFramework::UI::LangText>()) t->SetText("skin_06");
        const bool cooling = m_data->IsCDTime(id);
        Show("ADSBG", !cooling);
        Show("ADSBtn", !cooling);
        Show("TimeBG", cooling);
        // Here the end still lies ahead of now, yet the last fraction of a second reads "0s"
        // because the text cuts to whole seconds.
        if (cooling) setText("TimeBG/TimeStr", TimeLeftText(m_data->GetEndTime(id) - now));
        return;
    }
    // Hides what another state may have left on before the parts of this one are switched on. The
    // real-money branch below then takes the cost icon away again.
    for (const char* p : {"DoubleImg", "MoneyNum", "GetOrCostNumStr", "TimeBG", "ADSBG", "ADSBtn"}) Show(p, false);
    Show("NormalBtn", true);
    Show("CostPropIcon", true);
    if (m_row->currencyType == kRealMoney) {
        Show("CostPropIcon", false);
        Show("MoneyNum", true);
        setText("MoneyNum", StoreADSItem::PriceText(m_row->price));
    } else {
        Show("GetOrCostNumStr", true);
        // The cast drops any fraction, so a price of 100.0 is shown as "100".
        if (engine::GameObject* go = Child("GetOrCostNumStr"))
            if (auto* t = go->GetComponent<RQDFramework::UI::LangText>()) t->SetValue(std::to_string(static_cast<int>(m_row->price)));
    }
    // The badge was hidden above, so a row without doubling keeps it off; with doubling it stays
    // only while the save data reports a first buy.
    if (m_row->isDouble > 0) Show("DoubleImg", m_data->IsFirstBuy(id));
}

// Real-money rows leave through IapController, and nothing is granted here for them. Diamond rows
// are paid and granted on the spot.
void StorePropItem::ClickBuy() {
    AudioDefine::I()->PlayBtnClick();
    if (!m_row || m_row->storeType != kBought) return;
    if (m_row->currencyType == kRealMoney) {
        IapController::I()->StoreBuyGoods(m_row);
        return;
    }
    const std::optional<ShopPrice> price = ShopPay::ValidPrice(*m_row);
    // Only a valid diamond price goes further; any other is logged before anything is charged.
    if (!price || price->way != PriceWay::Diamond) {
        GameFramework::CLog::Error("商店配置无效:" + std::to_string(m_row->id));
        return;
    }
    // Payment comes before Grant, and any result but Paid ends here with a tip, so goods are not
    // handed out unpaid. Without a language module the tip shows the raw key.
    if (ShopPay::Pay(price->Currency(), price->amount, GoodType::Shop, "gold") != PayResult::Paid) {
        GameFramework::LangModule* lang = MVRModule::Lang();
        TipCtr::I()->ShowTip(lang ? lang->Get("tips_02") : "tips_02");
        return;
    }
    Grant(false);
    Refresh();
}

void StorePropItem::OnVideoResult(bool success) {
    AudioDefine::I()->PlayBtnClick();
    // The cool-down test stops a second result from paying out again while the first cool-down
    // still runs.
    if (!success || !m_row || m_row->storeType != kVideo || m_data->IsCDTime(m_row->id)) return;
    // For a video row the price field holds the cool-down in seconds: 300 gives 300 * 1000 =
    // 300000 ms, counted from the last Init or tick. It is stored before the grant, so a refresh
    // during the grant already sees it.
    m_data->SetEndTime(m_row->id, now + static_cast<std::int64_t>(m_row->price * 1000.0f));
    Grant(true);
    Refresh();
}

// Credits the first reward entry, then plays the gain animation and opens the reward window. The
// flag changes only the source label passed with diamonds and gold, not the amount.
void StorePropItem::Grant(bool video) {
    const auto [goodsId, count] = FirstGoods(*m_row);
    if (goodsId == 0 || count <= 0) return;
    MVRGameDataManage* game = MVRModule::GameData();
    if (goodsId == GameDefine::DiamondID) game->SetDiamond(count, GoodType::Shop, video ? "video" : "");
    else if (goodsId == GameDefine::GoldID) game->SetGold(count, GoodType::Shop, video ? "video" : "diamond");
    else game->AddGoodsNum(goodsId, count);
    // The animation starts at the video button, or at the card itself if its template has no such
    // button.
    engine::GameObject* from = Child("ADSBtn");
    const int total = goodsId == GameDefine::DiamondID ? game->GetDiamond() : game->GetGold();
    TipCtr::I()->PlayGoldAnim(from ? from->GetTransform()->GetPosition() : GetTransform()->GetPosition(), total, count, goodsId);
    GameUI::OpenUI("GetPropUI", GameFramework::ObjectArray{std::vector<GetPropUIData>{{YLMPropType::GoodsType, goodsId, count}}});
}

void StorePropItem::OnDestroy() {
    if (m_bound) MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshDiamond, EventHandler::From(this, "StorePropItem.Refresh", {}));
}

} // namespace Proj_ylm
