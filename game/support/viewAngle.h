#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Proj_ylm {

/// Hands the main camera's field of view to the object's own material as "_viewAngle" (1 at 45
/// degrees) whenever it changes, and its size factor `Mul` as "_Mul" with the object's scale.
class viewAngle : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.viewAngle")

public:
    /// The factor for a vertical field of view in degrees.
    static float AngleFactor(float fieldOfView);

    float Mul = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Renderer> m_renderer;
    float m_angle = 1.0f;
    float m_lastFov = 1.0f;
    float m_lastMul = 0.0f;
};

} // namespace Proj_ylm
