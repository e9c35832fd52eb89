/*
 * Fills one board row from a KillRankInfo and runs its two tweens. Init finds the widgets, looks
 * up the rival's table entry, then shows the rank part and the contestant part. The player's row,
 * known by a confID of 0, takes its own look and goes on to AnimLogic, while a rival's bar is set
 * at once. The bar and the move each have a tween slot that is emptied before a new tween starts.
 * The owner calls Dispose to stop whatever still runs.
 */
#include "game/screens/results/KillRankItem.h"

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/support/MVRObjectTool.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Proj_ylm {

namespace tw = platform::tween;
using GameFramework::UIExtension;

namespace {
constexpr const char* kAtlas = "KillRank";

engine::Color Html(const char* text) {
    engine::Color color;
    engine::Color::TryParseHtmlString(text, color);
    return color;
}

template <class T>
engine::Ref<T> Below(engine::GameObject* root, const char* name) {
    return engine::Ref<T>(MVRObjectTool::GetOutChildCompent<T>(root, name));
}

// Nation 3 gives "Gq_3", the same naming and atlas that HallKillRankItem uses for its markers.
std::string FlagSprite(int nation) { return "Gq_" + std::to_string(nation); }

/// A text of its own, not taken from the language table, also when the language changes.
void ShowPlain(RQDFramework::UI::LangText* text, const std::string& value) {
    // Key and arguments are cleared before the value is set, so no table entry stays attached to
    // the text.
    if (auto* info = text->langTextInfo()) {
        info->key.clear();
        info->args.reset();
    }
    text->SetValue(value);
}
} // namespace

// Both counts become floats before the division, since 5 / 25 in integers would be 0. With a
// target of 25, 5 kills give 0.2 x 577 = 115.4. A target of 0 or less skips the division and ends
// at the minimum width, as does a count of 0.
float KillRankItem::BarWidth(int kills) {
    const int max = OnlineDataConfig::I()->killRankKillMax;
    const float width = max > 0 ? static_cast<float>(kills) / static_cast<float>(max) * kBarWidth : 0.0f;
    return width == 0.0f ? kMinBarWidth : width;
}

void KillRankItem::Init(engine::GameObject* obj, const KillRankInfo& info, int index) {
    m_Obj = obj;
    // Stored before the rival lookup below, because IsPlayer reads it. The row keeps its own copy,
    // so later changes to the contest's list do not reach it.
    m_Info = info;
    m_Index = index;
    rankIcon = Below<engine::Image>(obj, "rankIcon");
    rankTxt = Below<engine::Text>(obj, "rankTxt");
    icon = Below<engine::Image>(obj, "icon");
    flagIcon = Below<engine::Image>(obj, "flagIcon");
    nameTxt = Below<RQDFramework::UI::LangText>(obj, "nameTxt");
    progressImg = Below<engine::Image>(obj, "progressImg");
    progressTxt = Below<engine::Text>(obj, "progressTxt");
    rewNumTxt = Below<engine::Text>(obj, "rewNumTxt");
    if (!IsPlayer()) m_AiInfo = ConfigMgr::I()->GetRankAiInfoConfig(info.confID);
    ShowRank();
    ShowInfo();
}

void KillRankItem::ShowRank() {
    // Ranks 1 to 3 show a medal sprite ("top1" to "top3") and their gold. From rank 4 on the row
    // shows a number, and the reward text's parent is hidden so that its whole box disappears.
    if (m_Index > 3) {
        if (rankIcon) rankIcon->GetGameObject()->SetActive(false);
        if (rankTxt) {
            rankTxt->GetGameObject()->SetActive(true);
            rankTxt->SetText(std::to_string(m_Index));
        }
        if (rewNumTxt)
            if (engine::Transform* box = rewNumTxt->GetTransform()->GetParent()) box->GetGameObject()->SetActive(false);
        return;
    }
    if (rankTxt) rankTxt->GetGameObject()->SetActive(false);
    if (rankIcon) {
        rankIcon->GetGameObject()->SetActive(true);
        UIExtension::SetSprite(rankIcon.Get(), "top" + std::to_string(m_Index), kAtlas);
    }
    int plain = 0, video = 0;
    // Only the plain gold is shown here; the video gold is read because the call returns both.
    // When the call fails, the text keeps what it had.
    if (rewNumTxt && KillRankCtr::GetRankGold(m_Index, plain, video)) rewNumTxt->SetText(std::to_string(plain));
}

void KillRankItem::ShowInfo() {
    const int max = OnlineDataConfig::I()->killRankKillMax;
    // The common colour is set first; the player's branch below replaces it.
    if (nameTxt) nameTxt->SetColor(Html("#000000"));
    if (progressTxt) progressTxt->SetText(std::to_string(m_Info.killNum) + "/" + std::to_string(max));
    if (!IsPlayer()) {
        // A rival the table lacks keeps its rank, kills and bar; name, flag and face stay empty.
        if (m_AiInfo) {
            if (nameTxt) nameTxt->SetText(m_AiInfo->aiName);
            if (flagIcon) UIExtension::SetSprite(flagIcon.Get(), FlagSprite(m_AiInfo->aiNation), kAtlas);
            if (icon) UIExtension::SetTexturesSprite(icon.Get(), "Skin/" + m_AiInfo->aiIcon);
        } else if (nameTxt) {
            ShowPlain(nameTxt.Get(), "");
        }
        SetBarWidth(BarWidth(m_Info.killNum));
        return;
    }
    if (nameTxt) {
        ShowPlain(nameTxt.Get(), "You");
        nameTxt->SetColor(Html("#F76909"));
    }
    if (m_Obj)
        if (auto* own = m_Obj->GetComponent<engine::Image>()) UIExtension::SetSprite(own, "JS_bg_paihang_01", kAtlas);
    if (flagIcon) UIExtension::SetSprite(flagIcon.Get(), FlagSprite(KillRankCtr::I()->nationID), kAtlas);
    // The player's face comes from the role entry of the exterior skin in use, not from the rival
    // table.
    if (icon)
        if (auto role = ConfigMgr::I()->GetRolecfg(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio)))
            UIExtension::SetTexturesSprite(icon.Get(), "Skin/" + role->roleIcon);
    AnimLogic();
}

// With a target of 25, 12 kills now and 5 of them new, the bar starts at the width for 7 kills
// (161.56) and grows to the width for 12 (276.96). Without new kills it is set straight to its
// final width.
void KillRankItem::AnimLogic() {
    const int added = KillRankCtr::I()->killNum;
    if (added <= 0) {
        SetBarWidth(BarWidth(m_Info.killNum));
        return;
    }
    KillTween(m_barTween);
    // Must come before the tween is made, because the tween's getter reads its starting width from
    // the bar.
    SetBarWidth(BarWidth(m_Info.killNum - added));
    engine::RectTransform* bar = progressImg ? progressImg->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!bar) return;
    // The tween's callbacks hold this reference instead of the item and test it on each call, in
    // case the bar is destroyed while the tween runs.
    engine::Ref<engine::RectTransform> ref(bar);
    m_barTween = tw::Tweens::To([ref] { return ref ? ref->GetSizeDelta().x : 0.0f; },
                                [ref](const float& width) {
                                    if (ref) ref->SetSizeDelta({width, ref->GetSizeDelta().y});
                                },
                                BarWidth(m_Info.killNum), kGrowSeconds);
    m_barTween->SetTarget(bar);
}

void KillRankItem::SetBarWidth(float width) {
    if (!progressImg) return;
    if (auto* bar = progressImg->GetGameObject()->GetComponent<engine::RectTransform>()) bar->SetSizeDelta({width, bar->GetSizeDelta().y});
}

void KillRankItem::DOMoveTarget(const engine::Vector3& from, std::function<void()> onDone) {
    KillTween(m_moveTween);
    if (!m_Obj) return;
    engine::Transform* t = m_Obj->GetTransform();
    // The destination is the row's position at the time of this call, so the caller must have put
    // the row in its final place first.
    auto move = tw::Tweens::Move(t, t->GetPosition(), kMoveSeconds);
    move->From(from);
    if (onDone) move->OnComplete(std::move(onDone));
    m_moveTween = move;
}

// Emptying the slot also drops a finished tween, so the slot never keeps a stale one.
void KillRankItem::KillTween(std::shared_ptr<tw::Tween>& tween) {
    if (tween && tween->IsActive()) tween->Kill();
    tween.reset();
}

void KillRankItem::Dispose() {
    KillTween(m_barTween);
    KillTween(m_moveTween);
}

} // namespace Proj_ylm
