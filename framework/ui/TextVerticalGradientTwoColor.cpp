/*
 * Colours each vertex by its relative height in the whole mesh, along two linear pieces that meet
 * at center. ModifyMesh copies the vertices out, finds the lowest and highest y, and writes each
 * vertex back with the colour from GetColor. The incoming vertex colour is overwritten, alpha
 * included.
 */
#include "framework/ui/TextVerticalGradientTwoColor.h"

#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <vector>

namespace GameFramework {

namespace {
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(static_cast<int>(v), 0, 255)); }
} // namespace

engine::Color32 TextVerticalGradientTwoColor::GetColor(const engine::Color32& /*bottom*/, const engine::Color32& /*top*/, float t) const {
    // At either end the whole text takes one colour. The exit for 1 also keeps 1 - center from
    // being a zero divisor below.
    if (center == 0.0f) return bottomColor;
    if (center == 1.0f) return topColor;
    const engine::Color32& b = bottomColor;
    const engine::Color32& tp = topColor;
    auto mid = [](std::uint8_t lo, std::uint8_t hi) { return Channel(static_cast<float>(lo) + static_cast<float>(hi - lo) * 0.5f); };
    engine::Color32 m{mid(b.r, tp.r), mid(b.g, tp.g), mid(b.b, tp.b), mid(b.a, tp.a)};
    auto blend = [](std::uint8_t from, std::uint8_t to, float s) {
        return Channel(static_cast<float>(from) + static_cast<float>(to - from) * s);
    };
    // With channels 0 and 255 the middle is 127, as Channel truncates; at center 0.25, t = 0.125
    // gives s = 0.5 and the value 63.
    if (t < center) {
        float s = std::clamp(t / center, 0.0f, 1.0f);
        return {blend(b.r, m.r, s), blend(b.g, m.g, s), blend(b.b, m.b, s), blend(b.a, m.a, s)};
    }
    float s = std::clamp((t - center) / (1.0f - center), 0.0f, 1.0f);
    return {blend(m.r, tp.r, s), blend(m.g, tp.g, s), blend(m.b, tp.b, s), blend(m.a, tp.a, s)};
}

void TextVerticalGradientTwoColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    const int n = vh.CurrentVertCount();
    // An empty mesh must leave here, since verts[0] is read below.
    if (n == 0) return;
    std::vector<engine::UIVertex> verts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) vh.PopulateUIVertex(verts[static_cast<std::size_t>(i)], i);
    float max = verts[0].position.y, min = max;
    for (int i = 1; i < n; ++i) {
        float y = verts[static_cast<std::size_t>(i)].position.y;
        if (y > max) max = y;
        else if (y < min) min = y;
    }
    const float span = max - min;
    for (int i = 0; i < n; ++i) {
        engine::UIVertex& v = verts[static_cast<std::size_t>(i)];
        // A block of one height has no gradient: it takes the bottom end.
        const float t = span > 0.0f ? (v.position.y - min) / span : 0.0f;
        v.color = GetColor(bottomColor, topColor, t);
        vh.SetUIVertex(v, i);
    }
}

} // namespace GameFramework
