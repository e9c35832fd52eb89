/*
 * Describes the physics components to the shared TypeRegistry, giving each class its base and the
 * data members reachable by name. Collider is entered before the shapes that name it as their
 * base, and those add their own fields to its `isTrigger` and `center`.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    auto& r = TypeRegistry::Instance();
    // Physics
    r.Register<Collider>().Base<Behaviour>().Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
    // The pointer is to the stored member, so a write through it doesn't pass through SetSize,
    // which is what calls Rebuild.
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
    r.Register<CharacterController>()
        .Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("enableOverlapRecovery", &CharacterController::enableOverlapRecovery);
    // Based on Behaviour, not Collider, so it has no `center` or `isTrigger`; its shift is
    // `offset`.
    r.Register<PolygonCollider2D>()
        .Base<Behaviour>()
        .Field("points", &PolygonCollider2D::points)
        .Field("offset", &PolygonCollider2D::offset);
}

} // namespace engine
