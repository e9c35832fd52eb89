#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "platform/camerarig/CameraState.h"

#include <vector>

namespace platform::camerarig {

void RegisterTypes();

/// A camera position the brain can choose: the live one is the enabled camera of highest
/// priority. Its state is its own pose, or with a follow target the target's position plus
/// `followOffset`; subclasses may overwrite the computed state in `OnStateComputed`.
class VirtualCamera : public engine::Behaviour {
    ENGINE_TYPE("platform.camerarig.VirtualCamera")

public:
    ~VirtualCamera() override;

    /// Every enabled virtual camera on an active object, in the order they were enabled,
    /// written into `out` (cleared first).
    static void AllCameras(std::vector<VirtualCamera*>& out);

    int Priority() const { return m_priority; }
    void Priority(int priority) { m_priority = priority; }
    engine::Transform* Follow() const { return m_follow.Get(); }
    void Follow(engine::Transform* target) { m_follow = target; }
    /// World offset from the follow target.
    engine::Vector3 followOffset;
    float fieldOfView = 60.0f;

    /// Computes this frame's state (called by the brain).
    void UpdateCameraState(float deltaTime);
    const CameraState& State() const { return m_state; }
    /// Order in which the camera was last enabled (for ties of priority).
    long long ActivationOrder() const { return m_activationOrder; }

protected:
    /// Runs after the package computed `state`; may overwrite it.
    virtual void OnStateComputed(CameraState& state, float deltaTime);
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterTypes();
    int m_priority = 10;
    engine::Ref<engine::Transform> m_follow;
    CameraState m_state;
    long long m_activationOrder = 0;
    bool m_listed = false;
};

} // namespace platform::camerarig
