/*
 * Steps the particle system by hand with the unscaled frame time; a system assigned before Awake
 * is kept, otherwise the object's own is looked up.
 */
#include "game/support/RealParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Proj_ylm {

void RealParticleSystem::Awake() {
    if (!particleSystem) particleSystem = GetGameObject()->GetComponent<engine::ParticleSystem>();
}

void RealParticleSystem::Update() {
    if (auto* p = particleSystem.Get()) p->Simulate(engine::Time::UnscaledDeltaTime(), true, false);
}

} // namespace Proj_ylm
