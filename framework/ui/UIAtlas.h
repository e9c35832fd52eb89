#pragma once

#include <string_view>

namespace GameFramework {

/// Atlas names used with the sprite operations.
struct UIAtlas {
    static constexpr std::string_view PublickIcon = "PublickIcon";
    static constexpr std::string_view PublickBg = "PublickBK";
    static constexpr std::string_view ItemIcon = "ItemIcon";
    /// The in-battle joystick screen's atlas (also the role HUD and the lock ring).
    static constexpr std::string_view JpyStickUI = "JpyStickUI";
};

} // namespace GameFramework
