#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Proj_ylm {

void RegisterCoreTypes();

/// Turns the hero's head (and beyond the yaw limit the whole body) toward the point the
/// camera views. Runs after the animation pose, so the turn lands on top of it.
class CameraHeadTrack : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.CameraHeadTrack")

public:
    /// Starts tracking `hero` (the hero role's object) with its animator's head bone.
    void Initialize(engine::GameObject* hero);
    /// The camera manager's late step: looks at LookTarget while tracking.
    void OnLateUpdate();
    /// The point the head should look at this frame.
    engine::Vector3 LookTarget() const;
    /// Turns the head toward `target`, smoothed by `lerpSpeed`.
    void ApplyLook(const engine::Vector3& target);
    /// An angle in degrees brought into -180..180.
    static float WrapAngle(float angle);

    engine::Ref<engine::Animator> animator;
    engine::Vector2 horizontalAngleLimit{-70.0f, 70.0f};
    engine::Vector2 verticalAngleLimit{-60.0f, 60.0f};
    bool autoTurnback = true;
    float lerpSpeed = 5.0f;
    bool useHeadVertical = false;
    bool useBodyRot = true;

    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }
    bool Tracking() const { return _tracking; }
    /// The tracked hero's object; null before Initialize or once it is gone.
    engine::GameObject* Hero() const { return _hero.Get(); }

private:
    friend void RegisterCoreTypes();
    engine::Vector3 HeadPosition() const;

    engine::Ref<engine::Transform> _head;
    float _headHeight = 0.0f;
    float _pitch = 0.0f;
    float _yaw = 0.0f;
    bool _tracking = false;
    engine::Ref<engine::GameObject> _hero;
};

} // namespace Proj_ylm
