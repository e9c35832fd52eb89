/*
 * Builds the mesh of a textured rectangle: four corners in pivot-relative local units, each paired
 * with the matching corner of the UV rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    const Rect& uv = m_uvRect;
    Color32 c = m_color.ToColor32();
    vh.AddVert({r.XMin(), r.YMin(), 0}, c, {uv.XMin(), uv.YMin(), 0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, c, {uv.XMin(), uv.YMax(), 0, 0});
    vh.AddVert({r.XMax(), r.YMax(), 0}, c, {uv.XMax(), uv.YMax(), 0, 0});
    vh.AddVert({r.XMax(), r.YMin(), 0}, c, {uv.XMax(), uv.YMin(), 0, 0});
    // The two triangles share the diagonal from lower left to upper right.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace engine
