#pragma once

#include "framework/data/BaseConfig.h"

#include <optional>
#include <string>

namespace GameFramework {

/// Row of "Config/GFLanguageConfig": a key and its text per language; a language missing
/// from the JSON reads as none.
struct GFLanguageConfig : BaseConfig {
    std::string id;
    std::optional<std::string> ZH_CN, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge, It, Ma, In, Th, Vi, PL, Tr, Sv, Ro, Ni;
    ConfigKey UniqueID() const override { return ConfigKey(id); }
};

} // namespace GameFramework
