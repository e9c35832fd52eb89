/*
 * Mixes the outgoing camera's state with the incoming one by a smoothstep weight taken from the
 * elapsed share of the duration.
 */
#include "platform/camerarig/CameraBlend.h"

#include "platform/camerarig/VirtualCamera.h"

#include <algorithm>

namespace platform::camerarig {

float CameraBlend::BlendWeight() const {
    if (m_duration <= 0.0f) return 1.0f;
    float t = std::clamp(m_elapsed / m_duration, 0.0f, 1.0f);
    // Smoothstep: a quarter of the time gives 0.0625 * 2.5 = 0.156, half gives 0.5.
    return t * t * (3.0f - 2.0f * t);
}

CameraState CameraBlend::Evaluate(const CameraState& incoming) {
    // Read again on each call, so the outgoing camera can keep moving while it fades.
    if (const VirtualCamera* from = m_from.Get()) m_fromState = from->State();
    float w = BlendWeight();
    CameraState out;
    out.RawPosition = engine::Vector3::Lerp(m_fromState.RawPosition, incoming.RawPosition, w);
    out.RawOrientation = engine::Quaternion::Slerp(m_fromState.RawOrientation, incoming.RawOrientation, w);
    out.FieldOfView = m_fromState.FieldOfView + (incoming.FieldOfView - m_fromState.FieldOfView) * w;
    return out;
}

} // namespace platform::camerarig
