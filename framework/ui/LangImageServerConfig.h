#pragma once

#include <string>
#include <vector>

namespace GameFramework {

/// An image record in the first fifteen language columns: per language, the sprite and atlas names.
struct LangImageServerConfig {
    using Names = std::vector<std::string>;
    std::string id;
    Names zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi;
};

} // namespace GameFramework
