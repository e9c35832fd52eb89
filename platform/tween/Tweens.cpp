/*
 * Factories that build tweens and start them through the shared manager. Each typed function
 * supplies a getter and a setter for one property and passes its target as owner, which ties the
 * tween to that object's life and makes it findable by target. The generic To overloads have
 * neither owner nor key. Kill and TweensOf forward to the manager.
 */
#include "platform/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

namespace {
// T is named explicitly by the callers, because it can't be deduced from a lambda passed as
// std::function.
template <class T>
TweenerPtr<T> Start(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                    engine::Object* owner) {
    auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration, owner);
    // The owner doubles as the key for Kill and TweensOf.
    if (owner) t->SetTarget(owner);
    // The tween is playing from here on but moves first at a manager update, so the caller can
    // still chain ease, delay or loops.
    TweenManager::Instance().Add(t);
    return t;
}
} // namespace

// No object is watched here: whatever the two functions capture must outlive the tween, or the
// caller must kill it first.
TweenerPtr<float> Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration) {
    return Start<float>(std::move(getter), std::move(setter), end, duration, nullptr);
}
TweenerPtr<engine::Vector2> Tweens::To(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
                                       engine::Vector2 end, float duration) {
    return Start<engine::Vector2>(std::move(getter), std::move(setter), end, duration, nullptr);
}
TweenerPtr<engine::Vector3> Tweens::To(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                                       engine::Vector3 end, float duration) {
    return Start<engine::Vector3>(std::move(getter), std::move(setter), end, duration, nullptr);
}
TweenerPtr<engine::Color> Tweens::To(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
                                     engine::Color end, float duration) {
    return Start<engine::Color>(std::move(getter), std::move(setter), end, duration, nullptr);
}

TweenerPtr<engine::Vector3> Tweens::Scale(engine::Transform* target, engine::Vector3 end, float duration) {
    // The lambdas hold a bare pointer, so `target` must not be null. Passing it as owner as well
    // is what makes Advance end the tween, and Apply skip the setter, once the object is
    // destroyed.
    return Start<engine::Vector3>([target] { return target->GetLocalScale(); },
                                  [target](const engine::Vector3& v) { target->SetLocalScale(v); }, end, duration, target);
}

TweenerPtr<engine::Vector3> Tweens::Scale(engine::Transform* target, float end, float duration) {
    return Scale(target, engine::Vector3{end, end, end}, duration);
}

TweenerPtr<engine::Vector3> Tweens::LocalMove(engine::Transform* target, engine::Vector3 end, float duration) {
    return Start<engine::Vector3>([target] { return target->GetLocalPosition(); },
                                  [target](const engine::Vector3& v) { target->SetLocalPosition(v); }, end, duration, target);
}

TweenerPtr<engine::Vector3> Tweens::Move(engine::Transform* target, engine::Vector3 end, float duration) {
    // World position is written at each step, so the path does not follow a moving parent, unlike
    // LocalMove.
    return Start<engine::Vector3>([target] { return target->GetPosition(); },
                                  [target](const engine::Vector3& v) { target->SetPosition(v); }, end, duration, target);
}

TweenerPtr<engine::Vector2> Tweens::AnchorPos(engine::RectTransform* target, engine::Vector2 end, float duration) {
    return Start<engine::Vector2>([target] { return target->GetAnchoredPosition(); },
                                  [target](const engine::Vector2& v) { target->SetAnchoredPosition(v); }, end, duration, target);
}

TweenerPtr<float> Tweens::Fade(engine::Graphic* target, float endAlpha, float duration) {
    // Floats are interpolated without clamping: from 0 to 1 with OutBack, the alpha at half time
    // is about 1.088.
    return Start<float>([target] { return target->GetColor().a; },
                        [target](const float& a) {
                            // The color is read afresh for each write, so changes made to the
                            // other channels meanwhile survive.
                            engine::Color c = target->GetColor();
                            c.a = a;
                            target->SetColor(c);
                        },
                        endAlpha, duration, target);
}

TweenerPtr<float> Tweens::Fade(engine::CanvasGroup* target, float endAlpha, float duration) {
    return Start<float>([target] { return target->GetAlpha(); }, [target](const float& a) { target->SetAlpha(a); }, endAlpha,
                        duration, target);
}

TweenerPtr<engine::Color> Tweens::Color(engine::Graphic* target, engine::Color end, float duration) {
    // Writes the whole color, alpha included, so with a Fade on the same graphic the one stepped
    // later wins.
    return Start<engine::Color>([target] { return target->GetColor(); },
                                [target](const engine::Color& c) { target->SetColor(c); }, end, duration, target);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    // Still has length 0 here. Fill it before the next manager update, or it completes and is
    // killed at once.
    TweenManager::Instance().Add(s);
    return s;
}

// A null target matches tweens without a key, such as those from To and new sequences, not all
// tweens.
int Tweens::Kill(const void* target, bool complete) { return TweenManager::Instance().Kill(target, complete); }

// Here null does count every live tween, unlike in Kill.
int Tweens::TweensOf(const void* target) { return TweenManager::Instance().Count(target); }

} // namespace platform::tween
