/*
 * Shows the effect object, points it at its target and lets a tween carry it there. Play returns
 * once the tween has started, so the effect is finished by the tween's completion callback and not
 * by the coroutine.
 */
#include "framework/effects_audio/FlyEffect.h"

#include "platform/tween/Tweens.h"

namespace GameFramework {

FlyEffect::FlyEffect(std::shared_ptr<EffectData> config, const engine::Vector3& position, const engine::Vector3& rotation,
                     const engine::Vector3& targetPosition, float flyTime, engine::Transform* parent, bool autoSort)
    : BaseEffect(std::move(config), position, rotation, parent, autoSort), m_targetPos(targetPosition), m_flyTime(flyTime) {}

engine::Task<> FlyEffect::Play() {
    engine::GameObject* go = ShowOrFinish();
    if (!go) co_return;
    engine::Transform* t = go->GetTransform();
    PointUpAlong(t, m_targetPos - t->GetPosition());
    // The tween can outlive the effect, so its callback holds a weak reference and does nothing
    // once the effect is gone.
    const std::weak_ptr<BaseEffect> weak = weak_from_this();
    platform::tween::Tweens::Move(t, m_targetPos, m_flyTime)->OnComplete([weak] {
        if (auto e = weak.lock()) static_cast<FlyEffect*>(e.get())->OnFlyComplete();
    });
}

void FlyEffect::OnFlyComplete() {
    if (!IsDisposed()) Finish();
}

} // namespace GameFramework
