/*
 * Describes the support components to the engine's type registry: the base class of each and, for
 * some, fields given as a text name with a member pointer.
 */
#include "game/support/RegisterTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/BaseMeshEffect.h"
#include "game/support/AudioManager.h"
#include "game/support/BTest.h"
#include "game/support/DepthTexture.h"
#include "game/support/OutlineScript.h"
#include "game/support/ParticleSystemLayer.h"
#include "game/support/PoolObject.h"
#include "game/support/RadialMasks.h"
#include "game/support/RealParticleSystem.h"
#include "game/support/ResourceManager.h"
#include "game/support/SoundEffect.h"
#include "game/support/SpringFind.h"
#include "game/support/viewAngle.h"

namespace Proj_ylm {

void RegisterSupportTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Audio
    r.Register<Audio::AudioManager>().Base<engine::Behaviour>();
    r.Register<Audio::SoundEffect>().Base<engine::Behaviour>();
    // Render and effect scripts
    r.Register<RadialMasks>().Base<engine::Behaviour>().Field("mask01Radius", &RadialMasks::mask01Radius);
    // The text name is separate from the member pointer, so renaming the member in code leaves the
    // registered name unchanged.
    r.Register<ParticleSystemLayer>().Base<engine::Behaviour>().Field("layerOffset", &ParticleSystemLayer::layerOffset);
    // The particle system reference is not registered as a field; Awake looks it up when it is
    // unset.
    r.Register<RealParticleSystem>().Base<engine::Behaviour>();
    // This type derives from BaseMeshEffect, and its registered base has to match. Only the width
    // is listed, as Start takes the colour from an Outline component when there is one.
    r.Register<OutlineScript>().Base<engine::BaseMeshEffect>().Field("OutlineWidth", &OutlineScript::OutlineWidth);
    r.Register<viewAngle>().Base<engine::Behaviour>().Field("Mul", &viewAngle::Mul);
    r.Register<DepthTexture>().Base<engine::Behaviour>();
    r.Register<BTest>().Base<engine::Behaviour>();
    r.Register<Proj_Kdlb::SpringFind>().Base<engine::Behaviour>().Field("ID", &Proj_Kdlb::SpringFind::ID);
    // Template pools
    r.Register<PoolObject>().Base<engine::Component>().Field("poolName", &PoolObject::poolName).Field("isPooled", &PoolObject::isPooled);
    // No fields are listed; ResourceManager::Instance creates the object and adds this component
    // in code.
    r.Register<ResourceManager>().Base<engine::Behaviour>();
}

} // namespace Proj_ylm
