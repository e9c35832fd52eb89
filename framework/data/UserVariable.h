#pragma once

#include <optional>
#include <string>
#include <utility>

namespace GameFramework {

/// One entry of the user-data preferences. A key holds a text, an integer and a float part
/// side by side; setting one part leaves the others alone.
struct UserVariable {
    std::string Key;                    ///< the entry's key
    std::optional<std::string> StrVar;  ///< text part; none until a text is set
    int IntVar = 0;                     ///< integer part
    float FloatVar = 0.0f;              ///< float part

    /// A record with only the text part set.
    static UserVariable BuildVariable(std::string key, std::string text) {
        return {std::move(key), std::move(text), 0, 0.0f};
    }
    /// A record with only the integer part set.
    static UserVariable BuildVariable(std::string key, int value) { return {std::move(key), std::nullopt, value, 0.0f}; }
    /// A record with only the float part set.
    static UserVariable BuildVariable(std::string key, float value) {
        return {std::move(key), std::nullopt, 0, value};
    }
    /// A record with all three parts.
    static UserVariable BuildVariable(std::string key, std::optional<std::string> text, int intValue, float floatValue) {
        return {std::move(key), std::move(text), intValue, floatValue};
    }

    bool operator==(const UserVariable&) const = default;
};

} // namespace GameFramework
