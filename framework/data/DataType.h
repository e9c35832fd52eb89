#pragma once

#include <string_view>

namespace GameFramework {

/// Names of the kinds the framework JSON facility sorts values and nodes into.
class DataType {
public:
    static constexpr std::string_view NUMBER = "number";
    static constexpr std::string_view STRING = "string";
    static constexpr std::string_view BOOL = "bool";
    static constexpr std::string_view ARRAY = "array";
    static constexpr std::string_view DICTIONARY = "dictionary";
    static constexpr std::string_view OBJECT = "object";
    static constexpr std::string_view OTHER = "other";
};

} // namespace GameFramework
