/*
 * Runs a role's over-head display: Awake() resolves the parts, Update() turns the canvas and times
 * out the kill icon, and gold pick-ups play a short pop-up. The kill icon is a plain countdown in
 * Update(), whereas the gold pop-up consists of a tween for the rise and a routine on
 * UpdateManager for the hiding. Both of those are cancelled before a new pop-up starts, so the
 * latest pick-up decides when it disappears.
 */
#include "game/core/RazudHUDModel.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIAtlas.h"
#include "framework/ui/UIExtension.h"
#include "game/core/MatchSeams.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Proj_ylm {

namespace {
// Hiding only sets the scale to zero and leaves the object active, so its components keep running.
// Showing also activates it, in case it was inactive in the content, and sets the scale to one
// whatever it was before.
void Show(engine::GameObject* go, bool shown) {
    if (!go) return;
    if (shown) go->SetActive(true);
    go->GetTransform()->SetLocalScale(shown ? engine::Vector3::One() : engine::Vector3::Zero());
}

// Searches depth first and returns the first match. The root's own name isn't tested, and a null
// root gives null.
engine::Transform* FindDeep(engine::Transform* root, std::string_view name) {
    for (int i = 0; root && i < root->GetChildCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->GetGameObject()->GetName() == name) return child;
        if (engine::Transform* deeper = FindDeep(child, name)) return deeper;
    }
    return nullptr;
}
} // namespace

// Fills only the references that aren't set yet, from the registered paths. A part that isn't
// found stays null, and the methods below skip it.
void RazudHUDModel::Awake() {
    engine::Transform* own = GetTransform();
    if (!killIcon)
        if (engine::Transform* t = own->Find(m_killIconPath)) killIcon = t->GetGameObject()->GetComponent<engine::Image>();
    if (!m_Group)
        if (engine::Transform* t = own->Find(m_GroupPath)) m_Group = t->GetGameObject();
    if (!m_GetGold)
        if (engine::Transform* t = own->Find(m_GetGoldPath)) m_GetGold = t->GetGameObject();
    if (engine::GameObject* group = m_Group.Get())
        for (int i = 0; i < group->GetTransform()->GetChildCount(); ++i) Show(group->GetTransform()->GetChild(i)->GetGameObject(), false);
}

void RazudHUDModel::OnEnable() {
    // Clears an icon left over from before the object was disabled, because the countdown in
    // Update() may not have finished.
    HideKillIcon();
}

void RazudHUDModel::HideKillIcon() {
    if (engine::Image* icon = killIcon.Get()) Show(icon->GetGameObject(), false);
    _killIconShown = false;
}

void RazudHUDModel::Update() {
    const float dt = engine::Time::DeltaTime();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        engine::Transform* own = GetTransform();
        // Points from the camera to the canvas, so the canvas faces the same way as the view and
        // its text isn't mirrored. At zero distance there is no direction to look in, and the
        // rotation is kept.
        engine::Vector3 away = own->GetPosition() - camera->GetTransform()->GetPosition();
        if (away.SqrMagnitude() > 0.0f) {
            engine::Quaternion target = engine::Quaternion::LookRotation(away, engine::Vector3::Up());
            // Covers a share of the remaining angle per frame: about a third at 60 frames per
            // second (0.0167 * 20 = 0.33). The share reaches 1 at a frame time of 0.05 s.
            own->SetRotation(engine::Quaternion::Slerp(own->GetRotation(), target, dt * 20.0f));
        }
    }
    if (_killIconShown) {
        _killIconTime -= dt;
        if (_killIconTime < 0.0f) HideKillIcon();
    }
}

void RazudHUDModel::ShowKillIcon(int count) {
    if (engine::Image* icon = killIcon.Get()) {
        // The sprite number has one digit after the fixed 0: 3 kills use the name ending in 03,
        // and 9 kills the one ending in 07.
        GameFramework::UIExtension::SetSprite(icon, "Yxjm_pic_jisha_0" + std::to_string(std::min(count, 7)),
                                              std::string(GameFramework::UIAtlas::JpyStickUI));
        Show(icon->GetGameObject(), true);
    }
    _killIconShown = true;
    // Another kill while the icon is visible starts the full 2.5 s again.
    _killIconTime = 2.5f;
    MatchSeams::GetDevice().PhoneShake(killAiTime, killAiLv);
}

void RazudHUDModel::StopGoldPopup() {
    if (_goldRoutine.IsRunning())
        if (auto* hub = GameFramework::UpdateManager::Instance()) hub->StopRoutine(_goldRoutine);
    // An empty handle and a null tween mark that nothing is pending, so a repeated call does
    // nothing.
    _goldRoutine = {};
    if (_goldTween) _goldTween->Kill();
    _goldTween.reset();
}

void RazudHUDModel::ShowGoldSceneUI(int goodsId, int count) {
    if (goodsId != GoldID) return;
    engine::GameObject* gold = m_GetGold.Get();
    if (!gold) return;
    if (!_goldRect && gold->GetTransform()->GetChildCount() > 0)
        _goldRect = gold->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::RectTransform>();
    // Without this the hide of the previous pick-up would cut the new pop-up short, and two tweens
    // would move the same label. With pick-ups at 0 s and 0.6 s, the pop-up hides at 1.6 s and
    // shows the second amount, not the sum.
    StopGoldPopup();
    Show(gold, true);
    if (engine::RectTransform* rect = _goldRect.Get()) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        // The tween can outlive the role, so its callbacks hold a Ref and do nothing once the
        // label is destroyed.
        engine::Ref<engine::RectTransform> target(rect);
        _goldTween = platform::tween::Tweens::To(
            [target] { return target ? target->GetAnchoredPosition().y : 0.0f; },
            [target](const float& y) {
                if (engine::RectTransform* r = target.Get()) r->SetAnchoredPosition({r->GetAnchoredPosition().x, y});
            },
            15.0f, 1.0f);
    }
    if (engine::Transform* label = FindDeep(gold->GetTransform(), "goldNum"))
        if (auto* text = label->GetGameObject()->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(count));
    if (auto* hub = GameFramework::UpdateManager::Instance()) _goldRoutine = hub->StartRoutine(HideGoldLater(gold, _goldWait));
}

// Static and given only a Ref, because the routine runs on UpdateManager and may resume after this
// component or the pop-up object is gone.
engine::Routine RazudHUDModel::HideGoldLater(engine::Ref<engine::GameObject> gold, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* go = gold.Get()) Show(go, false);
}

} // namespace Proj_ylm
