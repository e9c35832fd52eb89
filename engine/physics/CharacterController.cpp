#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
constexpr int kMaxSlides = 5;
constexpr int kMaxRecoveries = 4;
constexpr float kMinMove = 1e-6f;
/// Room around the capsule within which a blocker's contacts could still reach it.
constexpr float kNearPad = 0.25f;

bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(const Vector3& a, const Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
} // namespace

struct CharacterController::FreePlace {
    Vector3 centre;
    bool noted = false;  ///< `near` holds what blocked around `centre`
    const btCapsuleShape* capsule = nullptr;
    float radius = 0, halfHeight = 0;
    std::vector<BlockerPose> near;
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
    auto handlers = *m_handlers;  // a handler may connect or disconnect
    for (auto& [id, fn] : handlers) {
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
    if (!world || !self || !place || !place->noted || !m_capsule || place->capsule != m_capsule || !Same(place->centre, centre) ||
        !Same(place->radius, m_capsule->getRadius()) || !Same(place->halfHeight, m_capsule->getHalfHeight()))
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
                if (!Same(place.centre, centre)) {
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

    const float walkable = std::cos(slopeLimit * 3.14159265f / 180.0f);
    CollisionFlags flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;
    auto classify = [&](const Vector3& n) {
        if (n.y >= walkable) flags |= CollisionFlags::Below;
        else if (n.y <= -walkable) flags |= CollisionFlags::Above;
        else flags |= CollisionFlags::Sides;
    };

    Vector3 remaining = motion;
    for (int i = 0; i < kMaxSlides && remaining.SqrMagnitude() > kMinMove * kMinMove; ++i) {
        const float length = remaining.Magnitude();
        const Vector3 dir = remaining / length;
        SweepHit hit;
        if (!world->Sweep(*m_capsule, centre, centre + remaining, BulletObject(), hit)) {
            centre += remaining;
            break;
        }
        const float travel = std::max(0.0f, hit.fraction * length - skinWidth);
        centre += dir * travel;
        classify(hit.normal);
        if (hit.collider)
            hits.push_back({this, hit.collider, hit.collider->GetGameObject(), hit.point, hit.normal, dir, length});
        remaining = remaining - dir * travel;
        remaining -= hit.normal * Vector3::Dot(remaining, hit.normal);
    }

    // A move that does not go up still finds the ground it rests on.
    if (!HasFlag(flags, CollisionFlags::Below) && motion.y <= 0.0f) {
        SweepHit hit;
        const Vector3 probe = Vector3::Down() * (skinWidth * 2.0f + 0.01f);
        if (world->Sweep(*m_capsule, centre, centre + probe, BulletObject(), hit) && hit.normal.y >= walkable)
            flags |= CollisionFlags::Below;
    }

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
    for (const auto& h : hits) Notify(h);
    return flags;
}

} // namespace engine
