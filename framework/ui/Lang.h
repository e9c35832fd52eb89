#pragma once

#include "framework/data/ConfigFields.h"

#include <string>

namespace GameFramework {

/// A language key held by a table column; its text comes from the language module.
struct Lang {
    std::string key;

    /// The language module's text of `key` in the current language.
    std::string Value() const;
};
GF_CONFIG_FIELDS(Lang, key)

} // namespace GameFramework
