/*
 * Fills one entry of the skin list and turns a press on it into a selection. SetData takes a
 * config row, gets its icon, tier and badge through Look, and works out ownership, the in-use mark
 * and the button state. A press comes back from the video button through OnVideoResult to
 * OnSelect, which tells the shop and then broadcasts ChangeSelectState. Bound entries listen for
 * that message, so the old selection frame goes out as the new one lights. The shop is held weakly
 * and locked before each use.
 */
#include "game/screens/skins/RoleInfoItem.h"

#include "framework/kernel/EventHandler.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/RedDotType.h"
#include "game/data/meta/SkinSellingPriceEnum.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/screens/skins/ChangeSkinUI.h"
#include "game/screens/widgets/MVRVideoBtn.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::UIExtension;

namespace {
constexpr const char* kSkinAtlas = "ChangeSkinUI";
// OnDestroy builds its handler from `this` and this name with an empty callable, so both places
// must use the same name for the removal to find the listener.
constexpr const char* kSelectListener = "RoleInfoItem.ChangeSelectState";

/// Icon, quality tier and badge type of a row of `kind`; false for a row of another class.
bool Look(ChangeSkinEnum kind, const GameFramework::BaseConfig* row, std::string& iconName, int& color, RedDotType& badge) {
    switch (kind) {
    case ChangeSkinEnum::Exterio:
        // The comma chain fills all three outputs and returns its last operand, true. When the
        // cast fails nothing is written, so the caller's values stay.
        if (auto* r = dynamic_cast<const RoleConfig*>(row)) return iconName = r->roleIcon, color = r->roleColor, badge = RedDotType::SkinRole, true;
        break;
    case ChangeSkinEnum::Arms:
        if (auto* r = dynamic_cast<const WeaponConfig*>(row)) return iconName = r->icon, color = r->color, badge = RedDotType::SkinWeapon, true;
        break;
    case ChangeSkinEnum::Skill:
        if (auto* r = dynamic_cast<const SkillConfig*>(row)) return iconName = r->skillIcon, color = r->skillColor, badge = RedDotType::SkinSkill, true;
        break;
    case ChangeSkinEnum::BallEffects:
        // Ball rows carry their quality tier in killColor, not in a field named color.
        if (auto* r = dynamic_cast<const BallConfig*>(row)) return iconName = r->icon, color = r->killColor, badge = RedDotType::SkinBall, true;
        break;
    default: break;
    }
    return false;
}

/// The badge type that matches the row's class.
bool BadgeOfClass(const GameFramework::BaseConfig* row, RedDotType& badge) {
    // Writes `badge` only on a match, so a caller must test the result before reading it.
    if (dynamic_cast<const RoleConfig*>(row)) return badge = RedDotType::SkinRole, true;
    if (dynamic_cast<const WeaponConfig*>(row)) return badge = RedDotType::SkinWeapon, true;
    if (dynamic_cast<const SkillConfig*>(row)) return badge = RedDotType::SkinSkill, true;
    if (dynamic_cast<const BallConfig*>(row)) return badge = RedDotType::SkinBall, true;
    return false;
}

// Read again on each call, so a press follows the switch as it stands then, not as it stood in
// SetData.
bool VideoShown() { return OnlineDataConfig::I()->onlineSkinUIVideoShow != 0; }

// Accepts null, so an entry laid out without one of the images still works.
void Show(engine::Image* img, bool show) {
    if (img) img->GetGameObject()->SetActive(show);
}
} // namespace

MVRVideoBtn* RoleInfoItem::VideoBtn() const { return m_video.Get(); }

engine::Image* RoleInfoItem::Part(const std::string& name) const {
    engine::Transform* t = GetTransform()->Find(name);
    return t ? t->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

bool RoleInfoItem::Shows(const std::string& name) const {
    engine::Transform* t = GetTransform()->Find(name);
    return t && t->GetGameObject()->ActiveSelf();
}

void RoleInfoItem::Awake() { Bind(); }

void RoleInfoItem::Bind() {
    // Also from SetData: a list may fill an entry before the entry has woken.
    if (m_bound) return;
    // Set before anything is registered, because a second pass would add a second video callback
    // and each press would then select twice.
    m_bound = true;
    select = Part("select");
    nowUse = Part("nowUse");
    icon = Part("icon");
    quality = Part("quality");
    unlock = Part("unlock");
    redPoint = Part("redPoint");
    m_video = GetGameObject()->GetComponent<MVRVideoBtn>();
    // The callbacks capture a Ref and test it before use. OnDestroy removes the message listener
    // but not the video callback, which can therefore outlive the entry.
    engine::Ref<RoleInfoItem> self(this);
    if (auto* video = m_video.Get())
        video->AddVideoPlayCallBack([self](bool success) {
            if (self) self->OnVideoResult(success);
        });
    MsgDispatcher::AddEventListener(GlobalEventType::ChangeSelectState, EventHandler::From(this, kSelectListener, [self](const GameFramework::ObjectArray*) {
        if (self) self->RefreshSelect();
    }));
}

void RoleInfoItem::OnDestroy() {
    if (m_bound) MsgDispatcher::RemoveEventListener(GlobalEventType::ChangeSelectState, EventHandler::From(this, kSelectListener, {}));
    m_bound = false;
}

void RoleInfoItem::SetData(const Row& row, ChangeSkinEnum rowKind, ChangeSkinUI* screen) {
    Bind();
    Show(select.Get(), false);
    config = row;
    // A null `screen` keeps the shop from an earlier call. The weak pointer means that an entry
    // does not keep a closed shop alive.
    if (screen) owner = screen->weak_from_this();
    std::string iconName;
    int color = 0;
    RedDotType badge = RedDotType::SkinRole;
    if (!Look(rowKind, row.get(), iconName, color, badge)) return;
    kind = rowKind;
    const int id = ChangeSkinUI::RowId(row.get());
    ItemRedDotData* badges = MVRModule::GameData()->GetItemRedDotData();
    Show(redPoint.Get(), badges && badges->IsShowRedDot(badge, id));
    if (auto* img = icon.Get()) UIExtension::SetTexturesSprite(img, "Skin/" + iconName, true);
    // The tier is the last digit of the sprite name: tier 3 gives "Hf_pic_pinzhi_03".
    if (auto* img = quality.Get()) UIExtension::SetSprite(img, "Hf_pic_pinzhi_0" + std::to_string(color), kSkinAtlas);
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    Show(nowUse.Get(), skins->GetNowUseId(kind) == id);
    isHave = skins->GetPlayerHavaItem(kind)->IsHava(id);
    Show(unlock.Get(), !isHave);
    // Needs `config` and `owner` as set above, since it compares this row with the shop's selected
    // one.
    RefreshSelect();
    // Looked up quietly: an entry without a price row is logged when it is selected.
    isVideoPrice = false;
    // Type and id must both match, and the scan stops at the first such goods row. Only the first
    // number of its first price is read, and a row with an empty price counts as not sold for a
    // video.
    for (const auto& goods : ConfigMgr::I()->dicGoodsSkin())
        if (goods.second->skinType == static_cast<int>(kind) && goods.second->skinID == id) {
            const auto& prices = goods.second->sellingPrice;
            isVideoPrice = !prices.empty() && !prices.front().datas.empty() &&
                           prices.front().datas[0] == static_cast<int>(SkinSellingPriceEnum::Video);
            break;
        }
    if (auto* video = m_video.Get()) {
        // The Video state needs all three conditions. An unowned row with a video price still gets
        // the Free state while the online switch is 0, and its press then acts at once.
        const bool byVideo = isVideoPrice && VideoShown() && !isHave;
        video->RefresState(byVideo ? MVRVideoBtn::VideoBtnState::Video : MVRVideoBtn::VideoBtnState::Free);
    }
}

void RoleInfoItem::RefreshSelect() {
    auto screen = owner.lock();
    // The cast holds because `owner` is assigned in SetData alone, from a ChangeSkinUI.
    auto* shop = screen ? static_cast<ChangeSkinUI*>(screen.get()) : nullptr;
    // Compares row pointers, not ids: an equal copy of the row would not light the frame.
    Show(select.Get(), shop && !shop->m_isDispose && config && shop->GetNowSelectItem() == config);
}

void RoleInfoItem::OnVideoResult(bool success) {
    // With videos switched off the result is not looked at, and any outcome selects the entry.
    if (!VideoShown()) {
        OnSelect();
        return;
    }
    if (!success) return;
    OnSelect();
    // A free press also arrives as a success, so the price check keeps ADClick for rows sold for a
    // video. Selecting comes first, so the shop has been told of this row before ADClick runs.
    if (!isHave && isVideoPrice)
        if (auto screen = owner.lock(); screen && !screen->m_isDispose) static_cast<ChangeSkinUI*>(screen.get())->ADClick(true);
}

void RoleInfoItem::OnSelect() {
    auto screen = owner.lock();
    if (!screen || screen->m_isDispose || !config) return;
    auto* shop = static_cast<ChangeSkinUI*>(screen.get());
    if (isHave) {
        shop->PutOn(config);
    } else {
        // False only for a row sold for a video while videos are on; an unowned row with another
        // price sends true.
        const bool reload = !(isVideoPrice && VideoShown());
        MsgDispatcher::SendMessage(GlobalEventType::RefreshChangeSkinUI, GameFramework::ObjectArray{config, reload});
    }
    RefreshSelect();
    // Sent after the shop has been told of the new row, because each listening entry asks the shop
    // what is selected.
    MsgDispatcher::SendMessage(GlobalEventType::ChangeSelectState);
    if (auto* badge = redPoint.Get(); badge && badge->GetGameObject()->ActiveSelf()) {
        RedDotType type;
        // The saved badge is deleted only when the row's class is known, which also keeps `type`
        // from being read unset. The image is hidden either way.
        if (BadgeOfClass(config.get(), type))
            if (ItemRedDotData* badges = MVRModule::GameData()->GetItemRedDotData()) badges->DelRedDot(type, ChangeSkinUI::RowId(config.get()));
        badge->GetGameObject()->SetActive(false);
    }
}

} // namespace Proj_ylm
