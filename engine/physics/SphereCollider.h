#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider final : public Collider {
    ENGINE_TYPE("engine.SphereCollider")

public:
    float GetRadius() const { return radius; }
    void SetRadius(float r);

    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
};

} // namespace engine
