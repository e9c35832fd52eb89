#pragma once

#include <string_view>

namespace Proj_ylm {

/// Tags the game's scene objects carry.
struct Tags {
    static constexpr std::string_view player = "Player";
    static constexpr std::string_view map = "Map";
    /// Parent whose children are the fallback spawn points.
    static constexpr std::string_view tag1 = "Tag1";
    /// Pick-ups the hero collects.
    static constexpr std::string_view tag2 = "Tag2";
};

} // namespace Proj_ylm
