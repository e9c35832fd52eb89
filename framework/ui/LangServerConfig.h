#pragma once

#include <string>

namespace GameFramework {

/// A text record in the first fifteen language columns of the language tables.
struct LangServerConfig {
    std::string id;
    std::string zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi;
};

} // namespace GameFramework
