#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace engine {

void RegisterEngineTypes();

/// Draws a copy of the graphic's triangles offset by a distance in the effect colour, under
/// the graphic.
class Shadow : public BaseMeshEffect {
    ENGINE_TYPE("engine.Shadow")

public:
    Color GetEffectColor() const { return m_effectColor; }
    void SetEffectColor(const Color& c);
    Vector2 GetEffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(const Vector2& d);
    /// The copies' alpha is the effect alpha times the vertex alpha.
    bool GetUseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool on);

    void ModifyMesh(VertexHelper& vh) override;

    /// Appends to `verts` copies of verts[start, end) moved by (x, y) in `color` (alpha times the
    /// vertex alpha when `useGraphicAlpha`).
    static void ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end, float x, float y,
                            bool useGraphicAlpha);

protected:
    Color m_effectColor{0, 0, 0, 0.5f};
    Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;

private:
    friend void RegisterUiTypes();
};

} // namespace engine
