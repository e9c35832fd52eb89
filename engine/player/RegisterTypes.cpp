/*
 * Fills the shared type registry with the scene-graph base types and Camera, then calls the
 * registration function of each other folder. Within this function a base has its entry before a
 * type derived from it is registered: Component precedes Transform and Behaviour, and Behaviour
 * precedes Camera.
 */
#include "engine/player/RegisterTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    auto& r = TypeRegistry::Instance();
    // Scene graph
    r.Register<GameObject>();
    r.Register<Component>();
    r.Register<Transform>().Base<Component>();
    // Has to stay ahead of Camera and of the folder calls below, since Camera and the renderers
    // name Behaviour as their base.
    r.Register<Behaviour>().Base<Component>();
    // Cameras
    r.Register<Camera>()
        .Base<Behaviour>()
        .Field("orthographic", &Camera::m_orthographic)
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("fieldOfView", &Camera::m_fieldOfView)
        .Field("nearClipPlane", &Camera::m_nearClipPlane)
        .Field("farClipPlane", &Camera::m_farClipPlane)
        .Field("depth", &Camera::m_depth);
    // Each folder registers its own components.
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
}

} // namespace engine
