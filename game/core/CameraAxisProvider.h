#pragma once

#include "engine/core/Behaviour.h"
#include "platform/camerarig/IInputAxisProvider.h"

namespace Proj_ylm {

/// Input axes for the camera package: axis 0 reads 1, every other axis 0.
class CameraAxisProvider : public engine::Behaviour, public platform::camerarig::IInputAxisProvider {
    ENGINE_TYPE("Proj_ylm.CameraAxisProvider")

public:
    float GetAxisValue(int axis) const override { return axis == 0 ? 1.0f : 0.0f; }
};

} // namespace Proj_ylm
