/*
 * Ties a scene object to a Bullet collision object: enabling builds the shape and registers it
 * with the current PhysicsWorld, disabling or destroying takes it out again. Rebuild replaces
 * shape, flags and pose together, while SyncPose copies just the pose and falls back to Rebuild
 * when the world scale has changed. Both do nothing before Awake has made the Bullet object, so
 * settings changed earlier take effect on enabling.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

namespace engine {

using physics_detail::ToBtPose;

// Short input is padded: {1, 2} with fallback 0 reads as (1, 2, 0). Entries past the third are
// ignored.
Vector3 ReadVector3(const std::vector<float>& v, float fallback) {
    auto at = [&](size_t i) { return i < v.size() ? v[i] : fallback; };
    return {at(0), at(1), at(2)};
}

std::vector<float> WriteVector3(const Vector3& v) { return {v.x, v.y, v.z}; }

Collider::Collider() = default;

Collider::~Collider() {
    if (m_world) m_world->Remove(this);
}

void Collider::SetIsTrigger(bool value) {
    isTrigger = value;
    Rebuild();
}

Vector3 Collider::GetCenter() const { return ReadVector3(center); }

void Collider::SetCenter(const Vector3& c) {
    center = WriteVector3(c);
    SyncPose();
}

int Collider::ObjectFlags() const { return btCollisionObject::CF_STATIC_OBJECT; }

void Collider::Awake() { m_object = std::make_unique<btCollisionObject>(); }

void Collider::OnEnable() {
    Rebuild();
    if (PhysicsWorld* world = PhysicsWorld::Current(); world && m_shape) {
        world->Add(this);
        m_world = world;
    }
}

void Collider::OnDisable() {
    if (m_world) m_world->Remove(this);
    m_world = nullptr;
}

void Collider::OnDestroy() { OnDisable(); }

void Collider::Rebuild() {
    if (!m_object || !GetTransform()) return;
    PhysicsWorld* world = m_world;
    if (world) world->Remove(this);
    m_builtScale = GetTransform()->GetLossyScale();
    m_object->setCollisionShape(nullptr);
    m_shape.reset();  // before the new build: a mesh shape refers to its collider's mesh
    m_shape = BuildShape(m_builtScale);
    m_object->setCollisionShape(m_shape.get());
    int flags = ObjectFlags();
    if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    m_object->setCollisionFlags(flags);
    m_object->setUserPointer(this);
    SyncPose();
    if (world && m_shape) world->Add(this);
    m_world = m_shape ? world : nullptr;
}

void Collider::SyncPose() {
    if (!m_object || !GetTransform()) return;
    Transform* t = GetTransform();
    // Rebuild stores the new scale before it calls back here, so that second pass falls through to
    // the pose copy.
    if (!Vector3::Approximately(t->GetLossyScale(), m_builtScale, 1e-6f)) {
        Rebuild();
        return;
    }
    const Quaternion rot = t->GetRotation();
    // A centre of (0, 1, 0) under scale 2 on an unrotated object at (5, 0, 0) gives (5, 2, 0).
    const Vector3 centre = t->GetPosition() + rot * Vector3::Scale(GetCenter(), m_builtScale);
    m_object->setWorldTransform(ToBtPose(centre, rot));
    if (m_world) m_world->PoseChanged(this);
}

} // namespace engine
