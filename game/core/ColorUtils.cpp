/*
 * Converts colours to and from hexadecimal text and packs 32-bit colours into one integer.
 */
#include "game/core/ColorUtils.h"

#include "framework/kernel/CLog.h"

#include <cmath>
#include <cstdio>

namespace Proj_ylm {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

engine::Color ColorUtils::HexToColor(std::string_view text) {
    std::string hex(text);
    // Six digits gain an opaque alpha: "FF8000" becomes "FF8000FF". Shorter text still falls below
    // 8 characters and is rejected, as is text of 7; characters past the eighth are ignored.
    if (hex.size() <= 6) hex += "FF";
    float channels[4] = {};
    bool ok = hex.size() >= 8;
    for (int i = 0; ok && i < 4; ++i) {
        const int high = HexDigit(hex[static_cast<std::size_t>(i * 2)]);
        const int low = HexDigit(hex[static_cast<std::size_t>(i * 2 + 1)]);
        ok = high >= 0 && low >= 0;
        // Two digits form one byte, so "80" gives 8 * 16 + 0 = 128, or about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok) {
        GameFramework::CLog::Error("ColorUtils.HexToColor: not a colour: \"" + std::string(text) + "\"");
        return engine::Color::White();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::int32_t ColorUtils::Color32ToInt(const engine::Color32& color) {
    // The shifts are done unsigned because an alpha of 128 or more reaches the sign bit; opaque
    // colours therefore come out negative.
    const std::uint32_t packed = static_cast<std::uint32_t>(color.a) << 24 | static_cast<std::uint32_t>(color.r) << 16 |
                                 static_cast<std::uint32_t>(color.g) << 8 | color.b;
    return static_cast<std::int32_t>(packed);
}

std::string ColorUtils::ColorToHex(const engine::Color& color) {
    std::string text;
    // Channels in 0..1 give exactly two digits each; 0.5 gives 127.5, which rounds to 128 and
    // prints as "80".
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // nearbyint rounds halves to even under the default rounding mode.
        const auto value = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(channel) * 255.0));
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<std::uint32_t>(value));
        text += buffer;
    }
    return text;
}

} // namespace Proj_ylm
