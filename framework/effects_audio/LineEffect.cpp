/*
 * Stretches a shown object between two world points and finishes the effect after its duration.
 * Direction and position come from the world points themselves, while the length is measured
 * between their projections through EffectModule.
 */
#include "framework/effects_audio/LineEffect.h"

#include "engine/math/Vector2.h"
#include "framework/effects_audio/EffectModule.h"
#include "framework/kernel/GameFrameEntry.h"

namespace GameFramework {

LineEffect::LineEffect(std::shared_ptr<EffectData> config, const engine::Vector3& position, const engine::Vector3& rotation,
                       const engine::Vector3& startPoint, const engine::Vector3& endPoint, engine::Transform* parent, bool autoSort)
    : BaseEffect(std::move(config), position, rotation, parent, autoSort), m_endPos(endPoint), m_startPos(startPoint) {}

engine::Task<> LineEffect::Play() {
    engine::GameObject* go = ShowOrFinish();
    if (!go) co_return;
    engine::Transform* t = go->GetTransform();
    PointUpAlong(t, m_endPos - m_startPos);
    auto* module = GameFrameEntry::GetModule<EffectModule>();
    const engine::Vector2 a = module->WorldToRectLocalPoint(m_startPos);
    const engine::Vector2 b = module->WorldToRectLocalPoint(m_endPos);
    const engine::Vector3 scale = t->GetLocalScale();
    // The factor is 1/256, so projected points 512 units apart give a y scale of 2, while x and z
    // keep their values. Points with the same projection give 0.
    t->SetLocalScale({scale.x, (a - b).Magnitude() * 0.00390625f, scale.z});
    t->SetPosition(m_startPos);
    go->SetActive(m_isActive);
    co_await FinishAfterDuration();
}

} // namespace GameFramework
