/*
 * Turns pointer events on a button into scale tweens of tweenTarget. SetPressed and SetHover
 * derive a target from the captured restScale and hand it to TweenTo; hover changes are ignored
 * while isPressed is set. A repeating button leaves the press path out and pulses through OnHold
 * instead, where isHoldReady admits one pulse at a time.
 */
#include "framework/ui/ButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "platform/tween/Tweens.h"

namespace GameFramework {

namespace tw = platform::tween;

void ButtonScale::Capture() {
    // Runs once, from Start or from an earlier press or hover, so a scale in mid-tween is never
    // taken as the rest scale.
    if (isStarted) return;
    isStarted = true;
    if (!tweenTarget) tweenTarget = GetTransform();
    restScale = tweenTarget->GetLocalScale();
}

void ButtonScale::RefreshInteractable() {
    if (auto* button = GetGameObject()->GetComponent<engine::Button>()) showPressed = button->GetInteractable();
    else if (auto* selectable = GetGameObject()->GetComponent<engine::Selectable>()) showPressed = selectable->GetInteractable();
}

void ButtonScale::TweenTo(const engine::Vector3& scale, float duration) {
    if (engine::Transform* t = tweenTarget.Get()) tw::Tweens::Scale(t, scale, duration)->SetEase(tw::Ease::InOutQuad);
}

void ButtonScale::SetPressed(bool pressed) {
    // Stored ahead of the guard, so SetHover knows of the press even when no press effect is
    // shown.
    isPressed = pressed;
    if (!IsEnabled() || !showPressed) return;
    Capture();
    engine::Vector3 target = restScale;
    // Relative to rest: a rest scale of 2 with pressedScale 0.8 gives 1.6.
    if (pressed) target = engine::Vector3::Scale(restScale, pressedScale);
    else if (engine::EventSystem* system = engine::EventSystem::Current(); system && system->GetCurrentSelectedGameObject() == GetGameObject())
        target = engine::Vector3::Scale(restScale, hoverScale);
    TweenTo(target, pressedDuration);
}

void ButtonScale::SetHover(bool over) {
    if (!IsEnabled() || !showHover || isPressed) return;
    Capture();
    TweenTo(over ? engine::Vector3::Scale(restScale, hoverScale) : restScale, hoverDuration);
}

void ButtonScale::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    RefreshInteractable();
    if (!IsRepeating) SetPressed(true);
}

void ButtonScale::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!IsRepeating) SetPressed(false);
}

void ButtonScale::OnPointerEnter(engine::PointerEventData& /*eventData*/) { SetHover(true); }
void ButtonScale::OnPointerExit(engine::PointerEventData& /*eventData*/) { SetHover(false); }

void ButtonScale::OnHold() {
    if (!IsRepeating || !isHoldReady) return;
    engine::Transform* t = tweenTarget ? tweenTarget.Get() : GetTransform();
    if (!t) return;
    // Stays false until the second tween completes; calls in between return at the top.
    isHoldReady = false;
    engine::Ref<ButtonScale> self(this);
    engine::Ref<engine::Transform> target(t);
    tw::Tweens::Scale(t, pressedScale, 0.05f)->SetEase(tw::Ease::InOutQuad).OnComplete([self, target] {
        // Both references are checked again because the objects may be gone when the tween ends.
        ButtonScale* me = self.Get();
        engine::Transform* tt = target.Get();
        if (!me || !tt) return;
        tw::Tweens::Scale(tt, me->hoverScale, 0.05f)->SetEase(tw::Ease::InOutQuad).OnComplete([self] {
            if (ButtonScale* m = self.Get()) m->isHoldReady = true;
        });
    });
}

} // namespace GameFramework
