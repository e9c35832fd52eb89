// The skin-reward dialog. Sections: opening; laying out the buttons; taking or giving up;
// granting and equipping.
#include "game/screens/dialogs/CommonPropUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/VideoRowUse.h"
#include "game/data/config/RewardConfig.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/RedDotType.h"
#include "game/data/meta/RewardCtr.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/ItemRedDotData.h"
#include "game/data/save/PlayerHavaItem.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/ShopPay.h"
#include "game/screens/dialogs/PropCommonItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

using GameFramework::CLog;
using RQDFramework::UI::LangText;

namespace {
// The first number of a row's way picks one of these. For gold the button shows the second number
// as the price, so a way of 3, 500 shows 500.
constexpr int kWayFree = 1, kWayVideo = 2, kWayGold = 3;

// Type 2 and any unlisted type end up as Arms, while BadgeOf sends unlisted types to the ball
// badge. A new reward type therefore needs its own case in both.
ChangeSkinEnum KindOf(int rewardType) {
    return rewardType == 1 ? ChangeSkinEnum::Exterio : rewardType == 3 ? ChangeSkinEnum::BallEffects : ChangeSkinEnum::Arms;
}
RedDotType BadgeOf(int rewardType) {
    return rewardType == 1 ? RedDotType::SkinRole : rewardType == 2 ? RedDotType::SkinWeapon : RedDotType::SkinBall;
}
} // namespace

CommonPropUI::CommonPropUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// ---- Opening ---------------------------------------------------------------------------------

void CommonPropUI::InitializeComponent() {
    OnClick(this, "GiveUp_Btn", [](CommonPropUI& ui) { ui.ClickGiveUp(); });
    OnClick(this, "Equip_btn", [](CommonPropUI& ui) { ui.ClickEquip(); });
    if (auto* video = Get<UIVideoBtn>("GetReward_btn")) {
        // The video can end after the dialog has gone, so the callback holds only a weak
        // reference. A dialog that still exists but is already disposed of is left alone as well.
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        video->AddVideoPlayCallBack([weak](bool ok) {
            if (auto self = weak.lock())
                if (!self->m_isDispose) static_cast<CommonPropUI*>(self.get())->OnVideoResult(ok);
        });
    }
}

// An unknown id leaves m_row null, which OpenLater answers by closing the dialog. The helpers
// below also accept a null row, so they can be called at any time.
void CommonPropUI::Awake() {
    const int id = GetArg<int>();
    auto& table = ConfigMgr::Instance()->dicReward();
    auto it = table.find(id);
    if (it == table.end() || !it->second) {
        CLog::Error("奖励表中没有该ID:" + std::to_string(id));
        return;
    }
    m_row = it->second;
    AudioDefine::I()->PlaySound(163);
}

ActivityEnum CommonPropUI::Kind() const { return m_row && m_row->type == 2 ? ActivityEnum::LevelReward : ActivityEnum::KillReward; }

// 0 stands for no row or an empty way and matches none of the three ways.
int CommonPropUI::WayFirst() const { return m_row && !m_row->way.empty() ? m_row->way.front() : 0; }

// Joins the whole way for the reports: 3 and 500 become "3,500".
std::string CommonPropUI::WayText() const {
    std::string text;
    if (!m_row) return text;
    for (std::size_t i = 0; i < m_row->way.size(); ++i) text += (i ? "," : "") + std::to_string(m_row->way[i]);
    return text;
}

// ---- Laying out the buttons ------------------------------------------------------------------

void CommonPropUI::OpenLater() {
    if (m_isDispose) return;
    // A row that cannot be shown closes the dialog: nothing is granted or charged.
    if (!m_row) {
        Close();
        return;
    }
    const RewardConfig& row = *m_row;
    // A skin counts as known when it has an icon name, and the price matters only when gold is the
    // first way. Both checks come before the unlock report and the free grant, so a rejected row
    // causes neither.
    const bool knownSkin = !PropCommonItem::SkinIconName(row.rewardType, row.skin).empty();
    const bool badPrice = WayFirst() == kWayGold && !ShopPay::ValidPrice(row);
    if (!knownSkin || badPrice) {
        CLog::Error("奖励配置无效:" + std::to_string(row.id));
        Close();
        return;
    }
    const ActivityEnum kind = Kind();
    MVRADHelper::ReportActivity_Unlock(kind, WayText(), std::to_string(row.rewardType), std::to_string(row.skin));
    auto* video = Get<UIVideoBtn>("GetReward_btn");
    if (video) {
        video->ResetVideoBtnData(row.type == 2 ? VideoRows::LevelReward : VideoRows::KillReward);
        video->VideoBtnShow(true);
    }
    if (auto* title = Get<LangText>("TittleStr")) title->SetText(row.type == 2 ? "reward_01" : "reward_02");
    if (auto* tile = Get<PropCommonItem>("PropCommonItem")) tile->SetNoraml(static_cast<YLMPropType>(row.rewardType), row.skin, 1);
    // The title and the tile are already set at this point. The switch below reads the first way,
    // which an empty list does not have.
    if (row.way.empty()) return;

    // Ownership decides between offering the skin and only equipping it. It is read before the
    // free branch can grant the skin.
    const bool owned = RewardCtr::I()->IsHaveProp(row.rewardType, row.skin);
    engine::GameObject* equip = Get("Equip_btn");
    engine::GameObject* goldIcon = nullptr;
    LangText* equipStr = nullptr;
    // Any of these nodes may be absent; the pointers then stay null and the helpers below skip
    // them.
    if (equip) {
        if (engine::Transform* t = equip->GetTransform()->Find("icon")) goldIcon = t->GetGameObject();
        if (engine::Transform* t = equip->GetTransform()->Find("EquipStr")) equipStr = t->GetGameObject()->GetComponent<LangText>();
    }
    auto setActive = [](engine::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    };
    auto giveUp = [this](const char* key) {
        if (auto* t = Get<LangText>("GiveUpStr")) t->SetText(key);
    };
    engine::GameObject* videoObj = video ? video->GetGameObject() : nullptr;
    switch (row.way.front()) {
    case kWayGold:
        setActive(videoObj, false);
        setActive(equip, true);
        // An owned skin hides the gold icon and sets no price, as ClickEquip will not charge for
        // it.
        if (owned) {
            setActive(goldIcon, false);
        } else {
            setActive(goldIcon, true);
            if (equipStr) {
                if (auto* info = equipStr->langTextInfo()) info->isLockText = true;
                if (row.way.size() > 1) equipStr->SetValue(std::to_string(row.way[1]));
            }
        }
        giveUp("windows_03");
        break;
    case kWayVideo:
        // Until the skin is owned only the video button is offered. Once owned, the dialog offers
        // equipping alone, as for an owned gold skin.
        if (!owned) {
            setActive(videoObj, true);
            setActive(equip, false);
            giveUp("common_02");
            break;
        }
        setActive(videoObj, false);
        setActive(equip, true);
        setActive(goldIcon, false);
        giveUp("windows_03");
        break;
    case kWayFree:
        // A free skin is granted as soon as the dialog opens, without being equipped, so the
        // player keeps it even after giving up. The ownership test avoids adding it, and its red
        // dot, a second time.
        if (!owned) GrantSkin(row, false);
        setActive(equip, true);
        setActive(goldIcon, false);
        if (equipStr) equipStr->SetText("skin_05");
        giveUp("windows_03");
        break;
    default: break;
    }
}

// ---- Taking or giving up ---------------------------------------------------------------------

void CommonPropUI::ClickGiveUp() {
    // Only reports and closes; nothing granted earlier is taken back.
    if (m_row)
        MVRADHelper::ReportActivity_Giveup(Kind(), WayText(), std::to_string(m_row->rewardType), std::to_string(m_row->skin));
    Close();
}

void CommonPropUI::OnVideoResult(bool success) {
    // m_done marks the reward as taken, so a repeated result cannot grant it twice and a later
    // equip click does nothing. A failed video changes nothing and leaves the dialog open for
    // another try.
    if (!success || !m_row || m_done) return;
    m_done = true;
    MVRADHelper::ReportActivity_Reward(Kind(), WayText(), std::to_string(m_row->rewardType), std::to_string(m_row->skin));
    GrantSkin(*m_row, true);
    Close();
}

void CommonPropUI::ClickEquip() {
    if (!m_row || m_done) return;
    const RewardConfig& row = *m_row;
    // The other ways need no payment step here: a free skin was granted on opening, and the equip
    // button is shown for a video skin only when it is owned.
    if (WayFirst() == kWayGold) {
        // Ownership first: a skin already owned is only equipped, never paid for again.
        if (!RewardCtr::I()->IsHaveProp(row.rewardType, row.skin)) {
            const std::optional<ShopPrice> price = ShopPay::ValidPrice(row);
            // The order of the tests matters: Pay makes the charge, so it runs last and only for a
            // valid price in gold.
            if (price && price->way == PriceWay::Gold &&
                ShopPay::Pay(price->Currency(), price->amount, GoodType::Game, "") != PayResult::Paid) {
                // m_done is still false here, so after a failed payment the player can press the
                // button again.
                GameFramework::LangModule* lang = MVRModule::Lang();
                TipCtr::I()->ShowTip(lang ? lang->Get("tips_01") : "tips_01");
                return;
            }
            // Granted without equipping, because EquipSkin below does that for every way.
            GrantSkin(row, false);
        }
    }
    m_done = true;
    MVRADHelper::ReportActivity_Reward(Kind(), WayText(), std::to_string(row.rewardType), std::to_string(row.skin));
    EquipSkin(row);
    Close();
}

// The click sound belongs to each close through here, including that of a rejected row and the one
// after a finished video.
void CommonPropUI::Close() {
    AudioDefine::I()->PlayBtnClick();
    CloseSelf();
}

// ---- Granting and equipping ------------------------------------------------------------------

void CommonPropUI::GrantSkin(const RewardConfig& row, bool equip) {
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    const ChangeSkinEnum kind = KindOf(row.rewardType);
    // The record may be null; then nothing is saved, but the skin in use and the red dot are still
    // updated.
    PlayerHavaItem* record = skins->AddItem(kind, row.skin);
    if (equip) {
        // The use id goes into the record before the save below, so one save covers both the new
        // skin and its use.
        if (record) record->SetUseId(row.skin);
        skins->SetNowUseId(kind, row.skin);
    }
    if (record) skins->SavePlayerHavaItem(kind, *record);
    if (ItemRedDotData* badges = MVRModule::GameData()->GetItemRedDotData()) badges->AddRedDot(BadgeOf(row.rewardType), row.skin);
}

// Expects the skin to be owned already, since it adds nothing to the record. Without a record only
// the current use id changes and nothing is saved.
void CommonPropUI::EquipSkin(const RewardConfig& row) {
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    const ChangeSkinEnum kind = KindOf(row.rewardType);
    if (PlayerHavaItem* record = skins->GetPlayerHavaItem(kind)) {
        record->SetUseId(row.skin);
        skins->SavePlayerHavaItem(kind, *record);
    }
    skins->SetNowUseId(kind, row.skin);
}

} // namespace Proj_ylm
