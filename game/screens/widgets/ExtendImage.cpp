/*
 * Builds the mesh of a filled nine-slice image so that the fill cuts the sprite instead of
 * squeezing its borders. OnPopulateMesh picks between the base image's mesh and
 * GenerateSlicedFill. The latter lays out four position lines and four texture lines per axis,
 * shortens them along the fill axis and emits a quad for each remaining cell through AddQuad.
 */
#include "game/screens/widgets/ExtendImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace RQDFramework::UI {

namespace {
void AddQuad(engine::VertexHelper& vh, const engine::Vector2& posMin, const engine::Vector2& posMax, const engine::Color32& color,
             const engine::Vector2& uvMin, const engine::Vector2& uvMax) {
    // Indices are relative to the vertices already in the helper, so quads can be appended one
    // after another. The corners run bottom left, top left, top right, bottom right.
    const int start = vh.CurrentVertCount();
    vh.AddVert({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y, 0, 0});
    vh.AddVert({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y, 0, 0});
    vh.AddVert({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y, 0, 0});
    vh.AddVert({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y, 0, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}
} // namespace

// The sliced fill needs all four conditions: Filled type, clip mode on, a horizontal or vertical
// method, and a sprite with at least one border. Anything else is drawn by the base class.
void ExtendImage::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Sprite* sprite = GetOverrideSprite() ? GetOverrideSprite() : GetSprite();
    const bool hasBorder = sprite && (sprite->GetBorder().x > 0 || sprite->GetBorder().y > 0 || sprite->GetBorder().z > 0 ||
                                      sprite->GetBorder().w > 0);
    const bool linear = GetFillMethod() == FillMethod::Horizontal || GetFillMethod() == FillMethod::Vertical;
    if (GetType() == Type::Filled && m_SlicedClipMode && linear && hasBorder) {
        GenerateSlicedFill(vh);
        return;
    }
    Image::OnPopulateMesh(vh);
}

engine::Vector4 ExtendImage::GetAdjustedBorders(engine::Vector4 border, const engine::Rect& adjustedRect) const {
    const engine::RectTransform* rt = GetRectTransform();
    const engine::Rect original = rt ? rt->GetRect() : adjustedRect;
    float* lo[2] = {&border.x, &border.y};
    float* hi[2] = {&border.z, &border.w};
    const float originalSize[2] = {original.width, original.height};
    const float adjustedSize[2] = {adjustedRect.width, adjustedRect.height};
    for (int axis = 0; axis < 2; ++axis) {
        if (originalSize[axis] != 0) {
            // Keeps the borders in proportion when the adjusted rect differs from the original; a
            // zero original size is skipped to avoid dividing by it.
            const float s = adjustedSize[axis] / originalSize[axis];
            *lo[axis] *= s;
            *hi[axis] *= s;
        }
        const float sum = *lo[axis] + *hi[axis];
        // Borders that do not fit together are shrunk by one factor so that they just meet: 30 and
        // 30 in a width of 40 become 20 and 20.
        if (adjustedSize[axis] < sum && sum != 0) {
            const float s = adjustedSize[axis] / sum;
            *lo[axis] *= s;
            *hi[axis] *= s;
        }
    }
    return border;
}

void ExtendImage::GenerateSlicedFill(engine::VertexHelper& vh) {
    engine::Sprite* sprite = GetOverrideSprite() ? GetOverrideSprite() : GetSprite();
    engine::Vector4 outer, inner, padding, border;
    if (sprite) {
        outer = sprite->OuterUV();
        inner = sprite->InnerUV();
        padding = sprite->GetPadding();
        border = sprite->GetBorder();
    }
    const engine::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const engine::Rect rect = rt->GetRect();
    const float ppu = GetPixelsPerUnit() > 0 ? GetPixelsPerUnit() : 1.0f;
    const engine::Vector4 b = GetAdjustedBorders({border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu}, rect);
    auto& v = s_VertScratch;
    auto& uv = s_UVScratch;
    v[0] = {padding.x / ppu, padding.y / ppu};
    v[3] = {rect.width - padding.z / ppu, rect.height - padding.w / ppu};
    v[1] = {b.x, b.y};
    v[2] = {rect.width - b.z, rect.height - b.w};
    // Moves the lines into the rect's local space, whose corner is not at zero in general.
    for (auto& p : v) {
        p.x += rect.x;
        p.y += rect.y;
    }
    uv[0] = {outer.x, outer.y};
    uv[1] = {inner.x, inner.y};
    uv[2] = {inner.z, inner.w};
    uv[3] = {outer.z, outer.w};
    int columns = 3, rows = 3;
    const float f = GetFillAmount();
    // Cuts along one axis: positions p0..p3 and texture lines t0..t3 of that axis.
    auto cut = [f](float& p0, float& p1, float& p2, float& p3, float& t0, float& t1, float& t2, float& t3) {
        (void)t0;
        // C and D are the shares of the first border and the middle. A length of 100 with borders
        // of 20 gives C 0.2 and D 0.6, used in the examples below.
        const float total = p3 - p0;
        const float C = total != 0 ? (p1 - p0) / total : 0.0f;
        const float D = total != 0 ? (p2 - p1) / total : 0.0f;
        // The fill ends in the far border: at 0.9, E is 0.5, p3 moves from 100 to 90 and t3
        // halfway to t2, so the border is cropped, not squashed.
        if (f >= C + D) {
            const float part = total != 0 ? (p3 - p2) / total : 0.0f;
            const float E = part != 0 ? 1 - (f - C - D) / part : 0.0f;
            p3 -= (p3 - p2) * E;
            t3 -= E * (t3 - t2);
            return 3;
        }
        // The fill ends in the middle: at 0.5, p2 moves from 80 to 50. The texture line stays,
        // since the middle is the part that stretches.
        if (f >= C) {
            p2 -= (p2 - p1) * (1 - (D != 0 ? (f - C) / D : 1.0f));
            return 2;
        }
        // The fill ends in the first border: at 0.05, E is 0.75, p1 moves from 20 to 5 and t1 is
        // cut by the same share.
        const float E = C != 0 ? 1 - f / C : 1.0f;
        p1 -= (p1 - p0) * E;
        t1 -= E * (t1 - t0);
        (void)t2;
        return 1;
    };
    // Just the fill axis is cut; the other keeps its three cells. The lines are changed in place,
    // which is fine because each call fills them anew.
    if (GetFillMethod() == FillMethod::Horizontal)
        columns = cut(v[0].x, v[1].x, v[2].x, v[3].x, uv[0].x, uv[1].x, uv[2].x, uv[3].x);
    else
        rows = cut(v[0].y, v[1].y, v[2].y, v[3].y, uv[0].y, uv[1].y, uv[2].y, uv[3].y);
    vh.Clear();
    const engine::Color32 color = GetColor().ToColor32();
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // The centre cell is left out when the image is set not to fill its centre.
            if (i == 1 && j == 1 && !GetFillCenter()) continue;
            AddQuad(vh, {v[static_cast<std::size_t>(i)].x, v[static_cast<std::size_t>(j)].y},
                    {v[static_cast<std::size_t>(i + 1)].x, v[static_cast<std::size_t>(j + 1)].y}, color,
                    {uv[static_cast<std::size_t>(i)].x, uv[static_cast<std::size_t>(j)].y},
                    {uv[static_cast<std::size_t>(i + 1)].x, uv[static_cast<std::size_t>(j + 1)].y});
        }
}

} // namespace RQDFramework::UI
