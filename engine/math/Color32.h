#pragma once

#include <cstdint>

namespace engine {

/// RGBA colour with 8 bits per channel (0..255), as stored in textures and vertex colours.
/// Convert with Color::FromColor32 and Color::ToColor32.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color32& o) const = default;

    /// Per-channel interpolation, t clamped to [0, 1]; channels truncate towards zero.
    static constexpr Color32 Lerp(const Color32& from, const Color32& to, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(from, to, t);
    }
    static constexpr Color32 LerpUnclamped(const Color32& from, const Color32& to, float t) {
        return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
    }

private:
    static constexpr std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
        float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
        return static_cast<std::uint8_t>(v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v));
    }
};

} // namespace engine
