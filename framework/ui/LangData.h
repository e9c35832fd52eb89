#pragma once

#include "framework/data/BaseConfig.h"

#include <string>
#include <vector>

namespace GameFramework {

/// Row of "LanguageConfig": a text key and its text in each language, in ELangType order.
struct LangData : BaseConfig {
    std::string id;
    std::string zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi, Hu, Cs;
    ConfigKey UniqueID() const override { return ConfigKey(id); }
    /// The column of language `lang` (0..24); null outside.
    const std::string* Column(int lang) const;
};
GF_CONFIG_FIELDS(LangData, id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi,
                 Hu, Cs)

/// Row of "MLanguageImageConfig": an image key and, per language, the sprite and atlas names.
struct ImageData : BaseConfig {
    using Names = std::vector<std::string>;
    std::string id;
    Names zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi, Hu, Cs;
    ConfigKey UniqueID() const override { return ConfigKey(id); }
    const Names* Column(int lang) const;
};
GF_CONFIG_FIELDS(ImageData, id, zh_cn, zh_tw, en, ja, ko, ru, sp, fr, po, ge, ar, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi,
                 Hu, Cs)

} // namespace GameFramework
