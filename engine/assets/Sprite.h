#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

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

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
};

} // namespace engine
