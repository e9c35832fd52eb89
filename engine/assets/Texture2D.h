#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An RGBA8 image, rows bottom to top.
class Texture2D final : public Asset {
    ENGINE_TYPE("engine.Texture2D")

public:
    static constexpr AssetKind StaticKind = AssetKind::Texture2D;
    /// A texture of that size, all pixels transparent black.
    Texture2D(std::string name, int width, int height)
        : Asset(std::move(name)), m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}
    AssetKind Kind() const override { return StaticKind; }

    /// Size in pixels.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    /// Four bytes per pixel (r, g, b, a), width * height pixels.
    const std::vector<std::uint8_t>& GetPixelData() const { return m_pixels; }
    std::vector<std::uint8_t>& GetPixelData() { return m_pixels; }
    /// Replaces the pixels; answers false (and changes nothing) when the size does not match.
    bool SetPixelData(std::vector<std::uint8_t> pixels) {
        if (pixels.size() != m_pixels.size()) return false;
        m_pixels = std::move(pixels);
        return true;
    }

    /// A new texture of the rect's size (truncated) holding the pixels under the rect; pixels of
    /// the rect outside this texture stay transparent.
    std::unique_ptr<Texture2D> CopyBlock(const Rect& rect, std::string name) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace engine
