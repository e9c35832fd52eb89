#pragma once

#include "framework/kernel/GameFrameworkException.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Readers shared by the kernel's records: a missing key keeps the default, a present key of
// the wrong type is rejected with the record and key in the message.
namespace GameFramework::detail {

inline const nlohmann::ordered_json& RequireObject(const nlohmann::ordered_json& json, std::string_view record) {
    if (!json.is_object()) throw GameFrameworkException(std::string(record) + ": expected a JSON object.");
    return json;
}

inline void ReadString(const nlohmann::ordered_json& json, std::string_view record, const char* key, std::string& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string())
        throw GameFrameworkException(std::string(record) + ": key '" + key + "' is not a string.");
    out = it->get<std::string>();
}

inline void ReadInt(const nlohmann::ordered_json& json, std::string_view record, const char* key, std::int32_t& out) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    bool fits = false;
    if (it->is_number_unsigned())
        fits = it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    else if (it->is_number_integer())
        fits = it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
               it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits)
        throw GameFrameworkException(std::string(record) + ": key '" + key + "' is not a 32-bit integer.");
    out = static_cast<std::int32_t>(it->get<std::int64_t>());
}

/// The array at `key`, or null when the key is missing.
inline const nlohmann::ordered_json* ReadArray(const nlohmann::ordered_json& json, std::string_view record,
                                               const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw GameFrameworkException(std::string(record) + ": key '" + key + "' is not an array.");
    return &*it;
}

} // namespace GameFramework::detail
