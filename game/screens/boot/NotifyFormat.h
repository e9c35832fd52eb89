#pragma once

#include <string>
#include <vector>

namespace GMModule {

/// Placeholder arguments of a notification text, with a fallback key for a text whose
/// placeholders do not match them.
class NotifyFormat {
public:
    void SetLang(const std::string& key, const std::vector<std::string>& args);
    /// The language text of `item`, formatted with the arguments when a fallback key is set and
    /// the text has as many "{" as there are arguments; the fallback key's text otherwise.
    std::string GetLang(const std::string& item) const;

    std::vector<std::string> formatArgs;
    std::string fallbackKey;
};

} // namespace GMModule
