/*
 * Runs the detail panel of one pack. Init checks the row, finds the panel's children, picks the
 * way to get the pack from the online config and shows the matching button. A purchase comes back
 * as an IapNonConsumableBuyComplete message, while video results reach OnVideoResult, which counts
 * them and grants the pack. Ownership and video counts live in the saved game data, not in this
 * object. The listeners hold a bare `this`, so Clear must run before the item is destroyed.
 */
#include "game/screens/store/DevilAngelItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/GameUI.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/config/PackConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/purchase/IapController.h"
#include "game/data/purchase/PackGrant.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/screens/store/PackSkinSlot.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "game/support/AudioDefine.h"
#include "game/support/MVRObjectTool.h"
#include "sdk/iap/IIap.h"
#include "sdk/iap/IapManager.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using RQDFramework::UI::LangText;

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A row with any other id is treated as the angel pack by the methods below.
bool IsDemon(const PackConfig& pack) { return pack.id == static_cast<int>(GameDefine::DevilAngeEnum::Demon); }

// A pack without a key gives an empty string, which Init refuses when the online type is 0.
std::string BuyKey(const PackConfig& pack) { return ConfigMgr::I()->GetPackBuyKey(pack.id).value_or(""); }

// Gives an empty Ref when nothing is found, so a panel may lack some of these children and each
// use tests for them.
template <class T>
engine::Ref<T> Descendant(engine::GameObject* root, const char* name) {
    return engine::Ref<T>(MVRObjectTool::GetOutChildCompent<T>(root, name));
}

void Grey(engine::Component* button) {
    if (!button) return;
    if (auto* image = button->GetGameObject()->GetComponent<engine::Image>()) image->SetColor(kGrey);
}

} // namespace

bool DevilAngelItem::Init(engine::GameObject* obj, std::shared_ptr<PackConfig> pack) {
    // Comes before the checks, so the previous pack's listeners are gone even when the new row is
    // refused. The fields are assigned only after the last check, so a refused row leaves them as
    // they were.
    Clear();
    if (!obj || !pack) {
        GameFramework::CLog::Error("天使恶魔礼包：礼包不存在");
        return false;
    }
    if (!PackGrant::CheckRow(*pack)) return false;
    // The key matters only for buying; a pack got through videos may do without one.
    if (BuyKey(*pack).empty() && OnlineDataConfig::I()->onlineAngleGiftGetType == 0) {
        GameFramework::CLog::Error("天使恶魔礼包：没有购买Key packId=[" + std::to_string(pack->id) + "]");
        return false;
    }
    m_Obj = obj;
    m_Pack = std::move(pack);
    BuyBtn = Descendant<engine::Button>(obj, "BuyBtn");
    videoBtn = Descendant<MVRVideoBtn>(obj, "videoBtn");
    totalVideotxt = Descendant<LangText>(obj, "totalVideotxt");
    if (engine::Transform* root = MVRObjectTool::GetOutChild(obj->GetTransform(), "ItemRoot")) ItemRoot = root;
    OriginalPriceTxt = Descendant<engine::Text>(obj, "OriginalPriceTxt");
    buyPriceTxt = Descendant<LangText>(obj, "buyPriceTxt");
    // An earlier BoughtState may have left this same button disabled.
    if (BuyBtn) BuyBtn->SetInteractable(true);
    MsgDispatcher::AddEventListener(GlobalEventType::IapNonConsumableBuyComplete, EventHandler::From(this, &DevilAngelItem::OnNonConsumableBought));
    m_listening = true;
    const int type = OnlineDataConfig::I()->onlineAngleGiftGetType;
    // Type 1 is FreeAfterVideos and 2 is Videos; any other number falls back to Buy.
    m_GetType = type == 1 ? GetType::FreeAfterVideos : type == 2 ? GetType::Videos : GetType::Buy;
    if (m_Pack->rewardType != 1) ShowItems();
    // Both price texts read as on the other pack screens: the struck price is the one before
    // the discount, the button shows the one the player pays.
    if (auto* text = OriginalPriceTxt.Get()) text->SetText(StoreADSItem::PriceText(m_Pack->discountBefore));
    if (auto* text = buyPriceTxt.Get()) {
        if (auto* info = text->langTextInfo()) info->isLockText = true;  // a price, not a language key
        text->SetValue(StoreADSItem::PriceText(m_Pack->discountAfter));
    }
    ShowGetButton();
    // Must follow ShowGetButton, which sets the button up as if the pack were not owned. With a
    // total of 5 against a needed 3 it enables the free claim, and ClaimedState then turns it off
    // again.
    if (Owned()) m_GetType == GetType::Buy ? BoughtState() : ClaimedState();
    return true;
}

void DevilAngelItem::ShowItems() {
    engine::Transform* root = ItemRoot.Get();
    if (!root) return;
    int slot = 0;
    // An entry holds the kind at index 0 and the id at index 1. `slot` moves on only for the three
    // skin kinds, so a role, a goods entry and a ball fill children 0 and 1 with no gap. Entries
    // beyond the last child are dropped.
    for (const auto& entry : m_Pack->rew) {
        if (entry.datas.size() < 2 || slot >= root->GetChildCount()) continue;
        const auto kind = static_cast<YLMPropType>(entry.datas[0]);
        if (kind != YLMPropType::RoleType && kind != YLMPropType::WeaponType && kind != YLMPropType::BallType) continue;
        PackSkinSlot::Show(root->GetChild(slot++), kind, entry.datas[1]);
    }
}

void DevilAngelItem::ShowGetButton() {
    MVRVideoBtn* video = videoBtn.Get();
    // All three parts are hidden first, so that a panel used before with another type shows only
    // what its branch below turns on.
    if (video) video->GetGameObject()->SetActive(false);
    if (auto* total = totalVideotxt.Get()) total->GetGameObject()->SetActive(false);
    if (auto* buy = BuyBtn.Get()) buy->GetGameObject()->SetActive(false);
    const int value = OnlineDataConfig::I()->onlineAngleGiftValue;
    // Uses `video` without a test, so it may be called only after a branch has checked it for
    // null. AddVideoBtnEvent handles the click sound and AddVideoPlayCallBack the outcome.
    auto wireVideo = [this, video] {
        video->AddVideoBtnEvent([](bool) { AudioDefine::I()->PlayBtnClick(); });
        video->AddVideoPlayCallBack([this](bool success) { OnVideoResult(success); });
    };
    switch (m_GetType) {
    case GetType::Videos:
        if (!video) return;
        video->GetGameObject()->SetActive(true);
        video->SetInteractable(true);
        video->RefresState(MVRVideoBtn::VideoBtnState::Video);
        wireVideo();
        // Progress as watched/needed: two videos out of five read "2/5".
        if (auto* text = VideoText()) text->SetValue(std::to_string(PackVideos()) + "/" + std::to_string(value));
        break;
    case GetType::FreeAfterVideos: {
        if (!video) return;
        // This total is not kept per pack, unlike PackVideos: both sides read the same number.
        const int total = MVRModule::GameData()->DevilAngelTotalAllVideoNum();
        video->GetGameObject()->SetActive(true);
        video->RefresState(MVRVideoBtn::VideoBtnState::Free);
        wireVideo();
        if (auto* text = totalVideotxt.Get()) {
            text->GetGameObject()->SetActive(true);
            text->SetFormatText("Gift_13", {std::to_string(total), std::to_string(value)});
        }
        // With 3 needed, a total of 2 leaves the button off and 3 turns it on.
        video->SetInteractable(total >= value);
        if (auto* text = VideoText()) text->SetText("skin_06");
        break;
    }
    case GetType::Buy:
        if (auto* buy = BuyBtn.Get()) {
            buy->GetGameObject()->SetActive(true);
            // Listeners add up, so a second Init without the Clear at its start would run ClickBuy
            // twice for one click.
            buy->onClick.AddListener([this] { ClickBuy(); });
        }
        if (auto* iap = Sdk::IapManager::Instance() ? Sdk::IapManager::Instance()->IapProcedure : nullptr) {
            const std::vector<std::string> keys{BuyKey(*m_Pack)};
            iap->ReportPayShow(&keys);
        }
        break;
    }
}

void DevilAngelItem::ClickBuy() {
    AudioDefine::I()->PlayBtnClick();
    // Ownership is asked again at the click. The purchase's outcome is not known here; it arrives
    // in OnNonConsumableBought.
    if (!m_Pack || Owned()) return;
    IapController::I()->BuyGoods(BuyKey(*m_Pack));
}

void DevilAngelItem::OnVideoResult(bool success) {
    // A result that arrives once the pack is owned neither counts nor grants.
    if (!success || !m_Pack || Owned()) return;
    const int value = OnlineDataConfig::I()->onlineAngleGiftValue;
    if (m_GetType == GetType::Videos) {
        const int count = PackVideos() + 1;
        // Saved before the comparison, so progress is kept when the pack is not yet earned. With 5
        // needed, the fourth video stores 4 and returns, and the fifth stores 5 and grants.
        SetPackVideos(count);
        if (auto* text = VideoText()) text->SetValue(std::to_string(count) + "/" + std::to_string(value));
        if (count < value) return;
        Grant();
        ClaimedState();
    } else if (m_GetType == GetType::FreeAfterVideos) {
        // Checked again at claim time, against the online value as it is now rather than when the
        // button was drawn.
        if (MVRModule::GameData()->DevilAngelTotalAllVideoNum() < value) return;
        Grant();
        ClaimedState();
        // The claim uses up the shared total, so the other side has to gather its videos from 0.
        MVRModule::GameData()->DevilAngelTotalAllVideoNum(0);
    }
}

void DevilAngelItem::Grant() {
    const std::vector<GetPropUIData> list = PackGrant::GrantDevilAngelPack(*m_Pack);
    GameUI::OpenUI("GetPropUI", GameFramework::ObjectArray{list});
}

void DevilAngelItem::OnNonConsumableBought(const GameFramework::ObjectArray* args) {
    // Only this pack's own purchase: remove-ads is a non-consumable too.
    const std::string* key = args && !args->empty() ? (*args)[0].As<std::string>() : nullptr;
    if (!m_Pack || !key || *key != BuyKey(*m_Pack)) return;
    // Only the button's look changes here; this method grants nothing.
    BoughtState();
}

void DevilAngelItem::ClaimedState() {
    if (MVRVideoBtn* video = videoBtn.Get()) {
        video->SetInteractable(false);
        Grey(video);
        if (engine::GameObject* mark = MVRObjectTool::GetOutChild(video->GetGameObject(), "adPrefabs")) mark->SetActive(false);
    }
    if (auto* text = VideoText()) text->SetText("Gift_14");
    if (auto* total = totalVideotxt.Get()) total->GetGameObject()->SetActive(false);
}

void DevilAngelItem::BoughtState() {
    if (auto* buy = BuyBtn.Get()) {
        buy->SetInteractable(false);
        Grey(buy);
    }
    if (auto* text = buyPriceTxt.Get()) {
        // Init locked the text to show a raw price. The lock has to be lifted before SetText so
        // that "Gift_11" is taken as a language key.
        if (auto* info = text->langTextInfo()) info->isLockText = false;
        text->SetText("Gift_11");
    }
}

// May be called repeatedly: `m_listening` skips a second removal, and buttons that were never
// found are passed over. The pack and the child references are kept.
void DevilAngelItem::Clear() {
    if (m_listening)
        MsgDispatcher::RemoveEventListener(GlobalEventType::IapNonConsumableBuyComplete, EventHandler::From(this, &DevilAngelItem::OnNonConsumableBought));
    m_listening = false;
    if (auto* buy = BuyBtn.Get()) buy->onClick.RemoveAllListeners();
    if (auto* video = videoBtn.Get()) video->RemoveVideoBtnListeners();
}

bool DevilAngelItem::Owned() const {
    MVRGameDataManage* data = MVRModule::GameData();
    // Reads as not owned while there is no pack or no saved data.
    return m_Pack && data && (IsDemon(*m_Pack) ? data->IsHavaDemonPack() : data->IsHavaAngelPack());
}

int DevilAngelItem::PackVideos() const {
    MVRGameDataManage* data = MVRModule::GameData();
    // Needs `m_Pack` set; the callers run after Init has stored it or test it themselves.
    return IsDemon(*m_Pack) ? data->DevilAllVideoNum() : data->AngelAllVideoNum();
}

void DevilAngelItem::SetPackVideos(int count) {
    MVRGameDataManage* data = MVRModule::GameData();
    // The same accessors store the count when given an argument and read it without one.
    IsDemon(*m_Pack) ? data->DevilAllVideoNum(count) : data->AngelAllVideoNum(count);
}

LangText* DevilAngelItem::VideoText() const {
    MVRVideoBtn* video = videoBtn.Get();
    return video ? MVRObjectTool::GetOutChildCompent<LangText>(video->GetGameObject(), "getDisTxt") : nullptr;
}

} // namespace Proj_ylm
