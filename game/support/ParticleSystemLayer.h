#pragma once

#include "engine/core/Behaviour.h"

namespace Proj_ylm {

/// Puts its object's renderer at a sorting order of its own.
class ParticleSystemLayer : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.ParticleSystemLayer")

public:
    int layerOffset = 0;

protected:
    void Start() override;
};

} // namespace Proj_ylm
