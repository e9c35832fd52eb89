/*
 * Adds an offset, recoloured copy of a graphic's triangles beneath it. ModifyMesh takes the mesh
 * out as a flat vertex stream, lets ApplyShadow append the copies, and writes the stream back with
 * the copies in front. The setters mark the graphic's vertices dirty, as the effect's values are
 * baked into the mesh.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void Shadow::SetEffectColor(const Color& c) {
    m_effectColor = c;
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectDistance(const Vector2& d) {
    m_effectDistance = d;
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void Shadow::SetUseGraphicAlpha(bool on) {
    m_useGraphicAlpha = on;
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end, float x, float y,
                         bool useGraphicAlpha) {
    // Room for all copies is made up front, so the vector does not reallocate while the loop reads
    // from it and appends to it.
    verts.reserve(verts.size() + static_cast<std::size_t>(end - start));
    for (int i = start; i < end; ++i) {
        UIVertex v = verts[static_cast<std::size_t>(i)];
        v.position.x += x;
        v.position.y += y;
        Color32 c = color;
        // The product is computed as int, so it cannot overflow a byte before the division: 128 *
        // 128 / 255 gives 64.
        if (useGraphicAlpha) c.a = static_cast<std::uint8_t>(c.a * verts[static_cast<std::size_t>(i)].color.a / 255);
        v.color = c;
        verts.push_back(v);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    int count = static_cast<int>(stream.size());
    ApplyShadow(stream, m_effectColor.ToColor32(), 0, count, m_effectDistance.x, m_effectDistance.y, m_useGraphicAlpha);
    // The copy is drawn first, under the original.
    std::vector<UIVertex> ordered(stream.begin() + count, stream.end());
    // ApplyShadow left the originals in [0, count) and the copies after them; this swaps the two
    // blocks.
    ordered.insert(ordered.end(), stream.begin(), stream.begin() + count);
    // The ordered stream already holds the originals, so without clearing they would be in the
    // mesh twice.
    vh.Clear();
    vh.AddUIVertexTriangleStream(ordered);
}

} // namespace engine
