#pragma once

#include "engine/core/Object.h"
#include "platform/camerarig/CameraState.h"

namespace platform::camerarig {

class VirtualCamera;

/// A move of the real camera from one virtual camera to another over a fixed time, eased in
/// and out. The brain advances it; holders may keep it after it completed.
class CameraBlend {
public:
    CameraBlend(VirtualCamera* from, VirtualCamera* to, float duration, CameraState fromState)
        : m_from(from), m_to(to), m_duration(duration), m_fromState(fromState) {}

    VirtualCamera* CamA() const { return m_from.Get(); }
    VirtualCamera* CamB() const { return m_to.Get(); }
    float Duration() const { return m_duration; }
    float TimeInBlend() const { return m_elapsed; }
    bool IsComplete() const { return m_elapsed >= m_duration; }
    /// Share of the incoming camera, 0..1.
    float BlendWeight() const;

    /// Advances the blend (the brain does this once per frame).
    void Advance(float deltaTime) { m_elapsed += deltaTime; }
    /// The blended state; the outgoing camera's last state is kept once it is gone.
    CameraState Evaluate(const CameraState& incoming);

private:
    engine::Ref<VirtualCamera> m_from;
    engine::Ref<VirtualCamera> m_to;
    float m_duration;
    float m_elapsed = 0.0f;
    CameraState m_fromState;
};

} // namespace platform::camerarig
