/*
 * Draws one item tile and, on request, a progress overlay that empties as progress grows. The
 * public setters first run Find, which caches the child parts. SetNoraml and SetUnlock then store
 * type and id for ShowItem, which reads them from the members. SetUnlockMove leaves the item alone
 * and tweens the overlay's fill, with the tween and its callback kept in members so that a new
 * call or OnDestroy can stop it.
 */
#include "game/screens/dialogs/PropCommonItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Proj_ylm {

namespace tw = platform::tween;
using GameFramework::UIExtension;

namespace {
constexpr const char* kCommonAtlas = "Common";
constexpr const char* kSkinAtlas = "ChangeSkinUI";

// The number is appended to a fixed "0", so colour 3 gives "Hf_pic_pinzhi_03".
std::string Quality(int color) { return "Hf_pic_pinzhi_0" + std::to_string(color); }

// Returns null for a null root, a missing child or a missing component, so a template may lack a
// part and the users of the result test it.
template <class T>
T* Part(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}
} // namespace

std::string PropCommonItem::SkinIconName(int propType, int id) {
    ConfigMgr* config = ConfigMgr::Instance();
    switch (static_cast<YLMPropType>(propType)) {
    case YLMPropType::RoleType:
        if (auto row = config->GetRolecfg(id)) return row->roleIcon;
        break;
    case YLMPropType::WeaponType:
        if (auto row = config->GetWeaponcfg(id)) return row->icon;
        break;
    case YLMPropType::BallType:
        if (auto row = config->GetBallcfg(id)) return row->icon;
        break;
    case YLMPropType::GoodsType: break;
    }
    return {};
}

void PropCommonItem::Find() {
    if (m_found) return;
    // Set before the search, so a part that is missing stays null and is not looked up again on
    // later calls.
    m_found = true;
    engine::Transform* root = GetTransform();
    if (engine::Transform* q = root->Find("quality")) {
        m_quality = q->GetGameObject();
        m_qualityImg = q->GetGameObject()->GetComponent<engine::Image>();
        m_icon = Part<engine::Image>(q, "icon");
        m_goldIcon = Part<engine::Image>(q, "GoldIcon");
        m_propNum = Part<engine::Text>(q, "PropNum");
    }
    if (engine::Transform* u = root->Find("unlock")) {
        m_unlock = u->GetGameObject();
        m_unlockImg = u->GetGameObject()->GetComponent<engine::Image>();
        m_planStr = Part<engine::Text>(u, "DesGroup/PlanStr");
    }
}

void PropCommonItem::SetNoraml(YLMPropType type, int id, int num) {
    Find();
    m_type = type;
    m_id = id;
    // Must be stored before ShowItem, which writes the count text from it.
    m_num = num;
    ShowItem();
    if (auto* u = m_unlock.Get()) u->SetActive(false);
}

// Takes no count: m_num keeps its earlier value, and ShowItem writes the text from that.
void PropCommonItem::SetUnlock(YLMPropType type, int id, int progress, int max) {
    Find();
    m_type = type;
    m_id = id;
    ShowItem();
    ShowOverlay(progress, max);
    // The fill is the part still missing: progress 3 of 10 gives 0.7, and 12 of 10 is capped to 10
    // and gives 0. A max of 0 or less gives a full overlay instead of a division by zero.
    if (auto* img = m_unlockImg.Get()) img->SetFillAmount(max > 0 ? 1.0f - static_cast<float>(std::min(progress, max)) / static_cast<float>(max) : 1.0f);
}

void PropCommonItem::SetUnlockMove(int progress, int max, std::function<void()> done) {
    Find();
    ShowOverlay(progress, max);
    // The old tween has to stop before m_done is replaced. Its completion handler reads m_done at
    // that moment, so it would call the new callback too early.
    if (m_fill && m_fill->IsActive()) m_fill->Kill(false);
    m_done = std::move(done);
    engine::Ref<engine::Image> img = m_unlockImg;
    const float target = max > 0 ? 1.0f - static_cast<float>(std::min(progress, max)) / static_cast<float>(max) : 1.0f;
    // Without an overlay image there is nothing to animate, so the callback runs at once, inside
    // this call.
    if (!img) {
        if (m_done) m_done();
        return;
    }
    // Getter and setter hold a reference and test it on each use, because the image may be
    // destroyed while the tween runs.
    m_fill = tw::Tweens::To([img] { return img ? img->GetFillAmount() : 0.0f; },
                            [img](const float& v) {
                                if (img) img->SetFillAmount(v);
                            },
                            target, 0.5f);
    m_fill->SetEase(tw::Ease::Linear);
    engine::Ref<PropCommonItem> self(this);
    m_fill->OnComplete([self] {
        if (self && self->m_done) self->m_done();
    });
}

void PropCommonItem::ShowOverlay(int progress, int max) {
    if (auto* u = m_unlock.Get()) u->SetActive(true);
    // Capped like the fill, so 12 of 10 reads "10/10".
    if (auto* text = m_planStr.Get()) text->SetText(std::to_string(std::min(progress, max)) + "/" + std::to_string(max));
}

void PropCommonItem::ShowItem() {
    // Starts from the skin layout, with count and gold icon hidden and the skin icon shown,
    // because a reused tile may still have the goods layout. The goods case below reverses it.
    if (auto* num = m_propNum.Get()) num->GetGameObject()->SetActive(false);
    if (auto* gold = m_goldIcon.Get()) gold->GetGameObject()->SetActive(false);
    if (auto* icon = m_icon.Get()) icon->GetGameObject()->SetActive(true);
    ConfigMgr* config = ConfigMgr::Instance();
    int color = 0;
    std::string iconName;
    switch (m_type) {
    case YLMPropType::GoodsType: {
        auto row = config->GetGoodsConfigById(m_id);
        // An unknown goods id is logged, and the tile keeps the skin layout with its earlier
        // sprites.
        if (!row) {
            GameFramework::CLog::Error("道具表中没有该ID:" + std::to_string(m_id));
            break;
        }
        if (auto* gold = m_goldIcon.Get()) {
            gold->GetGameObject()->SetActive(true);
            UIExtension::SetSprite(gold, row->iconNameBig, kCommonAtlas);
        }
        if (auto* icon = m_icon.Get()) icon->GetGameObject()->SetActive(false);
        if (auto* num = m_propNum.Get()) num->GetGameObject()->SetActive(true);
        UIExtension::SetSprite(m_qualityImg.Get(), Quality(row->color), kSkinAtlas);
        break;
    }
    case YLMPropType::RoleType:
        if (auto row = config->GetRolecfg(m_id)) color = row->roleColor, iconName = row->roleIcon;
        break;
    case YLMPropType::WeaponType:
        if (auto row = config->GetWeaponcfg(m_id)) color = row->color, iconName = row->icon;
        break;
    case YLMPropType::BallType:
        // Ball rows supply their quality from killColor, unlike the weapon rows with color and the
        // role rows with roleColor.
        if (auto row = config->GetBallcfg(m_id)) color = row->killColor, iconName = row->icon;
        break;
    }
    // An unknown skin row leaves iconName empty, so frame and icon keep their earlier sprites.
    if (m_type != YLMPropType::GoodsType && !iconName.empty()) {
        UIExtension::SetSprite(m_qualityImg.Get(), Quality(color), kSkinAtlas);
        if (auto* icon = m_icon.Get()) UIExtension::SetTexturesSprite(icon, "Skin/" + iconName);
    }
    if (auto* num = m_propNum.Get()) num->SetText(std::to_string(m_num));
}

// Stops a running tween, which would otherwise go on after the tile is gone.
void PropCommonItem::OnDestroy() {
    if (m_fill && m_fill->IsActive()) m_fill->Kill(false);
    m_fill.reset();
}

} // namespace Proj_ylm
