#pragma once

#include <string_view>

namespace GameFramework {

/// Atlas names used with the sprite operations.
struct UIAtlas {
    static constexpr std::string_view PublickIcon = "PublickIcon";
    static constexpr std::string_view PublickBg = "PublickBK";
    static constexpr std::string_view ItemIcon = "ItemIcon";
};

} // namespace GameFramework
