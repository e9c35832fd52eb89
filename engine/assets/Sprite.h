#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <string>

namespace engine {

/// A rectangle of a texture with a pivot.
class Sprite final : public Asset {
    ENGINE_TYPE("engine.Sprite")

public:
    static constexpr AssetKind StaticKind = AssetKind::Sprite;
    Sprite(std::string name, Ref<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f})
        : Asset(std::move(name)), m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot) {}
    AssetKind Kind() const override { return StaticKind; }

    /// The texture the sprite cuts from; empty once that texture is destroyed.
    Texture2D* GetTexture() const { return m_texture.Get(); }
    /// In texture pixels.
    const Rect& GetRect() const { return m_rect; }
    /// Normalised within the rect (0.5, 0.5 is the centre).
    const Vector2& GetPivot() const { return m_pivot; }

    // Nine-slice
    /// Border widths in texture pixels: left, bottom, right, top.
    const Vector4& GetBorder() const { return m_border; }
    void SetBorder(const Vector4& border) { m_border = border; }
    /// Texture pixels per UI unit at the reference density (100).
    float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { m_pixelsPerUnit = ppu; }
    /// Texture coordinates of the rect: x min, y min, x max, y max.
    Vector4 OuterUV() const;
    /// Texture coordinates of the rect inside the border.
    Vector4 InnerUV() const;
    /// Transparent margins trimmed from the rect, in pixels (none: sprites are not packed tight).
    Vector4 GetPadding() const { return {}; }

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    Vector4 m_border;
    float m_pixelsPerUnit = 100.0f;
};

inline Vector4 Sprite::OuterUV() const {
    const Texture2D* tex = GetTexture();
    if (!tex || tex->GetWidth() <= 0 || tex->GetHeight() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(tex->GetWidth()), h = static_cast<float>(tex->GetHeight());
    return {m_rect.XMin() / w, m_rect.YMin() / h, m_rect.XMax() / w, m_rect.YMax() / h};
}

inline Vector4 Sprite::InnerUV() const {
    const Texture2D* tex = GetTexture();
    if (!tex || tex->GetWidth() <= 0 || tex->GetHeight() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(tex->GetWidth()), h = static_cast<float>(tex->GetHeight());
    return {(m_rect.XMin() + m_border.x) / w, (m_rect.YMin() + m_border.y) / h, (m_rect.XMax() - m_border.z) / w,
            (m_rect.YMax() - m_border.w) / h};
}

} // namespace engine
