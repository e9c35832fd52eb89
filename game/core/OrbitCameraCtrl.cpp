/*
 * Moves the nested camera rig and reports the pose of its innermost part. OnLateUpdate first puts
 * the rig on the follow target, then advances the intro move, then lets the yaw glide on after a
 * drag. The steering methods change yaw, pitch and zoom directly between those steps, using speeds
 * read through MatchSeams. OnStateComputed finally copies the agent's world pose into the camera
 * state, so each change to a parent object shows in the view.
 */
#include "game/core/OrbitCameraCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/core/MatchSeams.h"

#include <algorithm>
#include <cmath>

namespace Proj_ylm {

namespace {
/// Turns `t` about its own axis by `degrees`.
void RotateSelf(engine::Transform* t, const engine::Vector3& axis, float degrees) {
    // Multiplying on the right makes the turn relative to the object's present orientation, not to
    // its parent's axes.
    t->SetLocalRotation(t->GetLocalRotation() * engine::Quaternion::AngleAxis(degrees, axis));
}
/// `v` within the limits `a` and `b`, in either order.
float Clamp(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }
} // namespace

void OrbitCameraCtrl::Awake() {
    VirtualCamera::Awake();
    engine::Transform* own = GetTransform();
    // Parts that are already assigned are kept; only empty references are looked up by path.
    if (!m_CameraUpAndDown) m_CameraUpAndDown = own->Find(m_UpAndDownPath);
    if (!m_CameraZoomContainer) m_CameraZoomContainer = own->Find(m_ZoomContainerPath);
    if (!m_CameraContainer) m_CameraContainer = own->Find(m_ContainerPath);
    if (!m_CameraAgentTrans) m_CameraAgentTrans = own->Find(m_AgentPath);
}

float OrbitCameraCtrl::PitchShare(float angle) const {
    const float range = m_UpAndDownLimit.y - m_UpAndDownLimit.x;
    // Equal or reversed limits would divide by zero or flip the share, so it becomes a plain step
    // at the upper limit.
    if (range <= 0.0f) return angle >= m_UpAndDownLimit.y ? 1.0f : 0.0f;
    // With limits -10 and 30, pitch 10 gives 20 / 40 = 0.5.
    return std::clamp((angle - m_UpAndDownLimit.x) / range, 0.0f, 1.0f);
}

void OrbitCameraCtrl::PlacePivot(float z) {
    engine::Transform* pivot = m_CameraUpAndDown.Get();
    if (!pivot) return;
    pivot->SetLocalEulerAngles({0.0f, 0.0f, Clamp(z, m_UpAndDownLimit.x, m_UpAndDownLimit.y)});
    // At the default pitch 10 the share is 0.5, so the height is halfway between 0.5 and 3.0, at
    // 1.75.
    pivot->SetLocalPosition(m_DownPos + (m_UpPos - m_DownPos) * PitchShare(z));
}

void OrbitCameraCtrl::Init(engine::Transform* target) {
    PlacePivot(m_DefaultCameraRot);
    if (target) {
        // The holder's yaw of -90, set by AutoLookAt below, offsets this +90, while the pivot's z
        // axis lies sideways to the target and so serves as the pitch axis.
        GetTransform()->SetEulerAngles({0.0f, target->GetEulerAngles().y + 90.0f, 0.0f});
        GetTransform()->SetPosition(target->GetPosition());
    }
    AutoLookAt(target, -90.0f);
}

void OrbitCameraCtrl::AutoLookAt(engine::Transform* target, float yaw) {
    m_FollowTarget = target;
    if (target)
        if (engine::Transform* tilt = m_CameraZoomContainer.Get()) tilt->SetLocalEulerAngles({m_ZoomLootAtRot, yaw, 0.0f});
}

void OrbitCameraCtrl::DoTracking() {
    m_TrackingTime = 0.0f;
    m_IsTracking = true;
    // Puts the container at the start offset at once instead of waiting for the next OnLateUpdate.
    ApplyTrackingOffset();
}

void OrbitCameraCtrl::ApplyTrackingOffset() {
    engine::Transform* container = m_CameraContainer.Get();
    if (!container) return;
    // With a duration of 2, time 0.5 gives t = 0.25 and the offset (0, 1.5, -5.5). A duration of
    // zero or less goes straight to the end offset.
    float t = m_Duration > 0.0f ? std::clamp(m_TrackingTime / m_Duration, 0.0f, 1.0f) : 1.0f;
    container->SetLocalPosition(m_TackingOff + (m_DefaultOff - m_TackingOff) * t);
}

void OrbitCameraCtrl::OnLateUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (engine::Transform* target = m_FollowTarget.Get()) GetTransform()->SetPosition(target->GetPosition());
    if (m_IsTracking) {
        m_TrackingTime += dt;
        // Sets an absolute position, so a zoom made during the intro is overwritten. As t is
        // clamped, the last step lands on m_DefaultOff.
        ApplyTrackingOffset();
        if (m_TrackingTime > m_Duration) {
            // Cleared before the state change, so one DoTracking asks for WaitStart once.
            m_IsTracking = false;
            MatchSeams::GetController().ChangeGameState(RazudGameState::WaitStart);
        }
    }
    if (!IsOnDrag && m_RotateSpeed > 0.0f && OnDragEndDistance != 0.0f) {
        float d = std::min(std::fabs(OnDragEndDistance), 99.0f);
        // The cap of 99 above keeps the factor positive, and a longer drag slows down less per
        // frame: at dt 0.02, distance 40 gives 12, while distance 99 gives 0.2, raised to 5.
        float decrease = std::clamp(dt * (100.0f - d) * 10.0f, 5.0f, 15.0f);
        m_RotateSpeed -= decrease;
        ApplyRotate();
    }
}

void OrbitCameraCtrl::SetCameraRotate(int dir, float factor) {
    // Each call reloads the saved speed, so the glide after the drag starts from the full value
    // with the last direction and factor.
    m_RotateSpeed = static_cast<float>(RotateSpeed());
    m_RotateDir = dir;
    m_RotateFactor = factor;
    ApplyRotate();
}

void OrbitCameraCtrl::ApplyRotate() {
    float degrees = m_RotateSpeed * engine::Time::DeltaTime() * (m_RotateDir != 0 ? m_RotateFactor : -m_RotateFactor);
    RotateSelf(GetTransform(), engine::Vector3::Up(), degrees);
}

void OrbitCameraCtrl::SetCameraUpAndDown(int dir, float amount) {
    engine::Transform* pivot = m_CameraUpAndDown.Get();
    if (!pivot) return;
    float step = (dir == 1 ? -amount : amount) * engine::Time::DeltaTime() * static_cast<float>(UpAndDownSpeed());
    RotateSelf(pivot, engine::Vector3::Forward(), step);
    float z = pivot->GetLocalEulerAngles().z;
    // Maps 350 to -10; without this, a small negative pitch would be clamped to the upper limit.
    if (z > 180.0f) z -= 360.0f;
    PlacePivot(z);
}

void OrbitCameraCtrl::SetCameraZoom(bool out) {
    engine::Transform* container = m_CameraContainer.Get();
    if (!container) return;
    float step = static_cast<float>(m_ZoomSpeed) * engine::Time::DeltaTime() * (out ? -1.0f : 1.0f);
    engine::Vector3 moved = container->GetLocalPosition() + container->GetLocalRotation() * engine::Vector3{0.0f, 0.0f, step};
    // Keeps only z, dropping any sideways or height offset. With speed 10 and dt 0.02 an unrotated
    // container at -10 moves to -9.8, or to -10.2 when zooming out.
    container->SetLocalPosition({0.0f, 0.0f, Clamp(moved.z, m_ZoomLimit.x, m_ZoomLimit.y)});
}

int OrbitCameraCtrl::RotateSpeed() const { return MatchSeams::GetData().GetHorCameraSpeed(); }
void OrbitCameraCtrl::RotateSpeed(int value) { MatchSeams::GetData().SetHorCameraSpeed(value); }
int OrbitCameraCtrl::UpAndDownSpeed() const { return MatchSeams::GetData().GetVerCameraSpeed(); }
void OrbitCameraCtrl::UpAndDownSpeed(int value) { MatchSeams::GetData().SetVerCameraSpeed(value); }

void OrbitCameraCtrl::OnStateComputed(platform::camerarig::CameraState& state, float) {
    // Without an agent the state keeps the pose it came in with.
    if (const engine::Transform* agent = m_CameraAgentTrans.Get()) {
        state.RawPosition = agent->GetPosition();
        state.RawOrientation = agent->GetRotation();
    }
}

} // namespace Proj_ylm
