/*
 * Cuts a rectangle out of a texture by clipping its columns once, then copying the overlapping
 * part of each row.
 */
#include "engine/assets/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::unique_ptr<Texture2D> Texture2D::CopyBlock(const Rect& rect, std::string name) const {
    const int width = std::max(0, static_cast<int>(rect.width));
    const int height = std::max(0, static_cast<int>(rect.height));
    const int left = static_cast<int>(rect.x);
    const int bottom = static_cast<int>(rect.y);
    auto texture = std::make_unique<Texture2D>(std::move(name), width, height);
    auto& to = texture->m_pixels;
    // Columns are clipped in the block's own coordinates: with left = -2, width = 5 and m_width =
    // 10, x0 is 2 and x1 is 5, so three pixels are copied, starting at source column 0.
    const int x0 = std::max(0, -left);
    const int x1 = std::min(width, m_width - left);
    // Without sideways overlap the block stays as constructed, all zero.
    if (x1 <= x0) return texture;
    for (int y = 0; y < height; ++y) {
        const int sy = bottom + y;
        if (sy < 0 || sy >= m_height) continue;
        const std::size_t src = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(m_width) +
                                 static_cast<std::size_t>(left + x0)) * 4;
        const std::size_t dst = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x0)) * 4;
        std::memcpy(&to[dst], &m_pixels[src], static_cast<std::size_t>(x1 - x0) * 4);
    }
    return texture;
}

} // namespace engine
