/*
 * Gives a button press feedback by tweening its scale. Start works out the released and pressed
 * scales, and the pointer handlers pass one or the other to TweenTo.
 */
#include "game/screens/widgets/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/tween/Tweens.h"

namespace GMModule {

namespace tw = platform::tween;

void ButtonAnimation::Start() {
    if (!tweenTarget) tweenTarget = GetTransform();
    normalScale = Flip ? engine::Vector3{-StartScale, StartScale, StartScale} : engine::Vector3{StartScale, StartScale, StartScale};
    // With StartScale 1 and Sacle 0.95 this is 0.95 on each axis; Flip makes x -0.95, so the
    // mirroring survives the press.
    pressedScale = normalScale * Sacle;
    tweenId = GetInstanceID();
}

// An object with neither a Button nor another Selectable counts as interactable.
bool ButtonAnimation::IsInteractable() const {
    if (auto* button = GetGameObject()->GetComponent<engine::Button>()) return button->IsInteractable();
    if (auto* selectable = GetGameObject()->GetComponent<engine::Selectable>()) return selectable->IsInteractable();
    return true;
}

void ButtonAnimation::KillTweens() { tw::Tweens::Kill(this); }

void ButtonAnimation::TweenTo(const engine::Vector3& scale) {
    engine::Transform* target = tweenTarget.Get();
    if (!target) return;
    // Read once, so a release during the press tween starts from the scale reached so far.
    const engine::Vector3 from = target->GetLocalScale();
    engine::Ref<engine::Transform> ref(target);
    engine::Ref<ButtonAnimation> self(this);
    auto tween = tw::Tweens::To([from] { return from; },
                                [ref, self](const engine::Vector3& v) {
                                    // The target can be destroyed before the tween ends; the
                                    // component then stops its own tweens.
                                    if (engine::Transform* t = ref.Get()) t->SetLocalScale(v);
                                    else if (ButtonAnimation* me = self.Get()) me->KillTweens();
                                },
                                scale, pressedDuration);
    // KillTweens finds the tween by this target.
    tween->SetEase(tw::Ease::InOutQuad).SetTarget(this);
}

void ButtonAnimation::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (IsInteractable()) TweenTo(pressedScale);
}

void ButtonAnimation::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // Not gated by IsInteractable: a button disabled while held still returns to its released
    // scale.
    if (tweenTarget) TweenTo(normalScale);
}

} // namespace GMModule
