/*
 * Rebuilds a text mesh so that each glyph quad becomes five stacked bands. ModifyMesh reads the
 * mesh as a triangle stream, clears it, has Bands turn every 6 vertices into 30, and adds those
 * back. The vertices on the inner borders come from CreateVertex, which interpolates between the
 * glyph's corners.
 */
#include "framework/ui/TextVerticalGradientThreeColor.h"

#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace GameFramework {

namespace {
std::uint8_t To8(float c) { return static_cast<std::uint8_t>(std::lrint(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
} // namespace

engine::Color32 TextVerticalGradientThreeColor::Multiply(const engine::Color32& a, const engine::Color32& b) {
    // The shift divides by 256, so white times white gives 65025 >> 8 = 254, not 255.
    auto m = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y) >> 8); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

engine::UIVertex TextVerticalGradientThreeColor::CreateVertex(const engine::UIVertex& upper, const engine::UIVertex& lower,
                                                              float ratio, const engine::Color& colour) {
    engine::UIVertex v;
    // Ratio 0 is the lower corner's height and 1 the upper's: between y 10 and 30, 0.85 gives 27.
    v.position = {upper.position.x, Lerp(lower.position.y, upper.position.y, ratio), 0};
    v.uv0 = {Lerp(lower.uv0.x, upper.uv0.x, ratio), Lerp(lower.uv0.y, upper.uv0.y, ratio), 0, 0};
    v.color = {To8(colour.r), To8(colour.g), To8(colour.b), To8(colour.a)};
    v.normal = {};
    v.tangent = {};
    v.uv1 = v.uv2 = v.uv3 = {};
    return v;
}

std::vector<engine::UIVertex> TextVerticalGradientThreeColor::Bands(const std::vector<engine::UIVertex>& stream) const {
    std::vector<engine::UIVertex> out;
    out.reserve(stream.size() / 6 * 30);
    // An incomplete last group is dropped. Adding 5 to k avoids the unsigned wrap that size() - 5
    // would have on a short stream.
    for (std::size_t k = 0; k + 5 < stream.size(); k += 6) {
        // Corners are expected in the order TL, TR, BR, BR, BL, TL, so offsets 2 and 5 are repeats
        // and are not read.
        const engine::UIVertex& TL = stream[k];
        const engine::UIVertex& TR = stream[k + 1];
        const engine::UIVertex& BR = stream[k + 3];
        const engine::UIVertex& BL = stream[k + 4];
        auto L85 = CreateVertex(TL, BL, 0.85f, colorTop), R85 = CreateVertex(TR, BR, 0.85f, colorTop);
        auto L50 = CreateVertex(TL, BL, 0.5f, colorCenterTop), R50 = CreateVertex(TR, BR, 0.5f, colorCenterTop);
        auto L30 = CreateVertex(TL, BL, 0.3f, colorCenter), R30 = CreateVertex(TR, BR, 0.3f, colorCenter);
        auto L10 = CreateVertex(TL, BL, 0.1f, colorBottomTop), R10 = CreateVertex(TR, BR, 0.1f, colorBottomTop);
        out.insert(out.end(), {TL, TR, R85, R85, L85, TL, L85, R85, R50, R50, L50, L85, L50, R50, R30, R30, L30, L50,
                               L30, R30, R10, R10, L10, L30, L10, R10, BR, BR, BL, L10});
    }
    return out;
}

void TextVerticalGradientThreeColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The clear must follow the read and precede the adds: the triangle loop below counts its
    // indices from vertex 0.
    vh.Clear();
    std::vector<engine::UIVertex> bands = Bands(stream);
    for (const engine::UIVertex& v : bands) vh.AddVert(v);
    for (int j = 0; j + 29 < vh.CurrentVertCount(); j += 30)
        for (int t = 0; t < 30; t += 3) vh.AddTriangle(j + t, j + t + 1, j + t + 2);
}

} // namespace GameFramework
