#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SpareVector.h"
#include "engine/math/SameBits.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kMaxSlides = 5;
constexpr int kMaxRecoveries = 4;
constexpr float kMinMove = 1e-6f;
/// Room around the capsule within which a blocker's contacts could still reach it.
constexpr float kNearPad = 0.25f;

/// The sweep tried one object at most. A contact at the very start ends a sweep before the
/// objects after it are tried, so it counts as more.
bool Single(bool touched, const SweepHit& hit) { return hit.tested <= 1 && !(touched && hit.fraction == 0.0f); }
} // namespace

struct CharacterController::FreePlace {
    Vector3 centre;
    bool noted = false;  ///< `near` holds what blocked around `centre`
    const btCapsuleShape* capsule = nullptr;
    float radius = 0, halfHeight = 0;
    std::vector<BlockerPose> near;
    std::vector<BlockerPose> scratch;
};

struct CharacterController::MoveMemo {
    bool valid = false;
    // What the move was given
    Vector3 centre, motion;
    const btCapsuleShape* capsule = nullptr;
    float radius = 0, halfHeight = 0, skinWidth = 0, slopeLimit = 0;
    unsigned members = 0;
    bool noted = false;  ///< `near` holds what blocked around the move
    std::vector<BlockerPose> near;
    // What it found
    Vector3 end;
    CollisionFlags flags = CollisionFlags::None;
    struct Hit {
        Collider* collider;
        Vector3 point, normal, direction;
        float length;
    };
    std::vector<Hit> hits;
    std::vector<BlockerPose> scratch;
};

// ---- Listener handles ----------------------------------------------------------------------

CharacterController::HitConnection::HitConnection(HitConnection&& o) noexcept
    : m_list(std::move(o.m_list)), m_id(o.m_id) {
    o.m_id = 0;
}

CharacterController::HitConnection& CharacterController::HitConnection::operator=(HitConnection&& o) noexcept {
    if (this != &o) {
        Reset();
        m_list = std::move(o.m_list);
        m_id = o.m_id;
        o.m_id = 0;
    }
    return *this;
}

void CharacterController::HitConnection::Reset() {
    if (auto list = m_list.lock())
        std::erase_if(*list, [this](const auto& entry) { return entry.first == m_id; });
    m_list.reset();
    m_id = 0;
}

CharacterController::CharacterController()
    : m_handlers(std::make_shared<std::vector<std::pair<int, HitHandler>>>()) {}

CharacterController::~CharacterController() = default;

CharacterController::HitConnection CharacterController::OnControllerColliderHit(HitHandler handler) {
    int id = m_nextHandlerId++;
    m_handlers->emplace_back(id, std::move(handler));
    return HitConnection(m_handlers, id);
}

void CharacterController::Notify(const ControllerColliderHit& hit) {
    // A handler may connect or disconnect: call a copy.
    SpareVector<std::pair<int, HitHandler>> handlers(*m_handlers);
    for (auto& [id, fn] : *handlers) {
        const bool live = std::any_of(m_handlers->begin(), m_handlers->end(), [id = id](const auto& e) { return e.first == id; });
        if (live && fn) fn(hit);
    }
}

// ---- Shape ---------------------------------------------------------------------------------

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3& /*scale*/) {
    const float r = std::max(0.01f, radius);
    const float cylinder = std::max(0.0f, height - 2.0f * r);
    auto shape = std::make_unique<btCapsuleShape>(r, cylinder);
    m_capsule = shape.get();
    return shape;
}

int CharacterController::ObjectFlags() const { return btCollisionObject::CF_KINEMATIC_OBJECT; }

// ---- Moving --------------------------------------------------------------------------------

namespace {
/// The box around a capsule at `centre` (upright, as the recovery places it) and the pad.
void NearBox(const btCapsuleShape& capsule, const Vector3& centre, Vector3& low, Vector3& high) {
    const float r = capsule.getRadius() + kNearPad;
    const Vector3 half{r, capsule.getHalfHeight() + r, r};
    low = centre - half;
    high = centre + half;
}
} // namespace

bool CharacterController::RecoveryRepeats(const Vector3& centre) {
    PhysicsWorld* world = PhysicsWorld::Current();
    btCollisionObject* self = BulletObject();
    FreePlace* place = m_freePlace.get();
    if (!world || !self || !place || !place->noted || !m_capsule || place->capsule != m_capsule || !SameBits(place->centre, centre) ||
        !SameBits(place->radius, m_capsule->getRadius()) || !SameBits(place->halfHeight, m_capsule->getHalfHeight()))
        return false;
    Vector3 low, high;
    NearBox(*m_capsule, centre, low, high);
    world->BlockersNear(low, high, self, place->scratch);
    if (!(place->scratch == place->near)) return false;
    self->setWorldTransform(physics_detail::ToBtPose(centre, Quaternion::Identity()));
    return true;
}

void CharacterController::Recover(Vector3& centre) {
    PhysicsWorld* world = PhysicsWorld::Current();
    btCollisionObject* self = BulletObject();
    if (!world || !self) return;
    for (int i = 0; i < kMaxRecoveries; ++i) {
        self->setWorldTransform(physics_detail::ToBtPose(centre, Quaternion::Identity()));
        Vector3 push = world->Penetration(*self);
        if (push.SqrMagnitude() < kMinMove * kMinMove) {
            // Free at the first place tried: the same place answers the same while nothing
            // that blocks changes around it. What is around is noted the second time in a
            // row at one place (a capsule that stands), not on every step of a run.
            if (i == 0 && m_capsule && std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(centre.z)) {
                if (!m_freePlace) m_freePlace = std::make_unique<FreePlace>();
                FreePlace& place = *m_freePlace;
                if (!SameBits(place.centre, centre)) {
                    place.centre = centre;
                    place.noted = false;
                    return;
                }
                place.capsule = m_capsule;
                place.radius = m_capsule->getRadius();
                place.halfHeight = m_capsule->getHalfHeight();
                Vector3 low, high;
                NearBox(*m_capsule, centre, low, high);
                world->BlockersNear(low, high, self, place.near);
                place.noted = true;
            } else if (i == 0) {
                m_freePlace.reset();
            }
            return;
        }
        if (i == 0) m_freePlace.reset();
        centre += push;
    }
}

void CharacterController::MoveBox(const Vector3& centre, const Vector3& motion, Vector3& low, Vector3& high) const {
    // Every sweep of a move stays within its length of the start (give or take a skin per
    // slide), the ground probe below it.
    const float skin = std::fabs(skinWidth);
    const float reach = std::fabs(motion.x) + std::fabs(motion.y) + std::fabs(motion.z) + skin * (kMaxSlides + 2) + 0.01f;
    NearBox(*m_capsule, centre, low, high);
    low -= Vector3{reach, reach, reach};
    high += Vector3{reach, reach, reach};
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled() || !GetTransform() || !m_capsule) return CollisionFlags::None;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return CollisionFlags::None;

    Transform* t = GetTransform();
    const Vector3 offset = GetCenter();
    const Vector3 start = t->GetPosition() + offset;
    Vector3 centre = start;
    const bool unchanged = m_clean && m_cleanStamp == world->StaticChanges() && m_cleanPosition == t->GetPosition();
    if (enableOverlapRecovery && !unchanged && !RecoveryRepeats(centre)) Recover(centre);

    // The same move from the same place among the same blockers finds the same: a sweep
    // answers alike for the same shapes and poses, as long as it tried one object at most
    // (the order several are tried in follows the broad phase's tree, not the poses).
    if (!m_memo) m_memo = std::make_unique<MoveMemo>();
    MoveMemo& memo = *m_memo;
    Vector3 low, high;
    MoveBox(centre, motion, low, high);
    // What is around is noted the second time in a row a move is the same, not on every move.
    const bool again = memo.valid && SameBits(memo.centre, centre) && SameBits(memo.motion, motion) && memo.capsule == m_capsule &&
                       SameBits(memo.radius, m_capsule->getRadius()) && SameBits(memo.halfHeight, m_capsule->getHalfHeight()) &&
                       SameBits(memo.skinWidth, skinWidth) && SameBits(memo.slopeLimit, slopeLimit) &&
                       memo.members == world->MemberChanges();
    bool repeated = false;
    if (again && memo.noted) {
        world->BlockersNear(low, high, BulletObject(), memo.scratch);
        repeated = memo.scratch == memo.near;
    }

    if (repeated) {
        centre = memo.end;
    } else {
        memo.valid = false;
        memo.hits.clear();
        memo.flags = CollisionFlags::None;
        const Vector3 from = centre;
        const float walkable = std::cos(slopeLimit * 3.14159265f / 180.0f);
        auto classify = [&](const Vector3& n) {
            if (n.y >= walkable) memo.flags |= CollisionFlags::Below;
            else if (n.y <= -walkable) memo.flags |= CollisionFlags::Above;
            else memo.flags |= CollisionFlags::Sides;
        };
        bool single = true;  // no sweep tried more than one object

        Vector3 remaining = motion;
        for (int i = 0; i < kMaxSlides && remaining.SqrMagnitude() > kMinMove * kMinMove; ++i) {
            const float length = remaining.Magnitude();
            const Vector3 dir = remaining / length;
            SweepHit hit;
            const bool touched = world->Sweep(*m_capsule, centre, centre + remaining, BulletObject(), hit);
            single = single && Single(touched, hit);
            if (!touched) {
                centre += remaining;
                break;
            }
            const float travel = std::max(0.0f, hit.fraction * length - skinWidth);
            centre += dir * travel;
            classify(hit.normal);
            if (hit.collider) memo.hits.push_back({hit.collider, hit.point, hit.normal, dir, length});
            remaining = remaining - dir * travel;
            remaining -= hit.normal * Vector3::Dot(remaining, hit.normal);
        }

        // A move that does not go up still finds the ground it rests on.
        if (!HasFlag(memo.flags, CollisionFlags::Below) && motion.y <= 0.0f) {
            SweepHit hit;
            const Vector3 probe = Vector3::Down() * (skinWidth * 2.0f + 0.01f);
            const bool touched = world->Sweep(*m_capsule, centre, centre + probe, BulletObject(), hit);
            if (touched && hit.normal.y >= walkable) memo.flags |= CollisionFlags::Below;
            single = single && Single(touched, hit);
        }

        memo.end = centre;
        auto finite = [](const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
        if (single && finite(from) && finite(motion)) {
            memo.valid = true;
            memo.centre = from;
            memo.motion = motion;
            memo.capsule = m_capsule;
            memo.radius = m_capsule->getRadius();
            memo.halfHeight = m_capsule->getHalfHeight();
            memo.skinWidth = skinWidth;
            memo.slopeLimit = slopeLimit;
            memo.members = world->MemberChanges();
            memo.noted = again;
            if (again) world->BlockersNear(low, high, BulletObject(), memo.near);
        }
    }
    const CollisionFlags flags = memo.flags;

    t->SetPosition(centre - offset);
    SyncPose();
    // Sweeps stop a skin short of every surface: nothing overlaps here until something moves.
    m_clean = true;
    m_cleanPosition = t->GetPosition();
    m_cleanStamp = world->StaticChanges();
    m_flags = flags;
    m_grounded = HasFlag(flags, CollisionFlags::Below);
    const float dt = Time::DeltaTime();
    m_velocity = dt > 0.0f ? (centre - start) / dt : Vector3::Zero();
    if (!memo.hits.empty() && !m_handlers->empty()) {
        // A listener may move this controller again: notify from a copy.
        SpareVector<ControllerColliderHit> hits;
        for (const auto& h : memo.hits)
            hits->push_back({this, h.collider, h.collider->GetGameObject(), h.point, h.normal, h.direction, h.length});
        for (const auto& h : *hits) Notify(h);
    }
    return flags;
}

} // namespace engine
