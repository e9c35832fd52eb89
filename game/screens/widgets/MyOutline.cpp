// Sections: properties and material; upkeep; the mesh pass; vertex work.
#include "game/screens/widgets/MyOutline.h"

#include "engine/assets/Font.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/screens/widgets/LangText.h"

#include <algorithm>
#include <cmath>

namespace GMModule {

using engine::UIVertex;
using engine::Vector2;

// ---- Properties and material -----------------------------------------------------------------

void MyOutline::SetColor(const engine::Color& outline, const engine::Color& first, const engine::Color& second) {
    // The keys are set before OutlineColor because its refresh of material and mesh then covers
    // the new gradient too.
    textGradient.SetKeys({{first, 0.0f}, {second, 1.0f}}, textGradient.AlphaKeys());
    OutlineColor(outline);
}

// Material and mesh are refreshed together because outlineWidth feeds both the shader parameter
// and the vertex growth in ModifyMesh.
void MyOutline::RefreshEffect() {
    engine::Graphic* graphic = GetGraphic();
    if (!graphic) return;
    ApplyMaterialParams();
    graphic->SetVerticesDirty();
}

void MyOutline::ApplyMaterialParams() {
    engine::Graphic* graphic = GetGraphic();
    engine::Material* material = graphic ? graphic->GetMaterial() : nullptr;
    if (!material) return;
    material->SetColor("_OutlineColor", outlineColor);
    material->SetFloat("_OutlineWidth", outlineWidth);
    material->SetVector("_OutlineOffset", {shadowOutlineOffset.x, shadowOutlineOffset.y, 0, 0});
    material->SetColor("_ShadowOutlineColor", engine::Color::White());
    material->SetFloat("_ShadowOutlineWidth", shadowOutlineWidth);
    material->SetFloat("_Cull", static_cast<float>(mCullMode));
}

void MyOutline::SetupMaterial() {
    engine::Graphic* graphic = GetGraphic();
    if (!graphic) return;
    engine::Material* current = graphic->GetMaterial();
    const int hash = current ? current->GetInstanceID() : 0;
    // The stored id starts at 0, so the first call replaces the graphic's material with an own
    // one; later calls make a new one only when the graphic holds a different material or none.
    if (hash != m_materialHash || !current) {
        m_material = std::make_unique<engine::Material>("MyOutline", ShaderName);
        graphic->SetMaterial(m_material.get());
        m_materialHash = m_material->GetInstanceID();
    }
    if (graphic->GetMaterial()) RefreshEffect();
}

// ---- Upkeep ---------------------------------------------------------------------------------

void MyOutline::Awake() {
    SetupMaterial();
    engine::GameObject* go = GetGameObject();
    m_text = go->GetComponent<engine::Text>();
    m_langText = go->GetComponent<RQDFramework::UI::LangText>();
    m_rect = go->GetComponent<engine::RectTransform>();
    // Only records the font; LateUpdate tells the text components afterwards, outside the font's
    // own callback.
    m_fontListener = engine::Font::AddTextureRebuilt([this](engine::Font* font) {
        m_pendingFont = font;
        m_fontPending = true;
    });
}

void MyOutline::OnEnable() {
    BaseMeshEffect::OnEnable();
    // The rect may have changed size while the effect was off. Awake has already filled m_rect by
    // now.
    OnRectTransformDimensionsChange();
}

void MyOutline::Update() {
    // Tried again each frame until the graphic has a canvas, then done once for this component.
    if (m_channelsSet) return;
    engine::Graphic* graphic = GetGraphic();
    engine::Canvas* canvas = graphic ? graphic->GetCanvas() : nullptr;
    if (!canvas) return;
    using engine::AdditionalCanvasShaderChannels;
    int flags = canvas->GetAdditionalShaderChannels();
    // uv1 and uv2 carry the glyph box and uv3 the shadow mark, and a canvas passes these extra
    // channels to the shader only when they are switched on. Flags already set are kept, as the
    // canvas can serve other graphics.
    for (auto channel : {AdditionalCanvasShaderChannels::TexCoord1, AdditionalCanvasShaderChannels::TexCoord2, AdditionalCanvasShaderChannels::TexCoord3})
        if ((flags & static_cast<int>(channel)) == 0) flags |= static_cast<int>(channel);
    canvas->SetAdditionalShaderChannels(flags);
    m_channelsSet = true;
}

void MyOutline::LateUpdate() {
    if (!m_fontPending) return;
    m_fontPending = false;
    engine::Font* font = m_pendingFont.Get();
    if (RQDFramework::UI::LangText* lang = m_langText.Get(); lang && lang->GetFont() == font) lang->FontTextureChanged();
    if (engine::Text* text = m_text.Get(); text && text->GetFont() == font) text->FontTextureChanged();
    m_pendingFont = nullptr;
}

void MyOutline::OnDestroy() {
    // The callback captures this, so it must be unregistered before the object is gone.
    engine::Font::RemoveTextureRebuilt(m_fontListener);
    BaseMeshEffect::OnDestroy();
    // The graphic lets go of the material before the next line frees it.
    if (engine::Graphic* graphic = GetGraphic()) graphic->SetMaterial(nullptr);
    m_material.reset();
}

// ModifyMesh reads the curve by distance from the rect's left edge, so the end key must sit at the
// width. With the default curve and a width of 300, the last key moves from time 1 to 300 and
// keeps its value 200, which curveMultiplier 0.01 turns into a rise of 2 at the right edge.
void MyOutline::OnRectTransformDimensionsChange() {
    engine::RectTransform* rect = m_rect.Get();
    if (!rect || curve.Length() == 0) return;
    const int last = curve.Length() - 1;
    engine::Keyframe key = curve.Keys()[static_cast<std::size_t>(last)];
    key.time = rect->GetRect().width;
    curve.MoveKey(last, key);
}

// ---- The mesh pass --------------------------------------------------------------------------

void MyOutline::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    vertexList.clear();
    vh.GetUIVertexStream(vertexList);
    // Growing comes before bending, because ProcessVertices finds the sides and the middle of each
    // quad from x and y and expects upright glyphs.
    ProcessVertices(vertexList, outlineWidth);
    engine::RectTransform* rect = m_rect.Get();
    const float width = rect ? rect->GetRect().width : 0.0f;
    const float pivotX = rect ? rect->GetPivot().x : 0.0f;
    if (UseCurve) {
        // Vertex x is relative to the pivot, and adding width * pivotX makes it a distance from
        // the left edge: with width 200 and pivot 0.5, x = -100 reads the curve at 0 and x = 100
        // at 200.
        for (UIVertex& v : vertexList) v.position.y += curve.Evaluate(v.position.x + width * pivotX) * curveMultiplier;
    } else if (UseArc) {
        ApplyArc(vertexList, static_cast<float>(radius), space);
    }
    shadowVertexList.clear();
    if (bUseShadow) {
        vh.GetUIVertexStream(shadowVertexList);
        // The positions are overwritten below, but ApplyArc also reorders the six vertices of each
        // quad. BuildShadowVertices pairs both lists by index, so the shadow needs the same order.
        if (UseArc && !UseCurve) ApplyArc(shadowVertexList, static_cast<float>(radius), space);
        const auto& colorKeys = shadowGradient.ColorKeys();
        const auto& alphaKeys = shadowGradient.AlphaKeys();
        const engine::Color32 color = To32(colorKeys.empty() ? engine::Color::White() : colorKeys.front().color);
        const float alpha = alphaKeys.empty() ? 1.0f : alphaKeys.front().alpha;
        // Built from the main list after bending, so the shadow follows the curve or arc. The
        // alpha is truncated, not rounded: 0.5 gives 127 here, while To32 would give 128.
        BuildShadowVertices(vertexList, shadowVertexList, shadowOutlineOffset, color, static_cast<std::uint8_t>(std::clamp(alpha * 255.0f, 0.0f, 255.0f)));
    }
    // Runs after the shadow is built and on the main list only, so the shadow keeps its single
    // colour. The gradient is measured over the grown and bent positions.
    if (bUseTextGradient) ApplyTextGradient(vertexList, textGradient, GraType);
    vh.Clear();
    std::vector<UIVertex> joined;
    joined.reserve(shadowVertexList.size() + vertexList.size());
    // Triangles draw in stream order, so the shadow goes first to lie behind the text.
    joined.insert(joined.end(), shadowVertexList.begin(), shadowVertexList.end());
    joined.insert(joined.end(), vertexList.begin(), vertexList.end());
    vh.AddUIVertexTriangleStream(joined);
    vertexList.clear();
    shadowVertexList.clear();
}

// ---- Vertex work ----------------------------------------------------------------------------

namespace {

Vector2 Normalised(const Vector2& v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 1e-5f ? Vector2{v.x / len, v.y / len} : Vector2{0, 0};
}

float Length(const Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Measurements of one triangle: c is the middle of its bounding box, triX and triY are its flatter
// and steeper side, uvX and uvY the texture change along those same sides, and uvMin and uvMax its
// texture box.
struct Frame {
    Vector2 c, triX, triY, uvX, uvY, uvMin, uvMax;
};

// Pushes a corner away from the middle on both axes and moves uv0 at the same texture rate, so the
// glyph keeps its size inside the larger quad. For a side 20 long that spans 0.1 of the texture, a
// width of 2 shifts uv0 by 0.1 / 20 * 2 = 0.01.
void SetNewPosAndUV(UIVertex& v, float width, const Frame& f) {
    const float dx = v.position.x > f.c.x ? width : -width;
    const float dy = v.position.y > f.c.y ? width : -width;
    v.position.x += dx;
    v.position.y += dy;
    // The signs cancel the direction a side happens to run in: a side going left has a reversed
    // texture change, and -1 turns it back to match a positive dx.
    const float sx = f.triX.x > 0 ? 1.0f : -1.0f;
    const float sy = f.triY.y > 0 ? 1.0f : -1.0f;
    // A degenerate edge carries no atlas area to extend.
    const float lx = Length(f.triX), ly = Length(f.triY);
    if (lx > 0) {
        v.uv0.x += f.uvX.x / lx * dx * sx;
        v.uv0.y += f.uvX.y / lx * dx * sx;
    }
    if (ly > 0) {
        v.uv0.x += f.uvY.x / ly * dy * sy;
        v.uv0.y += f.uvY.y / ly * dy * sy;
    }
    v.uv0.z = 0;
    v.uv0.w = 0;
    v.uv1 = {f.uvMin.x, f.uvMin.y, 0, 0};
    v.uv2 = {f.uvMax.x, f.uvMax.y, 0, 0};
}

} // namespace

void MyOutline::ProcessVertices(std::vector<UIVertex>& list, float width) {
    const std::size_t count = list.size();
    // Each triangle is handled alone. Both halves of an upright quad have the same bounding box,
    // so their shared corners move to the same place and no gap opens. A leftover of one or two
    // vertices is not touched.
    for (std::size_t i = 0; i + 3 <= count; i += 3) {
        UIVertex& a = list[i];
        UIVertex& b = list[i + 1];
        UIVertex& c = list[i + 2];
        const Vector2 pA{a.position.x, a.position.y}, pB{b.position.x, b.position.y}, pC{c.position.x, c.position.y};
        const Vector2 tA{a.uv0.x, a.uv0.y}, tB{b.uv0.x, b.uv0.y}, tC{c.uv0.x, c.uv0.y};
        Frame f;
        f.c = {(std::min({pA.x, pB.x, pC.x}) + std::max({pA.x, pB.x, pC.x})) / 2,
               (std::min({pA.y, pB.y, pC.y}) + std::max({pA.y, pB.y, pC.y})) / 2};
        const Vector2 eAB = Normalised({pB.x - pA.x, pB.y - pA.y});
        const Vector2 eBC = Normalised({pC.x - pB.x, pC.y - pB.y});
        // A-B and B-C are taken as the two sides, with C-A as the diagonal. Unit vectors let
        // direction decide instead of length: a leaning side (1, 30) has x of about 0.03, against
        // 1 for a short top edge (8, 0).
        if (std::fabs(eAB.x) > std::fabs(eBC.x)) {
            f.triX = {pB.x - pA.x, pB.y - pA.y};
            f.triY = {pC.x - pB.x, pC.y - pB.y};
            f.uvX = {tB.x - tA.x, tB.y - tA.y};
            f.uvY = {tC.x - tB.x, tC.y - tB.y};
        } else {
            f.triX = {pC.x - pB.x, pC.y - pB.y};
            f.triY = {pB.x - pA.x, pB.y - pA.y};
            f.uvX = {tC.x - tB.x, tC.y - tB.y};
            f.uvY = {tB.x - tA.x, tB.y - tA.y};
        }
        f.uvMin = {std::min({tA.x, tB.x, tC.x}), std::min({tA.y, tB.y, tC.y})};
        f.uvMax = {std::max({tA.x, tB.x, tC.x}), std::max({tA.y, tB.y, tC.y})};
        // The frame is complete before the first corner moves, since all three must be measured
        // against the original triangle.
        SetNewPosAndUV(a, width, f);
        SetNewPosAndUV(b, width, f);
        SetNewPosAndUV(c, width, f);
    }
}

void MyOutline::ApplyArc(std::vector<UIVertex>& list, float radius, float space) {
    // Needs at least one whole quad, and a radius other than 0 because it is divided by below.
    if (list.size() < 6 || radius == 0) return;
    const std::size_t groups = list.size() / 6;
    for (std::size_t g = 0; g < groups; ++g) {
        UIVertex* s = &list[g * 6];
        // Expects the corner order 0, 1, 2, 2, 3, 0, where index 4 is the fourth corner. The quad
        // is written back as 0, 1, 2, 0, 2, 3, which covers the same two triangles.
        UIVertex q[4] = {s[0], s[1], s[2], s[4]};
        const engine::Vector3 c{q[0].position.x + (q[2].position.x - q[0].position.x) * 0.5f,
                                q[0].position.y + (q[2].position.y - q[0].position.y) * 0.5f,
                                q[0].position.z + (q[2].position.z - q[0].position.z) * 0.5f};
        // A glyph centred on x = 0 gets a quarter turn, the top of the circle, and stays upright.
        // With radius 500, space 1 and c.x = 100, turn is -0.2 radians, so the glyph leans right
        // and its centre lands at x of about 99.3 and about 10 lower.
        const float theta = engine::Mathf::PI / 2 - c.x * space / radius;
        const float turn = theta - engine::Mathf::PI / 2;  // (θ in degrees − 90°) in radians
        const float cs = std::cos(turn), sn = std::sin(turn);
        const float tx = std::cos(theta) * radius, ty = std::sin(theta) * radius;
        for (UIVertex& corner : q) {
            const float x = corner.position.x - c.x, y = corner.position.y - c.y, z = corner.position.z - c.z;
            const float px = cs * x - sn * y + tx, py = sn * x + cs * y + ty;
            // Taking the radius off again puts the top of the circle at the glyph's old height, so
            // a glyph at x = 0 does not move vertically.
            corner.position = {px, c.y + py - radius, z};
        }
        s[0] = q[0];
        s[1] = q[1];
        s[2] = q[2];
        s[3] = q[0];
        s[4] = q[2];
        s[5] = q[3];
    }
}

void MyOutline::BuildShadowVertices(const std::vector<UIVertex>& main, std::vector<UIVertex>& shadow, const Vector2& offset,
                                    const engine::Color32& color, std::uint8_t alpha) {
    // Stops at the shorter list. Only position, colour and uv3.x are replaced, so the texture
    // coordinates stay those of the shadow's own stream.
    for (std::size_t i = 0; i < shadow.size() && i < main.size(); ++i) {
        UIVertex& v = shadow[i];
        v.position = {main[i].position.x + offset.x, main[i].position.y + offset.y, main[i].position.z};
        v.color = {color.r, color.g, color.b, alpha};
        v.uv3.x = -1;
    }
}

// Clamping comes before the cast, as converting a float beyond the 8-bit range is undefined in
// C++.
engine::Color32 MyOutline::To32(const engine::Color& c) {
    auto ch = [](float v) {
        // nearbyint follows the current rounding mode: to nearest, halves to even.
        return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void MyOutline::ApplyTextGradient(std::vector<UIVertex>& list, const engine::Gradient& gradient, GradientType type) {
    if (list.empty()) return;
    float minX = list[0].position.x, maxX = minX, minY = list[0].position.y, maxY = minY;
    // The bounds cover the whole list, so one gradient runs across the full text and does not
    // restart at each glyph.
    for (const UIVertex& v : list) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float width = maxX - minX, height = maxY - minY;
    // Both extents are checked, so a flat list keeps its colours in either direction and the
    // division below never meets a zero.
    if (width == 0 || height == 0) return;
    for (UIVertex& v : list) {
        // Vertical runs from 0 at the top to 1 at the bottom, horizontal from 0 at the left to 1
        // at the right. With minX 0 and maxX 200, x = 50 gives 1 - 150 / 200 = 0.25.
        const float t = type == GradientType::Vertical ? (maxY - v.position.y) / height : 1 - (maxX - v.position.x) / width;
        const engine::Color32 c = To32(gradient.Evaluate(t));
        // The gradient replaces the colour but only scales the alpha, so a faded text stays faded:
        // 128 with a gradient alpha of 128 gives 64.
        v.color = {c.r, c.g, c.b, static_cast<std::uint8_t>(static_cast<int>(v.color.a) * c.a / 255)};
    }
}

} // namespace GMModule
