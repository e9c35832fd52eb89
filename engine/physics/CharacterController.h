#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerColliderHit.h"

#include <functional>
#include <memory>
#include <vector>

class btCapsuleShape;

namespace engine {

/// A kinematic capsule standing upright on the object's position (+ centre). `Move` slides it
/// along what it hits, reports the contacts and tells whether it stood on ground. Disabled, it
/// neither moves nor blocks. Scale does not change the capsule.
class CharacterController final : public Collider {
    ENGINE_TYPE("engine.CharacterController")

public:
    using HitHandler = std::function<void(const ControllerColliderHit&)>;

    /// Listener handle: removes its listener when destroyed or reset.
    class HitConnection {
    public:
        HitConnection() = default;
        HitConnection(HitConnection&& o) noexcept;
        HitConnection& operator=(HitConnection&& o) noexcept;
        ~HitConnection() { Reset(); }
        void Reset();

    private:
        friend class CharacterController;
        HitConnection(std::shared_ptr<std::vector<std::pair<int, HitHandler>>> list, int id)
            : m_list(std::move(list)), m_id(id) {}
        std::weak_ptr<std::vector<std::pair<int, HitHandler>>> m_list;
        int m_id = 0;
    };

    CharacterController();
    ~CharacterController() override;

    // Moving
    /// Moves by `motion` (world units), sliding along blocking colliders; answers where it
    /// touched. Nothing happens while disabled or inactive.
    CollisionFlags Move(const Vector3& motion);
    /// Stood on ground at the end of the last move.
    bool IsGrounded() const { return m_grounded; }
    CollisionFlags GetCollisionFlags() const { return m_flags; }
    /// Velocity of the last move, units per second of the frame's scaled time.
    Vector3 GetVelocity() const { return m_velocity; }

    // Contacts
    /// Calls `handler` for every contact of a move, in the order they happen.
    [[nodiscard]] HitConnection OnControllerColliderHit(HitHandler handler);

    // Settings (serialised)
    float radius = 0.5f;
    float height = 2.0f;          ///< full height, caps included
    float skinWidth = 0.02f;      ///< gap kept to surfaces
    float slopeLimit = 45.0f;     ///< steepest ground, degrees
    bool enableOverlapRecovery = true;  ///< push out of overlaps before each move

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    int ObjectFlags() const override;

private:
    void Recover(Vector3& position);
    /// True when the last recovery found nothing to push out of from this very place and
    /// nothing that blocks has changed around it since: the capsule is placed as it would.
    bool RecoveryRepeats(const Vector3& centre);
    void Notify(const ControllerColliderHit& hit);
    /// The box within which blockers can change what a move from `centre` by `motion` does.
    void MoveBox(const Vector3& centre, const Vector3& motion, Vector3& low, Vector3& high) const;

    btCapsuleShape* m_capsule = nullptr;  ///< owned by the collider base as its shape
    bool m_grounded = false;
    CollisionFlags m_flags = CollisionFlags::None;
    Vector3 m_velocity;
    std::shared_ptr<std::vector<std::pair<int, HitHandler>>> m_handlers;
    // Where the last move left the capsule free of overlaps, and the world it was free in.
    bool m_clean = false;
    Vector3 m_cleanPosition;
    unsigned m_cleanStamp = 0;
    int m_nextHandlerId = 1;
    /// Where the last recovery found no overlap, and what blocked around it then.
    struct FreePlace;
    std::unique_ptr<FreePlace> m_freePlace;
    /// The last move, what it found and what blocked around it: the same move among the same
    /// blockers is answered from it without sweeping.
    struct MoveMemo;
    std::unique_ptr<MoveMemo> m_memo;
};

} // namespace engine
