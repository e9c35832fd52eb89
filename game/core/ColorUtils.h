#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Proj_ylm {

/// Colour conversions between hexadecimal text, packed integers and float colours.
class ColorUtils {
public:
    ColorUtils() = delete;

    /// "RRGGBB" (alpha FF) or "RRGGBBAA", no "#". Text that is not such a colour is logged and
    /// answers opaque white.
    static engine::Color HexToColor(std::string_view text);
    /// 0xAARRGGBB.
    static std::int32_t Color32ToInt(const engine::Color32& color);
    /// "RRGGBBAA" of each channel x 255, rounded half to even.
    static std::string ColorToHex(const engine::Color& color);
};

} // namespace Proj_ylm
