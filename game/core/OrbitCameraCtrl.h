#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/camerarig/VirtualCamera.h"

#include <string>

namespace Proj_ylm {

void RegisterCoreTypes();

/// The player camera: a virtual camera whose pose comes from a rig of nested objects standing
/// on the hero. The rig object turns (yaw), the pitch pivot tilts between two limits and slides
/// between two positions, the tilt holder keeps a look-down angle, the camera container carries
/// the zoom distance and the intro offset, and the agent's world pose is the reported pose.
class OrbitCameraCtrl : public platform::camerarig::VirtualCamera {
    ENGINE_TYPE("Proj_ylm.OrbitCameraCtrl")

public:
    // Placing and the intro move
    /// Stands the rig on `target`, facing along the target's yaw + 90, at the default pitch.
    void Init(engine::Transform* target);
    void AutoLookAt(engine::Transform* target, float yaw);
    /// Starts the intro move; when it ends the match turns WaitStart.
    void DoTracking();
    /// The rig's frame step (follow, intro move, glide); the camera manager calls it.
    void OnLateUpdate();

    // Steering
    void SetCameraRotate(int dir, float factor);
    /// Pitch step: dir 1 lowers the angle by `amount` × frame time × UpAndDownSpeed, else raises it.
    void SetCameraUpAndDown(int dir, float amount);
    /// Zoom step along the container's forward axis; `out` moves backwards.
    void SetCameraZoom(bool out);
    void ApplyRotate();
    void ApplyTrackingOffset();

    // Saved speeds and content values
    int RotateSpeed() const;
    void RotateSpeed(int value);
    int UpAndDownSpeed() const;
    void UpAndDownSpeed(int value);
    engine::Vector3 UpPos() const { return m_UpPos; }
    void UpPos(const engine::Vector3& v) { m_UpPos = v; }
    engine::Vector3 DownPos() const { return m_DownPos; }
    void DownPos(const engine::Vector3& v) { m_DownPos = v; }
    engine::Vector2 UpAndDownLimit() const { return m_UpAndDownLimit; }
    void UpAndDownLimit(const engine::Vector2& v) { m_UpAndDownLimit = v; }

    /// Share of the way from DownPos to UpPos at pitch `angle`: 0 at the lower limit, 1 at the upper.
    float PitchShare(float angle) const;

    // Fields
    engine::Ref<engine::Transform> m_FollowTarget;
    engine::Ref<engine::Transform> m_CameraUpAndDown;
    engine::Ref<engine::Transform> m_CameraZoomContainer;
    engine::Ref<engine::Transform> m_CameraContainer;
    engine::Ref<engine::Transform> m_CameraAgentTrans;
    float m_ZoomLootAtRot = 40.0f;
    float m_RotateSpeed = 0.0f;
    int m_RotateDir = 0;
    bool IsOnDrag = false;
    float OnDragEndDistance = 0.0f;
    engine::Vector3 m_DownPos{0.0f, 0.5f, 0.0f};
    engine::Vector3 m_UpPos{0.0f, 3.0f, 0.0f};
    engine::Vector2 m_UpAndDownLimit{-10.0f, 30.0f};
    int m_ZoomSpeed = 10;
    engine::Vector2 m_ZoomLimit{-14.0f, -6.0f};
    float m_DefaultCameraRot = 10.0f;
    engine::Vector3 m_TackingOff{0.0f, 2.0f, -4.0f};
    engine::Vector3 m_DefaultOff{0.0f, 0.0f, -10.0f};
    float m_Duration = 2.0f;
    float m_TrackingTime = 0.0f;
    bool m_IsTracking = false;
    float m_RotateFactor = 0.0f;

protected:
    void Awake() override;
    /// The reported pose is the agent's world pose.
    void OnStateComputed(platform::camerarig::CameraState& state, float deltaTime) override;

private:
    friend void RegisterCoreTypes();
    /// Sets the pivot to pitch `z` (clamped) and slides it by the unclamped share.
    void PlacePivot(float z);

    // Paths of the rig's parts below this object (content)
    std::string m_UpAndDownPath = "UpAndDown";
    std::string m_ZoomContainerPath = "UpAndDown/ZoomContainer";
    std::string m_ContainerPath = "UpAndDown/ZoomContainer/CameraContainer";
    std::string m_AgentPath = "UpAndDown/ZoomContainer/CameraContainer/CameraAgent";
};

} // namespace Proj_ylm
