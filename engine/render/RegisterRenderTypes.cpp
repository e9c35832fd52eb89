#include "engine/render/RegisterRenderTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Renderer>().Base<Behaviour>().Field("sortingLayerName", &Renderer::m_sortingLayerName).Field("sortingOrder", &Renderer::m_sortingOrder);
    r.Register<MeshRenderer>().Base<Renderer>();
    r.Register<SkinnedMeshRenderer>().Base<Renderer>();
    r.Register<ParticleSystemRenderer>().Base<Renderer>();
    r.Register<MeshFilter>().Base<Component>();
    r.Register<ParticleSystem>()
        .Base<Behaviour>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("startLifetime", &ParticleSystem::startLifetime);
    r.Register<OutlineHighlight>().Base<Behaviour>();
}

} // namespace engine
