/*
 * Converts colours between float channels, bytes and HTML text. Parsing goes from text to bytes to
 * floats, and formatting goes from floats to bytes to digits, so both directions work at 8 bits
 * per channel. Hexadecimal text and colour names share one entry point, which the leading '#'
 * splits.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

// Clamps to 0..1 and rounds halves up: 0.5 becomes 127.5 and then 128, while 2.0 gives 255 and
// -1.0 gives 0.
std::uint8_t ToByte(float c) {
    // In double, so that c * 255 is not rounded to a tie before it is rounded to an integer.
    double v = c > 0.0f ? (c < 1.0f ? static_cast<double>(c) : 1.0) : 0.0;  // NaN reads 0
    return static_cast<std::uint8_t>(std::round(v * 255.0));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Searched from the top with case ignored on both sides. Several names share a value, such as cyan
// and aqua, so a value does not lead back to a single name.
constexpr NamedColor kNamedColors[] = {
    {"red", {0xFF, 0x00, 0x00}},       {"cyan", {0x00, 0xFF, 0xFF}},
    {"blue", {0x00, 0x00, 0xFF}},      {"darkblue", {0x00, 0x00, 0xA0}},
    {"lightblue", {0xAD, 0xD8, 0xE6}}, {"purple", {0x80, 0x00, 0x80}},
    {"yellow", {0xFF, 0xFF, 0x00}},    {"lime", {0x00, 0xFF, 0x00}},
    {"fuchsia", {0xFF, 0x00, 0xFF}},   {"white", {0xFF, 0xFF, 0xFF}},
    {"silver", {0xC0, 0xC0, 0xC0}},    {"grey", {0x80, 0x80, 0x80}},
    {"gray", {0x80, 0x80, 0x80}},      {"black", {0x00, 0x00, 0x00}},
    {"orange", {0xFF, 0xA5, 0x00}},    {"brown", {0xA5, 0x2A, 0x2A}},
    {"maroon", {0x80, 0x00, 0x00}},    {"green", {0x00, 0x80, 0x00}},
    {"olive", {0x80, 0x80, 0x00}},     {"navy", {0x00, 0x00, 0x80}},
    {"teal", {0x00, 0x80, 0x80}},      {"aqua", {0x00, 0xFF, 0xFF}},
    {"magenta", {0xFF, 0x00, 0xFF}},
};

// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" without the '#'.
std::optional<Color32> ParseHex(std::string_view hex) {
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // One digit per channel in the short forms, two in the long ones: "F80" and "FF8800" both have
    // 3 channels and give 255, 136, 0.
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    std::uint8_t value[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        int v;
        if (shortForm) {
            int d = HexDigit(hex[i]);
            if (d < 0) return std::nullopt;
            v = d * 17;  // "F" means "FF"
        } else {
            int hi = HexDigit(hex[2 * i]);
            int lo = HexDigit(hex[2 * i + 1]);
            // HexDigit answers -1 for a bad character, which must be caught before the two digits
            // are combined.
            if (hi < 0 || lo < 0) return std::nullopt;
            v = hi * 16 + lo;
        }
        value[i] = static_cast<std::uint8_t>(v);
    }
    return Color32{value[0], value[1], value[2], value[3]};
}

std::string ToHex(const Color32& c, bool withAlpha) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t v : {c.r, c.g, c.b, c.a}) {
        // Six digits are out once red, green and blue are written, so this stops just before
        // alpha.
        if (out.size() == 6 && !withAlpha) break;
        out += kDigits[v >> 4];
        out += kDigits[v & 0x0F];
    }
    return out;
}

} // namespace

bool Color::Approximately(const Color& x, const Color& y, float eps) {
    // The comparison is strict: a difference equal to eps counts as different, an eps of 0 matches
    // nothing, and a NaN channel never matches.
    return std::fabs(x.r - y.r) < eps && std::fabs(x.g - y.g) < eps && std::fabs(x.b - y.b) < eps &&
           std::fabs(x.a - y.a) < eps;
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

bool Color::TryParseHtmlString(std::string_view html, Color& color) {
    std::optional<Color32> parsed;
    // The '#' settles the form: "#red" is not looked up as a name, and "FF0000" without it is
    // refused.
    if (!html.empty() && html.front() == '#') {
        parsed = ParseHex(html.substr(1));
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(html, named.name)) {
                parsed = named.value;
                break;
            }
        }
    }
    // On failure the caller's colour keeps its old value, so it can be set to a fallback
    // beforehand.
    if (!parsed) return false;
    color = FromColor32(*parsed);
    return true;
}

// Channels outside 0..1 are clamped on the way, so the text has exactly two digits for each: a red
// of 2.0 is written "FF".
std::string Color::ToHtmlStringRGB(const Color& color) { return ToHex(color.ToColor32(), false); }

std::string Color::ToHtmlStringRGBA(const Color& color) { return ToHex(color.ToColor32(), true); }

} // namespace engine
