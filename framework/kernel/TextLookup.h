#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace GameFramework {

/// The framework's own texts by key, for the folders below the language tables. The UI layer
/// installs the lookup; until then a key reads as itself.
class TextLookup {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    static std::string Get(std::string_view key) { return s_lookup ? s_lookup(key) : std::string(key); }
    static void Install(Lookup lookup) { s_lookup = std::move(lookup); }

private:
    static inline Lookup s_lookup;
};

} // namespace GameFramework
