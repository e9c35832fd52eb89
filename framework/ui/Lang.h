#pragma once

#include "framework/data/ConfigFields.h"
#include "framework/data/LangTypes.h"

#include <string>
#include <utility>

namespace GameFramework {

/// Columns of Lang (see ConfigFields.h).
#define GF_LANG_COLUMNS(F) F(std::string, key, {})

/// One text key of "LanguageConfig" (a table column holds one), read through the localisation
/// module when asked.
class Lang {
public:
    Lang() = default;
    explicit Lang(std::string textKey) : key(std::move(textKey)) {}

    GF_CONFIG_MEMBERS(GF_LANG_COLUMNS)

    /// The text in the current language (line breaks as `LangModule::Get` gives them).
    std::string Value() const;
    /// The text in `lang`, as stored.
    std::string GetValue(ELangType lang) const;
};
GF_CONFIG_ROW(Lang, GF_LANG_COLUMNS)

} // namespace GameFramework
