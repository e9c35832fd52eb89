#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace GameFramework {

void RegisterUITypes();

/// Cuts every glyph quad into five horizontal bands whose borders (at 0.85, 0.5, 0.3 and 0.1
/// of the glyph height) take four set colours; the glyph keeps its own colour at its top and
/// bottom edges.
class TextVerticalGradientThreeColor : public engine::BaseMeshEffect {
    ENGINE_TYPE("GameFramework.TextVerticalGradientThreeColor")

public:
    engine::Color colorTop{1, 0, 0, 1};
    engine::Color colorCenterTop{1, 0, 0, 1};
    engine::Color colorCenter{0, 0, 1, 1};
    engine::Color colorBottomTop{1, 0, 0, 1};
    engine::Color colorBottom{0, 1, 0, 1};   ///< not used by the mesh rewrite
    bool MultiplyTextColor = false;          ///< not used by the mesh rewrite
    float centerPoint = 0.3f;                ///< not used by the mesh rewrite
    static inline float CorolcenterPoint = 0.8f;  ///< not used by the mesh rewrite

    void ModifyMesh(engine::VertexHelper& vh) override;
    /// Per channel (a × b) >> 8.
    static engine::Color32 Multiply(const engine::Color32& a, const engine::Color32& b);
    /// The band-border vertex at `ratio` between `lower` and `upper` (x of the upper one).
    static engine::UIVertex CreateVertex(const engine::UIVertex& upper, const engine::UIVertex& lower, float ratio,
                                         const engine::Color& colour);
    /// The five-band stream of a glyph triangle stream (six vertices per glyph).
    std::vector<engine::UIVertex> Bands(const std::vector<engine::UIVertex>& stream) const;

private:
    friend void RegisterUITypes();
};

} // namespace GameFramework
