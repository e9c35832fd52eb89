#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

namespace Proj_ylm {

/// Moves its particle system on real time, so its particles go on while the game is paused.
class RealParticleSystem : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.RealParticleSystem")

public:
    engine::Ref<engine::ParticleSystem> particleSystem;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Proj_ylm
