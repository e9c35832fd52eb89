/*
 * Runs one tip through a cycle of rise, fade and return. Show resets the object and starts the
 * rise, the end of the rise starts the fade, and the end of the fade calls Finish, which hides the
 * object and hands the item back to its owner for reuse. The completion callbacks hold a bare
 * pointer to the item, so it must not die while they can still run; the destructor kills both
 * tweens.
 */
#include "game/screens/match/TipItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/screens/match/TipsUI.h"
#include "game/support/MVRObjectTool.h"
#include "platform/tween/Tweens.h"

namespace Proj_ylm {

namespace tw = platform::tween;

TipItem::TipItem(engine::GameObject* tip, engine::Transform* target, TipsUI* owner) : m_tip(tip), m_target(target), m_owner(owner) {
    m_startPos = tip->GetTransform()->GetPosition();
    m_group = tip->GetComponent<engine::CanvasGroup>();
    if (!m_group) m_group = tip->AddComponent<engine::CanvasGroup>();
    m_text = MVRObjectTool::GetOutChild<engine::Text>(tip, "contTT");
    tip->SetActive(false);
}

TipItem::~TipItem() {
    if (m_rise) m_rise->Kill();
    if (m_fade) m_fade->Kill();
}

void TipItem::Show(const std::string& text) {
    engine::GameObject* tip = m_tip.Get();
    if (!tip) return;
    tip->SetActive(true);
    if (auto* group = m_group.Get()) group->SetAlpha(1);
    if (auto* label = m_text.Get()) label->SetText(text);
    // A tween left from an earlier use would go on writing over the position or alpha of this one.
    if (m_rise) m_rise->Kill();
    if (m_fade) m_fade->Kill();
    tip->GetTransform()->SetPosition(m_startPos);
    // Without a target the tip aims at its own start height, so it stays in place but still fades
    // and returns.
    const float targetY = m_target ? m_target->GetPosition().y : m_startPos.y;
    engine::Ref<engine::Transform> t(tip->GetTransform());
    m_rise = tw::Tweens::To([t] { return t ? t->GetPosition().y : 0.0f; },
                            [t](const float& y) {
                                if (!t) return;
                                engine::Vector3 p = t->GetPosition();
                                p.y = y;
                                t->SetPosition(p);
                            },
                            targetY, 1.3f);
    m_rise->SetTarget(tip).OnComplete([this] {
        engine::CanvasGroup* group = m_group.Get();
        if (!group) return;
        m_fade = tw::Tweens::Fade(group, 0.2f, 0.3f);
        m_fade->OnComplete([this] { Finish(); });
    });
}

void TipItem::Finish() {
    if (engine::GameObject* tip = m_tip.Get()) {
        tip->SetActive(false);
        tip->GetTransform()->SetPosition(m_startPos);
    }
    if (m_owner) m_owner->Set(this);
}

} // namespace Proj_ylm
