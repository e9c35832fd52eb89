#pragma once

#include "framework/effects_audio/BaseEffect.h"

namespace GameFramework {

/// Flies from where it is placed to a world position and completes on arrival.
class FlyEffect : public BaseEffect {
public:
    FlyEffect(std::shared_ptr<EffectData> config, const engine::Vector3& position, const engine::Vector3& rotation,
              const engine::Vector3& targetPosition, float flyTime, engine::Transform* parent, bool autoSort);

protected:
    engine::Task<> Play() override;

private:
    void OnFlyComplete();
    engine::Vector3 m_targetPos;
    float m_flyTime = 0.0f;
};

} // namespace GameFramework
