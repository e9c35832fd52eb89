#pragma once

#include "engine/math/Color32.h"
#include "engine/ui/BaseMeshEffect.h"

namespace GameFramework {

void RegisterUITypes();

/// Recolours every vertex of a text by its height in the whole text block: bottom colour,
/// the middle of the two at `center`, top colour.
class TextVerticalGradientTwoColor : public engine::BaseMeshEffect {
    ENGINE_TYPE("GameFramework.TextVerticalGradientTwoColor")

public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};
    /// Height ratio (0 bottom, 1 top) of the middle colour.
    float center = 0.5f;

    void ModifyMesh(engine::VertexHelper& vh) override;
    /// The colour at height ratio `t` between the set colours.
    engine::Color32 GetColor(const engine::Color32& bottom, const engine::Color32& top, float t) const;

private:
    friend void RegisterUITypes();
};

} // namespace GameFramework
