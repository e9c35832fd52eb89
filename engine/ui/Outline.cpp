/*
 * Turns a graphic's triangles into an outline by appending four offset copies to a working list
 * and putting the untouched triangles last, so that they draw over the copies.
 */
#include "engine/ui/Outline.h"

#include "engine/ui/VertexHelper.h"

namespace engine {

std::vector<UIVertex> Outline::OutlineStream(const std::vector<UIVertex>& verts, const Color32& color, Vector2 distance,
                                             bool useGraphicAlpha) {
    std::vector<UIVertex> work = verts;
    int count = static_cast<int>(verts.size());
    const float offsets[4][2] = {{distance.x, distance.y}, {distance.x, -distance.y}, {-distance.x, distance.y}, {-distance.x, -distance.y}};
    for (const auto& o : offsets) ApplyShadow(work, color, 0, count, o[0], o[1], useGraphicAlpha);
    // Drops the first `count` vertices, the range handed to each shadow call; `verts` goes back in
    // at the end. Three vertices in give fifteen out.
    std::vector<UIVertex> out(work.begin() + count, work.end());
    out.insert(out.end(), verts.begin(), verts.end());
    return out;
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    std::vector<UIVertex> out = OutlineStream(stream, m_effectColor.ToColor32(), m_effectDistance, m_useGraphicAlpha);
    vh.Clear();
    vh.AddUIVertexTriangleStream(out);
}

} // namespace engine
