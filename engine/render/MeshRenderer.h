#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the object's mesh filter.
class MeshRenderer : public Renderer {
    ENGINE_TYPE("engine.MeshRenderer")
};

} // namespace engine
