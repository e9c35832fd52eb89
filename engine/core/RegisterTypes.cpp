/*
 * Fills the shared TypeRegistry with the engine's own classes: each chain records a class, its
 * direct base and the members that go by a name. Bases are registered before the classes that name
 * them, so MeshRenderer leads to Renderer, Behaviour and Component through entries made earlier.
 * The string given to Field is separate from the C++ member name, so a member can be renamed while
 * its key stays the same.
 */
#include "engine/core/RegisterTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void RegisterEngineTypes() {
    auto& r = TypeRegistry::Instance();
    // Scene graph
    r.Register<GameObject>();
    // Has no Base entry, so the recorded chains of the component classes below end here.
    r.Register<Component>();
    r.Register<Transform>().Base<Component>();
    r.Register<Behaviour>().Base<Component>();
    // Rendering
    r.Register<Camera>()
        .Base<Behaviour>()
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("fieldOfView", &Camera::m_fieldOfView);
    // The sorting fields are listed once, on the base that the three renderers below name, and are
    // not repeated there.
    r.Register<Renderer>().Base<Behaviour>().Field("sortingLayerName", &Renderer::m_sortingLayerName).Field("sortingOrder", &Renderer::m_sortingOrder);
    r.Register<MeshRenderer>().Base<Renderer>();
    r.Register<SkinnedMeshRenderer>().Base<Renderer>();
    r.Register<ParticleSystemRenderer>().Base<Renderer>();
    // Recorded straight under Component, unlike the renderers, so Behaviour is not in its chain.
    r.Register<MeshFilter>().Base<Component>();
    // Key and member name are the same here, while Camera's keys drop the prefix: m_fieldOfView
    // goes by "fieldOfView".
    r.Register<ParticleSystem>()
        .Base<Behaviour>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("startLifetime", &ParticleSystem::startLifetime);
    r.Register<OutlineHighlight>().Base<Behaviour>();
    // Audio
    r.Register<AudioSource>()
        .Base<Behaviour>()
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .Field("loop", &AudioSource::m_loop)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("spatialBlend", &AudioSource::m_spatialBlend);
    r.Register<AudioListener>().Base<Behaviour>();
    // UI events
    r.Register<Canvas>().Base<Behaviour>();
    r.Register<EventSystem>().Base<Behaviour>();
    r.Register<BaseRaycaster>().Base<Behaviour>();
    // Physics
    r.Register<Collider>().Base<Behaviour>().Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
    // This entry lists size alone; isTrigger and center stand on Collider, one step up the chain.
    r.Register<BoxCollider>()
        .Base<Collider>()
        .Field("size", &BoxCollider::size);
    r.Register<SphereCollider>()
        .Base<Collider>()
        .Field("radius", &SphereCollider::radius);
    r.Register<PlaneCollider>().Base<Collider>();
    r.Register<MeshCollider>()
        .Base<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles);
    // Its radius is a different member from SphereCollider's under the same key, so a key
    // identifies a field only together with its type.
    r.Register<CharacterController>()
        .Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("enableOverlapRecovery", &CharacterController::enableOverlapRecovery);
    // Based on Behaviour rather than Collider, so isTrigger and center are not in its chain and it
    // lists an offset of its own.
    r.Register<PolygonCollider2D>()
        .Base<Behaviour>()
        .Field("points", &PolygonCollider2D::points)
        .Field("offset", &PolygonCollider2D::offset);
}

} // namespace engine
