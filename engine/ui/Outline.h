#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

/// Four shadows at (±x, ±y) around the graphic: (x, y), (x, −y), (−x, y), (−x, −y), then the
/// graphic itself.
class Outline : public Shadow {
    ENGINE_TYPE("engine.Outline")

public:
    void ModifyMesh(VertexHelper& vh) override;
    /// The outline of a triangle list: the four offset copies in the order above, then `verts`.
    static std::vector<UIVertex> OutlineStream(const std::vector<UIVertex>& verts, const Color32& color, Vector2 distance,
                                               bool useGraphicAlpha);
};

} // namespace engine
