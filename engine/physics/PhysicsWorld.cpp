/*
 * Keeps one Bullet collision world for the current player and answers sweep, penetration, overlap
 * and nearby-blocker queries against the colliders registered in it. Current makes the world on
 * demand and hooks it to the player's fixed update, where SyncTransforms has the registered
 * colliders copy their poses; a collider that does so calls back into PoseChanged. The queries
 * hand Bullet small callback structs that filter candidates and gather results. Registrations,
 * removals and moves feed change counters, which a caller can compare with a value it kept.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/SpareVector.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

FrameLoop* g_owner = nullptr;
std::unique_ptr<PhysicsWorld> g_world;
/// Additions and removals of colliders in any world so far: a count no two worlds share.
unsigned g_memberChanges = 0;

// Triggers carry CF_NO_CONTACT_RESPONSE, set by Collider::Rebuild, and so never count as blocking.
bool Blocks(const btCollisionObject* o) {
    return o && !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

/// Closest contact that opposes the motion; triggers and the mover itself are skipped.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestConvexResultCallback(from, to), m_self(self), m_motion(to - from) {}

    // The count comes after the filters, so m_tested holds the blocking candidates that were
    // really tried. It is mutable because Bullet declares this method const.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == m_self || !Blocks(o) || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
        ++m_tested;
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Returning without calling the base leaves the closest hit as it was, so a farther
        // surface can still win. Moving along (1, 0, 0) over a floor with normal (0, 1, 0) gives a
        // dot product of 0 and is skipped; moving along (1, -1, 0) gives -1 and counts.
        if (n.dot(m_motion) >= 0) return 1;  // moving away from (or along) the surface
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    const btCollisionObject* m_self;
    btVector3 m_motion;
    mutable int m_tested = 0;
};

/// Sums the pushes out of every blocking overlap of one object.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const btCollisionObject* self) : m_self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != m_self && Blocks(o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const float depth = cp.getDistance();
        // Bullet reports overlap as a negative distance: -0.1 with normal (0, 1, 0) adds a push of
        // (0, 0.1, 0). Contacts that merely touch add nothing.
        if (depth >= 0) return 0;
        // The normal points from B to A: push A along it, B against it.
        btVector3 n = cp.m_normalWorldOnB;
        if (b->getCollisionObject() == m_self) n = -n;
        (void)a;
        m_push += n * -depth;
        return 0;
    }
    const btCollisionObject* m_self;
    btVector3 m_push{0, 0, 0};
};

// Collects the colliders touching one object. Unlike the penetration query it lets triggers
// through and accepts a distance of exactly 0.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    explicit OverlapCallback(const btCollisionObject* self) : m_self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != m_self;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == m_self ? b->getCollisionObject() : a->getCollisionObject();
        auto* c = static_cast<Collider*>(other->getUserPointer());
        // One collider can report several contact points, so it is looked up first and listed
        // once.
        if (c && std::find(m_hits.begin(), m_hits.end(), c) == m_hits.end()) m_hits.push_back(c);
        return 0;
    }
    const btCollisionObject* m_self;
    std::vector<Collider*> m_hits;
};

// Copies the state of the blockers whose broad-phase bounds meet the box. Returning true for
// skipped objects as well keeps the walk going.
struct BlockersNearCallback final : btBroadphaseAabbCallback {
    BlockersNearCallback(const btCollisionObject* self, std::vector<BlockerPose>& out) : m_self(self), m_out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == m_self || !Blocks(o)) return true;
        BlockerPose& p = m_out.emplace_back();
        p.object = o;
        p.shape = o->getCollisionShape();
        p.flags = o->getCollisionFlags();
        const btTransform& pose = o->getWorldTransform();
        // Fills all 24 values in a fixed order: 9 for the basis, 3 for the origin, 6 for the
        // proxy's bounds and 6 for the tree leaf's. BlockerPose::operator== compares the whole
        // array, so its size must match what is written here.
        float* v = p.values;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) *v++ = pose.getBasis()[r][c];
        for (int i = 0; i < 3; ++i) *v++ = pose.getOrigin()[i];
        for (int i = 0; i < 3; ++i) *v++ = proxy->m_aabbMin[i];
        for (int i = 0; i < 3; ++i) *v++ = proxy->m_aabbMax[i];
        // What the broad phase holds decides which objects a query tries.
        const btDbvtVolume& leaf = static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
        for (int i = 0; i < 3; ++i) *v++ = leaf.Mins()[i];
        for (int i = 0; i < 3; ++i) *v++ = leaf.Maxs()[i];
        return true;
    }
    const btCollisionObject* m_self;
    std::vector<BlockerPose>& m_out;
};

} // namespace

/// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms (4.4 MB,
/// written through at construction); an arena uses a few dozen. Past the pools Bullet takes
/// each one from the heap instead, so the answers are the same.
static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

// Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different, while a NaN
// equals the same NaN bits.
bool BlockerPose::operator==(const BlockerPose& o) const {
    return object == o.object && shape == o.shape && flags == o.flags && std::memcmp(values, o.values, sizeof values) == 0;
}

struct PhysicsWorld::BulletParts {
    // Nothing here reads the broad phase's overlapping pairs (queries walk its trees): it is
    // told not to look for them each time an object is added or moves.
    BulletParts() { broadphase.m_deferedcollide = true; }
    // Declaration order matters: the dispatcher takes the config, and the world takes all three,
    // so they are built first and destroyed last.
    btDefaultCollisionConfiguration config{SmallPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
};

PhysicsWorld* PhysicsWorld::Current() {
    FrameLoop* player = FrameLoop::Current();
    if (!player) return nullptr;
    if (g_owner != player || !g_world) {
        // The constructor is private, so make_unique cannot be used. Replacing a previous player's
        // world runs its destructor, which detaches the colliders still in it.
        g_world.reset(new PhysicsWorld());
        g_owner = player;
        PhysicsWorld* world = g_world.get();
        world->m_hookId = player->AddFrameHook(FramePhase::FixedUpdate, [world] {
            ++world->m_fixedSteps;
            world->SyncTransforms();
        });
        // The player's scenes go after its shutdown hooks: colliders left then are detached.
        player->AddShutdownHook([world] {
            if (g_world.get() == world) {
                g_world.reset();
                g_owner = nullptr;
            }
        });
    }
    return g_world.get();
}

// m_world points into m_parts, which is declared first and therefore already built here.
PhysicsWorld::PhysicsWorld() : m_parts(std::make_unique<BulletParts>()), m_world(&m_parts->world) {}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : m_colliders) {
        m_world->removeCollisionObject(c->BulletObject());
        // Clears the collider's pointer to this world, so that its later OnDisable or destructor
        // does not call into a destroyed object.
        c->Detach();
    }
}

void PhysicsWorld::Add(Collider* collider) {
    // A collider whose settings give no shape is not registered, since Bullet needs a shape to
    // compute bounds.
    if (!collider || !collider->BulletObject() || !collider->BulletObject()->getCollisionShape()) return;
    if (std::find(m_colliders.begin(), m_colliders.end(), collider) != m_colliders.end()) return;
    m_world->addCollisionObject(collider->BulletObject());
    m_colliders.push_back(collider);
    // The number comes from the counter shared by all worlds: if one world took 5, the next
    // addition anywhere takes 6, and the two never show the same value for different changes.
    m_memberChanges = ++g_memberChanges;
    NoteChange(collider);
}

// Kinematic objects are left out, so their own moves do not change StaticChanges.
void PhysicsWorld::NoteChange(const Collider* collider) {
    if (!(collider->BulletObject()->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT)) ++m_staticChanges;
}

void PhysicsWorld::Remove(Collider* collider) {
    auto it = std::find(m_colliders.begin(), m_colliders.end(), collider);
    // Removing an unregistered collider changes nothing, counters included. The collider's own
    // world pointer is left for the caller to update.
    if (it == m_colliders.end()) return;
    m_world->removeCollisionObject(collider->BulletObject());
    m_colliders.erase(it);
    m_memberChanges = ++g_memberChanges;
    NoteChange(collider);
}

void PhysicsWorld::PoseChanged(Collider* collider) {
    // During Collider::Rebuild the object is out of the world and has no broad-phase handle, so
    // there are no bounds to refresh; the change is still counted.
    if (auto* o = collider->BulletObject(); o && o->getBroadphaseHandle()) m_world->updateSingleAabb(o);
    NoteChange(collider);
}

void PhysicsWorld::SyncTransforms() {
    // A sync may rebuild a shape (scale change), which re-registers it: walk a copy, and once
    // the members changed, only the colliders still registered.
    SpareVector<Collider*> colliders(m_colliders);
    // While this count stays the same the linear search below is skipped. After a change, a copied
    // pointer is compared by address before it is used, as its collider may be gone.
    const unsigned members = m_memberChanges;
    for (Collider* c : *colliders)
        if (m_memberChanges == members || std::find(m_colliders.begin(), m_colliders.end(), c) != m_colliders.end()) c->SyncPose();
}

bool PhysicsWorld::Sweep(const btConvexShape& shape, const Vector3& from, const Vector3& to,
                         const btCollisionObject* ignore, SweepHit& hit) const {
    btTransform a, b;
    a.setIdentity();
    b.setIdentity();
    a.setOrigin(ToBt(from));
    b.setOrigin(ToBt(to));
    SweepCallback cb(a.getOrigin(), b.getOrigin(), ignore);
    m_world->convexSweepTest(&shape, a, b, cb, 0.0f);
    // Set before the early return so that a miss reports it too; on a miss the other fields of hit
    // keep their old values.
    hit.tested = cb.m_tested;
    if (!cb.hasHit()) return false;
    hit.collider = static_cast<Collider*>(cb.m_hitCollisionObject->getUserPointer());
    // A sweep from x = 0 to x = 4 with fraction 0.25 touches when the shape's origin is at x = 1.
    hit.fraction = cb.m_closestHitFraction;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    return true;
}

Vector3 PhysicsWorld::Penetration(btCollisionObject& object) const {
    PenetrationCallback cb(&object);
    // Bullet tests the object at its current world transform, so the caller must place it before
    // asking.
    m_world->contactTest(&object, cb);
    return FromBt(cb.m_push);
}

void PhysicsWorld::BlockersNear(const Vector3& min, const Vector3& max, const btCollisionObject* self,
                                std::vector<BlockerPose>& out) const {
    out.clear();
    BlockersNearCallback cb(self, out);
    m_world->getBroadphase()->aabbTest(ToBt(min), ToBt(max), cb);
    // The broad phase reports in tree order, which can vary; sorting lets two lists be compared
    // entry by entry. std::less gives unrelated pointers a total order, which plain < does not
    // promise.
    std::sort(out.begin(), out.end(), [](const BlockerPose& a, const BlockerPose& b) {
        return std::less<const btCollisionObject*>()(a.object, b.object);
    });
}

std::vector<Collider*> PhysicsWorld::Overlaps(btCollisionObject& object) const {
    OverlapCallback cb(&object);
    m_world->contactTest(&object, cb);
    return cb.m_hits;
}

} // namespace engine
