#pragma once

#include <optional>
#include <string>

namespace Proj_ylm {

/// Where an online parameter's value comes from: the remote key, the position of the value
/// among the key's pieces (separated by the first character of `Split`), and its default.
struct OnlineDataAttribute {
    OnlineDataAttribute(std::string key, std::optional<std::string> defaultValue)
        : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}
    OnlineDataAttribute(std::string key, int index, std::optional<std::string> defaultValue)
        : Key(std::move(key)), Index(index), DefaultValue(std::move(defaultValue)) {}
    OnlineDataAttribute(std::string key, std::string split, int index, std::optional<std::string> defaultValue)
        : Key(std::move(key)), Index(index), DefaultValue(std::move(defaultValue)), Split(std::move(split)) {}

    std::string Key;
    int Index = 0;
    std::optional<std::string> DefaultValue;  ///< written as text; none = not given
    std::string Split = "_";
};

} // namespace Proj_ylm
