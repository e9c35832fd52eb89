#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "platform/camerarig/CameraActivatedEvent.h"
#include "platform/camerarig/CameraBlend.h"

#include <memory>
#include <vector>

namespace platform::camerarig {

class VirtualCamera;
void RegisterTypes();

/// Drives the real camera it sits on from the virtual cameras: after every LateUpdate of the
/// frame it takes the enabled virtual camera of highest priority (on a tie, the one enabled
/// last), blends to it over `defaultBlendTime` seconds of scaled time when it changes, and
/// writes the resulting pose onto its own object (and the field of view onto its camera).
class CameraBrain : public engine::Behaviour {
    ENGINE_TYPE("platform.camerarig.CameraBrain")

public:
    ~CameraBrain() override;

    /// Enabled brains on active objects, in the order they were enabled.
    static std::vector<CameraBrain*> ActiveBrains();
    /// Brain `index` of ActiveBrains(); null outside.
    static CameraBrain* GetActiveBrain(int index);

    /// Blend length in seconds; 0 cuts.
    float defaultBlendTime = 2.0f;
    CameraActivatedEvent& CameraActivated() { return m_activated; }

    VirtualCamera* ActiveVirtualCamera() const { return m_active.Get(); }
    /// The blend under way; null when none runs.
    std::shared_ptr<CameraBlend> ActiveBlend() const { return m_blend; }
    bool IsBlending() const { return m_blend != nullptr; }

    /// One step of the brain; the frame runs it after LateUpdate.
    void ManualUpdate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterTypes();
    static VirtualCamera* ChooseCamera(const std::vector<VirtualCamera*>& cameras);
    void Apply(const CameraState& state);

    engine::Ref<VirtualCamera> m_active;
    std::shared_ptr<CameraBlend> m_blend;
    CameraState m_output;
    bool m_hasOutput = false;
    CameraActivatedEvent m_activated;
    int m_hookId = 0;
    bool m_listed = false;
};

} // namespace platform::camerarig
