#pragma once

#include "engine/core/Behaviour.h"

namespace Proj_ylm {

/// Keeps a world-space canvas turned toward the main camera, easing at 20 per second.
class WorldCanvasTool : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.WorldCanvasTool")

protected:
    void Update() override;
};

} // namespace Proj_ylm
