/*
 * Registers the rendering components, each with its base type and the fields the registry reaches
 * by name. Renderer comes before the renderers derived from it. Component and Behaviour are not
 * registered here: RegisterEngineTypes does that before it calls this function.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    auto& r = TypeRegistry::Instance();
    // Both fields are private, so this relies on the friend declaration in Renderer. They are
    // listed once here, and the derived renderers refer to this entry through Base.
    r.Register<Renderer>().Base<Behaviour>().Field("sortingLayerName", &Renderer::m_sortingLayerName).Field("sortingOrder", &Renderer::m_sortingOrder);
    r.Register<MeshRenderer>().Base<Renderer>();
    r.Register<SpriteRenderer>().Base<Renderer>().Field("flipX", &SpriteRenderer::flipX).Field("flipY", &SpriteRenderer::flipY);
    r.Register<SkinnedMeshRenderer>().Base<Renderer>();
    r.Register<ParticleSystemRenderer>().Base<Renderer>();
    r.Register<MeshFilter>().Base<Component>();
    // Only settings are listed; the playback flags and clocks are run-time state that Play, Stop
    // and Advance manage.
    r.Register<ParticleSystem>()
        .Base<Behaviour>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("startLifetime", &ParticleSystem::startLifetime);
    r.Register<OutlineHighlight>().Base<Behaviour>();
    // A channel is a member of a member, which one pointer-to-member cannot name, so a lambda
    // returns it. It must return a reference to the light's own colour, or a write would land in a
    // temporary.
    r.Register<Light>()
        .Base<Behaviour>()
        .FieldRef<float>("color.r", [](Light& l) -> float& { return l.color.r; })
        .FieldRef<float>("color.g", [](Light& l) -> float& { return l.color.g; })
        .FieldRef<float>("color.b", [](Light& l) -> float& { return l.color.b; })
        .FieldRef<float>("color.a", [](Light& l) -> float& { return l.color.a; })
        .Field("intensity", &Light::intensity);
}

} // namespace engine
