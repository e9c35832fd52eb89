#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Gradient.h"
#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

#include <memory>
#include <vector>

namespace engine {
class Font;
class RectTransform;
class Text;
} // namespace engine

namespace RQDFramework::UI {
class LangText;
}

namespace GMModule {

enum class GradientType { Horizontal = 0, Vertical = 1 };

/// Outline, drop shadow, colour gradient and curved or arced lines for a UI text. Each glyph
/// quad grows by the outline width with its texture coordinates extended to match, and the
/// glyph's atlas box rides in uv1 (min) and uv2 (max), so the outline shader draws the ring
/// inside one quad. Shadow vertices come first and carry uv3.x = -1.
class MyOutline : public engine::BaseMeshEffect {
    ENGINE_TYPE("GMModule.MyOutline")

public:
    /// Name of the shader the effect's material draws with.
    static constexpr const char* ShaderName = "Tool/MyOutline";

    engine::Color outlineColor = engine::Color::White();
    float outlineWidth = 0;  ///< outward move of each glyph vertex, local units
    bool bUseShadow = false;
    engine::Gradient shadowGradient;  ///< first colour key and first alpha key: the shadow colour
    engine::Vector2 shadowOutlineOffset;
    float shadowOutlineWidth = 0;
    bool bUseTextGradient = false;
    GradientType GraType = GradientType::Vertical;
    engine::Gradient textGradient;
    bool UseCurve = false;
    /// Vertical offset by horizontal position; its last key's time follows the rect's width.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 200);
    float curveMultiplier = 0.01f;
    bool UseArc = false;  ///< ignored while UseCurve is set
    int radius = 500;
    float space = 1;
    int mCullMode = 0;  ///< engine cull mode, 0 = off

    // Properties (a setter refreshes the material and the mesh)
    engine::Color OutlineColor() const { return outlineColor; }
    void OutlineColor(const engine::Color& c) { outlineColor = c; RefreshEffect(); }
    float OutlineWidth() const { return outlineWidth; }
    void OutlineWidth(float w) { outlineWidth = w; RefreshEffect(); }
    float ShadowOutlineWidth() const { return shadowOutlineWidth; }
    void ShadowOutlineWidth(float w) { shadowOutlineWidth = w; RefreshEffect(); }
    engine::Vector2 ShadowOutlineOffset() const { return shadowOutlineOffset; }
    void ShadowOutlineOffset(const engine::Vector2& o) { shadowOutlineOffset = o; RefreshEffect(); }
    bool BUseShadow() const { return bUseShadow; }
    void BUseShadow(bool on) { bUseShadow = on; RefreshEffect(); }
    bool UseTextGradient() const { return bUseTextGradient; }
    void UseTextGradient(bool on) { bUseTextGradient = on; RefreshEffect(); }
    const engine::Gradient& TextGradient() const { return textGradient; }
    void TextGradient(const engine::Gradient& g) { textGradient = g; RefreshEffect(); }
    int CullMode() const { return mCullMode; }
    void CullMode(int mode) { mCullMode = mode; RefreshEffect(); }

    /// Two-key text gradient (first colour at time 0, second at 1; alpha keys kept) and the
    /// outline colour.
    void SetColor(const engine::Color& outline, const engine::Color& first, const engine::Color& second);

    void ModifyMesh(engine::VertexHelper& vh) override;
    /// Keeps the curve's last key at the rect's width.
    void OnRectTransformDimensionsChange();

    // Vertex work (public so it can be checked on plain vertex arrays)
    /// Widens every triangle's glyph quad by `width` and writes the glyph box into uv1/uv2.
    static void ProcessVertices(std::vector<engine::UIVertex>& list, float width);
    /// Bends each six-vertex character onto a circle of `radius` with spacing `space`.
    static void ApplyArc(std::vector<engine::UIVertex>& list, float radius, float space);
    /// Shadow copy: main positions moved by the offset, the shadow colour, uv3.x = -1.
    static void BuildShadowVertices(const std::vector<engine::UIVertex>& main, std::vector<engine::UIVertex>& shadow,
                                    const engine::Vector2& offset, const engine::Color32& color, std::uint8_t alpha);
    static void ApplyTextGradient(std::vector<engine::UIVertex>& list, const engine::Gradient& gradient, GradientType type);
    /// A colour at 8 bits per channel, clamped and rounded to nearest (halves to even).
    static engine::Color32 To32(const engine::Color& c);

    /// The material the effect made for its graphic, or null.
    engine::Material* GetOwnMaterial() const { return m_material.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetupMaterial();
    void ApplyMaterialParams();
    void RefreshEffect();

    std::vector<engine::UIVertex> vertexList;
    std::vector<engine::UIVertex> shadowVertexList;
    bool m_channelsSet = false;
    int m_materialHash = 0;
    std::unique_ptr<engine::Material> m_material;
    engine::Ref<engine::Text> m_text;
    engine::Ref<RQDFramework::UI::LangText> m_langText;
    engine::Ref<engine::RectTransform> m_rect;
    int m_fontListener = 0;
    bool m_fontPending = false;
    engine::Ref<engine::Font> m_pendingFont;
};

} // namespace GMModule
