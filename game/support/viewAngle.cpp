/*
 * Watches the main camera's field of view and the public size factor, and writes to the material
 * or scale only when one differs from the last value seen.
 */
#include "game/support/viewAngle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Proj_ylm {

// The product is half the angle in radians, and the constant is about tan(22.5 degrees): 45 gives
// 1, 90 gives about 0.414.
float viewAngle::AngleFactor(float fieldOfView) { return 0.41421318f / std::tan(fieldOfView * 3.14159f / 360.0f); }

void viewAngle::Start() {
    m_camera = engine::Camera::Main();
    if (engine::Camera* camera = m_camera.Get()) {
        camera->SetDepthTextureMode(engine::DepthTextureMode::Depth);
        camera->SetAllowHDR(true);
        m_lastFov = camera->GetFieldOfView();
    }
    m_renderer = GetComponent<engine::Renderer>();
    GetTransform()->SetLocalScale({Mul, Mul, Mul});
}

void viewAngle::Update() {
    engine::Renderer* renderer = m_renderer.Get();
    if (engine::Camera* camera = m_camera.Get(); camera && camera->GetFieldOfView() != m_lastFov) {
        m_lastFov = camera->GetFieldOfView();
        m_angle = AngleFactor(m_lastFov);
        if (renderer) renderer->GetMaterial()->SetFloat("_viewAngle", m_angle);
    }
    // m_lastMul starts at 0, so a non-zero Mul, such as the default 1, is applied on the first
    // Update.
    if (Mul != m_lastMul) {
        // Depth stays 1 whatever the factor (a zero factor would otherwise give 0 x infinity).
        GetTransform()->SetLocalScale({Mul, Mul, Mul != 0.0f ? Mul * (1.0f / Mul) : 1.0f});
        if (renderer) renderer->GetMaterial()->SetFloat("_Mul", Mul);
        m_lastMul = Mul;
    }
}

} // namespace Proj_ylm
