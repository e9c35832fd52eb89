#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <vector>

class btCollisionWorld;
class btCollisionObject;
class btCollisionShape;
class btConvexShape;

namespace engine {

class Collider;

/// Result of a shape sweep through the world.
struct SweepHit {
    Collider* collider = nullptr;
    float fraction = 1.0f;  ///< part of the sweep travelled before the contact, 0..1
    Vector3 point;
    Vector3 normal;         ///< towards the swept shape
    int tested = 0;         ///< blocking objects the sweep tried, hit or not (set without a hit too)
};

/// A blocking collision object as the queries see it: shape, flags, pose and bounds.
struct BlockerPose {
    const btCollisionObject* object = nullptr;
    const btCollisionShape* shape = nullptr;
    int flags = 0;
    float values[24] = {};  ///< basis rows, origin, bounds, the broad phase's (padded) bounds
    /// Bit for bit the same.
    bool operator==(const BlockerPose& o) const;
};

/// The collision world of one player, on Bullet's collision world (queries only: nothing here
/// integrates bodies). Colliders register while enabled. At every fixed step (0.02 s of the
/// player's frame order) it copies the poses of the registered colliders.
class PhysicsWorld {
public:
    /// The world of the current player, made on first use; null without a player.
    static PhysicsWorld* Current();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Registration (colliders call these)
    void Add(Collider* collider);
    void Remove(Collider* collider);
    /// A registered collider moved: its bounds are refreshed.
    void PoseChanged(Collider* collider);
    int ColliderCount() const { return static_cast<int>(m_colliders.size()); }
    /// Counts additions, removals and moves of colliders other than character controllers: a
    /// controller that left no overlap behind needs no recovery while it stays the same.
    unsigned StaticChanges() const { return m_staticChanges; }
    /// Changes with every addition and removal of any collider (a shape rebuilt is one of
    /// each), to a value no other world has had.
    unsigned MemberChanges() const { return m_memberChanges; }

    // Stepping
    /// Copies every registered collider's pose from its object.
    void SyncTransforms();
    /// Fixed steps run so far.
    int FixedStepCount() const { return m_fixedSteps; }

    // Queries
    /// Closest blocking contact of `shape` swept from `from` to `to` (no rotation), skipping
    /// triggers, `ignore`, and contacts whose normal does not oppose the motion.
    bool Sweep(const btConvexShape& shape, const Vector3& from, const Vector3& to, const btCollisionObject* ignore,
               SweepHit& hit) const;
    /// Push that moves `object` out of every blocking collider it overlaps (zero when none).
    Vector3 Penetration(btCollisionObject& object) const;
    /// Colliders (triggers included) whose shapes touch `object`, without `object` itself.
    std::vector<Collider*> Overlaps(btCollisionObject& object) const;
    /// Blocking objects other than `self` whose bounds reach into the box, in address order.
    void BlockersNear(const Vector3& min, const Vector3& max, const btCollisionObject* self,
                      std::vector<BlockerPose>& out) const;

    btCollisionWorld& Bullet() const { return *m_world; }

private:
    struct BulletParts;
    PhysicsWorld();
    void NoteChange(const Collider* collider);

    std::unique_ptr<BulletParts> m_parts;
    btCollisionWorld* m_world = nullptr;
    std::vector<Collider*> m_colliders;
    int m_hookId = 0;
    int m_fixedSteps = 0;
    unsigned m_staticChanges = 0;
    unsigned m_memberChanges = 0;
};

} // namespace engine
