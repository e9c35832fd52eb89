#pragma once

#include "engine/core/Behaviour.h"

namespace Proj_ylm {

/// Asks the camera of its object for a depth texture.
class DepthTexture : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.DepthTexture")

protected:
    void Start() override;
};

} // namespace Proj_ylm
