#pragma once

#include "engine/math/Color32.h"

#include <string>
#include <string_view>

namespace engine {

/// RGBA colour with float channels, nominally 0..1 (values outside are kept: HDR, maths).
/// Default-constructed it is Clear (0, 0, 0, 0).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    /// The commercial engine's yellow, (1, 235/255, 4/255, 1), not pure (1, 1, 0);
    /// TryParseHtmlString("yellow") gives the pure HTML one.
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Channel by channel (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    /// Exact channel equality (use Approximately for tolerance).
    constexpr bool operator==(const Color& o) const = default;

    /// a + (b - a) * t per channel, t clamped to [0, 1].
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(from, to, t);
    }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return from + (to - from) * t;
    }
    static bool Approximately(const Color& x, const Color& y, float eps = 1e-4f);

    /// Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const {
        float m = r > g ? r : g;
        return m > b ? m : b;
    }

    /// Each channel c / 255.
    static constexpr Color FromColor32(const Color32& c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    /// Each channel round(clamp01(c) * 255).
    Color32 ToColor32() const;

    /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case; alpha 1 when
    /// absent) or a colour name, case-insensitive: red, cyan, blue, darkblue, lightblue,
    /// purple, yellow, lime, fuchsia, white, silver, grey, gray, black, orange, brown, maroon,
    /// green, olive, navy, teal, aqua, magenta. On failure returns false and leaves `color` as
    /// it was. Hex needs the '#'; no surrounding spaces are allowed.
    static bool TryParseHtmlString(std::string_view html, Color& color);
    /// "RRGGBB", upper-case hex with no '#', each channel round(clamp01(c) * 255).
    static std::string ToHtmlStringRGB(const Color& color);
    /// "RRGGBBAA", like ToHtmlStringRGB with alpha.
    static std::string ToHtmlStringRGBA(const Color& color);
};

constexpr Color operator*(float s, const Color& c) { return c * s; }

} // namespace engine
