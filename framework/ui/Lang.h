#pragma once

#include "framework/data/ConfigFields.h"
#include "framework/data/LangTypes.h"

#include <string>
#include <utility>

namespace GameFramework {

/// One text key of "LanguageConfig" (a table column holds one), read through the localisation
/// module when asked.
class Lang {
public:
    Lang() = default;
    explicit Lang(std::string textKey) : key(std::move(textKey)) {}

    std::string key;

    /// The text in the current language (line breaks as `LangModule::Get` gives them).
    std::string Value() const;
    /// The text in `lang`, as stored.
    std::string GetValue(ELangType lang) const;
};
GF_CONFIG_FIELDS(Lang, key)

} // namespace GameFramework
