#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;

/// Base of the collision shapes of a scene object. While enabled and active it takes part in
/// the physics world of the current player: static colliders block character controllers,
/// triggers are passed through. The shape follows the object's world pose and scale at every
/// fixed step (and whenever a controller moves).
class Collider : public Behaviour {
    ENGINE_TYPE("engine.Collider")

public:
    Collider();
    ~Collider() override;

    // Settings
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    /// Centre of the shape in the object's local space.
    Vector3 GetCenter() const;
    void SetCenter(const Vector3& c);

    // World
    /// True while registered with a physics world.
    bool IsInWorld() const { return m_world != nullptr; }
    /// Copies the object's current pose (and scale, rebuilding the shape when it changed).
    void SyncPose();
    btCollisionObject* BulletObject() const { return m_object.get(); }

    // Serialised fields (template values)
    bool isTrigger = false;
    std::vector<float> center{0.0f, 0.0f, 0.0f};  ///< x, y, z

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The shape for the given world scale; null when the settings give none.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
    /// Collision flags added to the Bullet object (static by default).
    virtual int ObjectFlags() const;
    /// Rebuilds the shape from the current settings (after a setter changed one).
    void Rebuild();

private:
    friend class PhysicsWorld;
    void Detach() { m_world = nullptr; }

    std::unique_ptr<btCollisionObject> m_object;
    std::unique_ptr<btCollisionShape> m_shape;
    Vector3 m_builtScale{0.0f, 0.0f, 0.0f};
    PhysicsWorld* m_world = nullptr;
};

/// Reads a three-float field, defaulting missing entries to `fallback`.
Vector3 ReadVector3(const std::vector<float>& v, float fallback = 0.0f);
std::vector<float> WriteVector3(const Vector3& v);

} // namespace engine
