#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An endless flat ground through the collider's centre, facing the object's up direction.
class PlaneCollider final : public Collider {
    ENGINE_TYPE("engine.PlaneCollider")

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
};

} // namespace engine
