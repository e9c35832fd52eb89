#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws the particles of the particle system on its object.
class ParticleSystemRenderer : public Renderer {
    ENGINE_TYPE("engine.ParticleSystemRenderer")
};

} // namespace engine
