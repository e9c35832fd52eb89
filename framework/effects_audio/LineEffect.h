#pragma once

#include "framework/effects_audio/BaseEffect.h"

namespace GameFramework {

/// A strip in the UI stretched between two world points (the template is 256 units long).
class LineEffect : public BaseEffect {
public:
    LineEffect(std::shared_ptr<EffectData> config, const engine::Vector3& position, const engine::Vector3& rotation,
               const engine::Vector3& startPoint, const engine::Vector3& endPoint, engine::Transform* parent, bool autoSort);

protected:
    engine::Task<> Play() override;

private:
    engine::Vector3 m_endPos;
    engine::Vector3 m_startPos;
};

} // namespace GameFramework
