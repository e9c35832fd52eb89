#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An axis-aligned box in the object's local space (turned and scaled with it).
class BoxCollider final : public Collider {
    ENGINE_TYPE("engine.BoxCollider")

public:
    /// Edge lengths in local units.
    Vector3 GetSize() const { return ReadVector3(size, 1.0f); }
    void SetSize(const Vector3& s);

    std::vector<float> size{1.0f, 1.0f, 1.0f};  ///< x, y, z

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
};

} // namespace engine
