/*
 * Computes where the hero's head should look and eases a stored yaw and pitch toward it, adding
 * them to the animated pose. Initialize caches the head bone and its height, and each OnLateUpdate
 * passes the point from LookTarget to ApplyLook. The smoothed angles persist between frames, so
 * the turn continues from where it stood.
 */
#include "game/core/CameraHeadTrack.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Proj_ylm {

using engine::Quaternion;
using engine::Vector3;

// One correction is enough for inputs up to 540 degrees either way, which covers the difference of
// two angles in 0..360; 350 - 10 = 340 becomes -20.
float CameraHeadTrack::WrapAngle(float angle) {
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    return angle;
}

void CameraHeadTrack::Initialize(engine::GameObject* hero) {
    _hero = hero;
    animator = hero ? hero->GetComponent<engine::Animator>() : nullptr;
    _head = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Head) : nullptr;
    // Measured once, so HeadPosition gives a steady point above the hero that ignores the head's
    // motion in the animation.
    _headHeight = _head ? Vector3::Distance(hero->GetTransform()->GetPosition(), _head->GetPosition()) : 0.0f;
    _tracking = true;
}

void CameraHeadTrack::OnLateUpdate() {
    if (!_tracking || !_hero || !_head) return;
    ApplyLook(LookTarget());
}

Vector3 CameraHeadTrack::HeadPosition() const {
    const engine::Transform* hero = _hero->GetTransform();
    return hero->GetPosition() + hero->Up() * _headHeight;
}

Vector3 CameraHeadTrack::LookTarget() const {
    const engine::Transform* hero = _hero->GetTransform();
    const Vector3 ahead = HeadPosition() + hero->Forward();
    if (engine::Animator* a = animator.Get(); a && a->GetCurrentAnimatorStateInfo(0).IsTag("IgnoreHeadTrack")) return ahead;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return ahead;
    const engine::Transform* view = camera->GetTransform();
    const Vector3 far = view->GetPosition() + view->Forward() * 100.0f;
    if (!autoTurnback) return far;
    Vector3 look = Quaternion::LookRotation(far - HeadPosition(), hero->Up()).EulerAngles();
    Vector3 own = hero->GetEulerAngles();
    float pitch = WrapAngle(look.x - own.x), yaw = WrapAngle(look.y - own.y);
    bool inside = pitch >= verticalAngleLimit.x && pitch <= verticalAngleLimit.y && yaw >= horizontalAngleLimit.x &&
                  yaw <= horizontalAngleLimit.y;
    // A view point outside either limit sends the gaze straight ahead instead of holding it at the
    // edge.
    return inside ? far : ahead;
}

void CameraHeadTrack::ApplyLook(const Vector3& target) {
    engine::Transform* head = _head.Get();
    engine::GameObject* heroObject = _hero.Get();
    if (!head || !heroObject) return;
    engine::Transform* hero = heroObject->GetTransform();
    // The clamp keeps a long frame from overshooting the target; 0.02 s at speed 5 closes a tenth
    // of the gap.
    const float t = std::clamp(engine::Time::DeltaTime() * lerpSpeed, 0.0f, 1.0f);
    const Vector3 d = Quaternion::LookRotation(target - head->GetPosition()).EulerAngles();
    const Vector3 h = hero->GetEulerAngles();
    _yaw += (WrapAngle(d.y - h.y) - _yaw) * t;
    if (useBodyRot) {
        // The body takes what the neck may not: with a limit of 70, a yaw of 80 turns the hero by
        // 10 and the clamp below then leaves the head at 70.
        float excess = std::fabs(_yaw) - horizontalAngleLimit.y;
        if (excess > 0.0f)
            hero->SetLocalRotation(hero->GetLocalRotation() * Quaternion::AngleAxis(_yaw > 0.0f ? excess : -excess, Vector3::Up()));
    }
    _yaw = std::clamp(_yaw, std::min(horizontalAngleLimit.x, horizontalAngleLimit.y), std::max(horizontalAngleLimit.x, horizontalAngleLimit.y));
    // The product applies the turn in the head's own space, so the hero's up axis is first
    // converted into that space.
    head->SetRotation(head->GetRotation() * Quaternion::AngleAxis(_yaw, head->InverseTransformDirection(hero->Up())));
    if (useHeadVertical) {
        _pitch += (WrapAngle(d.x - h.x) - _pitch) * t;
        _pitch = std::clamp(_pitch, std::min(verticalAngleLimit.x, verticalAngleLimit.y), std::max(verticalAngleLimit.x, verticalAngleLimit.y));
        head->SetRotation(head->GetRotation() * Quaternion::AngleAxis(_pitch, head->InverseTransformDirection(hero->Right())));
    }
}

} // namespace Proj_ylm
