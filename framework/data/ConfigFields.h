#pragma once
// Mapping of configuration rows from JSON. A row class lists its columns once, in its own
// namespace, after the class:
//
//     GF_CONFIG_FIELDS(SettingConfig, id, name, speeds)
//
// which gives nlohmann's reader a from_json for the class and gives the readers the table
// name (the class's simple name). A member fills the field of the same name; members without
// a field are ignored, fields without a member (or with null) keep their defaults. Values are
// converted strictly: a value of the wrong JSON type raises ConfigValueError with the path of
// the failing value ("speeds[2]").

#include "framework/data/SavedNumber.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFramework {

/// A JSON value that does not fit the field it should fill.
class ConfigValueError : public std::runtime_error {
public:
    ConfigValueError(std::string path, const std::string& reason)
        : std::runtime_error(reason), m_path(std::move(path)), m_reason(reason) {}

    /// Where the value sits inside the row ("skins[1].datas[0]"); empty for the row itself.
    const std::string& Path() const { return m_path; }
    const std::string& Reason() const { return m_reason; }
    /// Prepends an outer step: a member name, or "[i]" for an element.
    void Prefix(std::string_view step) {
        if (m_path.empty() || m_path.front() == '[') m_path = std::string(step) + m_path;
        else m_path = std::string(step) + "." + m_path;
    }

private:
    std::string m_path;
    std::string m_reason;
};

namespace ConfigFields {

/// The text after the last "::" of a written type name.
constexpr std::string_view SimpleName(std::string_view written) {
    const auto colons = written.rfind("::");
    return colons == std::string_view::npos ? written : written.substr(colons + 2);
}

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

[[noreturn]] inline void Mismatch(const char* expected, const nlohmann::json& j) {
    throw ConfigValueError({}, std::string("expected ") + expected + ", got " + j.type_name());
}

/// Fills `out` from `j`; throws ConfigValueError when the value does not fit.
template <class M>
void ReadValue(const nlohmann::json& j, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) Mismatch("a boolean", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
        using I = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>::type;
        if (!j.is_number()) Mismatch("an integer", j);
        long double v = 0;
        if (j.is_number_unsigned()) v = static_cast<long double>(j.get<std::uint64_t>());
        else if (j.is_number_integer()) v = static_cast<long double>(j.get<std::int64_t>());
        else {
            v = static_cast<long double>(j.get<double>());
            if (std::floor(v) != v) throw ConfigValueError({}, "expected an integer, got " + j.dump());
        }
        const bool fits = v >= static_cast<long double>(std::numeric_limits<I>::min()) &&
               v <= static_cast<long double>(std::numeric_limits<I>::max());
        if (!fits) throw ConfigValueError({}, "integer " + j.dump() + " is out of range");
        if (j.is_number_unsigned()) out = static_cast<M>(static_cast<I>(j.get<std::uint64_t>()));
        else if (j.is_number_integer()) out = static_cast<M>(static_cast<I>(j.get<std::int64_t>()));
        else out = static_cast<M>(static_cast<I>(v));
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!j.is_number()) Mismatch("a number", j);
        const std::optional<M> fit = SavedNumber::Fit<M>(j);
        if (!fit) throw ConfigValueError({}, "number " + j.dump() + " is out of range");
        out = *fit;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) Mismatch("a string", j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (IsVector<M>::value) {
        if (!j.is_array()) Mismatch("an array", j);
        M items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto& item = items.emplace_back();
            try {
                ReadValue(j[i], item);
            } catch (ConfigValueError& e) {
                e.Prefix("[" + std::to_string(i) + "]");
                throw;
            }
        }
        out = std::move(items);
    } else {
        // A nested record declared with GF_CONFIG_FIELDS.
        if (!j.is_object()) Mismatch("an object", j);
        from_json(j, out);
    }
}

/// Fills `out` from the member `name` of the object `j`; an absent or null member leaves it.
template <class M>
void ReadField(const nlohmann::json& j, const char* name, M& out) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    try {
        ReadValue(*it, out);
    } catch (ConfigValueError& e) {
        e.Prefix(name);
        throw;
    }
}

} // namespace ConfigFields
} // namespace GameFramework

#define GF_CONFIG_FIELD_READ(field) ::GameFramework::ConfigFields::ReadField(gfConfigJson, #field, gfConfigRow.field);

/// Declares the columns of a row (or nested record) class; use in the class's namespace.
#define GF_CONFIG_FIELDS(Type, ...)                                                                   \
    [[maybe_unused]] inline void from_json(const nlohmann::json& gfConfigJson, Type& gfConfigRow) {   \
        if (!gfConfigJson.is_object()) ::GameFramework::ConfigFields::Mismatch("an object", gfConfigJson); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GF_CONFIG_FIELD_READ, __VA_ARGS__))                  \
    }                                                                                                 \
    [[maybe_unused]] constexpr std::string_view GFConfigTableName(std::type_identity<Type>) {         \
        return ::GameFramework::ConfigFields::SimpleName(#Type);                                      \
    }
