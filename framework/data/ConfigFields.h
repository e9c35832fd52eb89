#pragma once
// Mapping of configuration rows from parsed table texts (ConfigTree). A row class says its
// columns once, as a list of F(type, member, default), and declares its members and its reader
// from that list, so a member cannot be left unread:
//
//     #define YLM_SETTING_CONFIG_COLUMNS(F) F(int, id, 0) F(std::string, name, {}) F(std::vector<float>, speeds, {})
//     struct SettingConfig : BaseConfig { GF_CONFIG_MEMBERS(YLM_SETTING_CONFIG_COLUMNS) };
//     GF_CONFIG_ROW(SettingConfig, YLM_SETTING_CONFIG_COLUMNS)
//
// which gives the readers a ReadConfigRecord for the class, the table name (the class's simple
// name) and VisitConfigColumns (each column's name and member, in list order). A member of the
// table fills the field of the same name; table members without a field are ignored, fields
// without a table member (or with null) keep their defaults. Values are converted strictly: a
// value of the wrong JSON type raises ConfigValueError with the path of the failing value
// ("speeds[2]").

#include "framework/data/ConfigTree.h"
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

[[noreturn]] inline void Mismatch(const char* expected, const ConfigValue& j) {
    throw ConfigValueError({}, std::string("expected ") + expected + ", got " + j.TypeName());
}

/// The number of `j` as a nlohmann value, for the checks it shares with saved data.
inline nlohmann::json NumberJson(const ConfigValue& j) {
    switch (j.GetKind()) {
    case ConfigValue::Kind::Unsigned: return j.AsUnsigned();
    case ConfigValue::Kind::Integer: return j.AsInteger();
    default: return j.AsFloat();
    }
}

/// Fills `out` from `j`; throws ConfigValueError when the value does not fit.
template <class M>
void ReadValue(const ConfigValue& j, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.IsBoolean()) Mismatch("a boolean", j);
        out = j.AsBoolean();
    } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
        using I = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>::type;
        using Kind = ConfigValue::Kind;
        const Kind kind = j.GetKind();
        // Whole numbers in range, the common case, without the float checks below.
        if (kind == Kind::Integer && std::in_range<I>(j.AsInteger())) {
            out = static_cast<M>(static_cast<I>(j.AsInteger()));
            return;
        }
        if (kind == Kind::Unsigned && std::in_range<I>(j.AsUnsigned())) {
            out = static_cast<M>(static_cast<I>(j.AsUnsigned()));
            return;
        }
        if (!j.IsNumber()) Mismatch("an integer", j);
        long double v = 0;
        if (kind == Kind::Unsigned) v = static_cast<long double>(j.AsUnsigned());
        else if (kind == Kind::Integer) v = static_cast<long double>(j.AsInteger());
        else {
            v = static_cast<long double>(j.AsFloat());
            if (std::floor(v) != v) throw ConfigValueError({}, "expected an integer, got " + j.NumberText());
        }
        const bool fits = v >= static_cast<long double>(std::numeric_limits<I>::min()) &&
               v <= static_cast<long double>(std::numeric_limits<I>::max());
        if (!fits) throw ConfigValueError({}, "integer " + j.NumberText() + " is out of range");
        if (kind == Kind::Unsigned) out = static_cast<M>(static_cast<I>(j.AsUnsigned()));
        else if (kind == Kind::Integer) out = static_cast<M>(static_cast<I>(j.AsInteger()));
        else out = static_cast<M>(static_cast<I>(v));
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!j.IsNumber()) Mismatch("a number", j);
        // Finite floats within M's range, as SavedNumber::Fit takes them.
        if (j.GetKind() == ConfigValue::Kind::Float) {
            const long double d = static_cast<long double>(j.AsFloat());
            if (std::isfinite(d) && std::fabs(d) <= static_cast<long double>(std::numeric_limits<M>::max())) {
                out = static_cast<M>(d);
                return;
            }
        }
        const std::optional<M> fit = SavedNumber::Fit<M>(NumberJson(j));
        if (!fit) throw ConfigValueError({}, "number " + j.NumberText() + " is out of range");
        out = *fit;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.IsString()) Mismatch("a string", j);
        out = j.AsString();
    } else if constexpr (IsVector<M>::value) {
        if (!j.IsArray()) Mismatch("an array", j);
        M items;
        items.reserve(j.size());
        std::size_t i = 0;
        for (ConfigValue at = j.First(); !at.IsEnd(j); at = at.Next(), ++i) {
            auto& item = items.emplace_back();
            try {
                ReadValue(at, item);
            } catch (ConfigValueError& e) {
                e.Prefix("[" + std::to_string(i) + "]");
                throw;
            }
        }
        out = std::move(items);
    } else {
        // A nested record declared with GF_CONFIG_ROW.
        if (!j.IsObject()) Mismatch("an object", j);
        ReadConfigRecord(j, out);
    }
}

/// Fills `out` from the member `name` of the object `members` reads; an absent or null
/// member leaves it.
template <class M>
void ReadField(ConfigObjectReader& members, std::string_view name, M& out) {
    ConfigValue value;
    if (!members.Find(name, value) || value.IsNull()) return;
    try {
        ReadValue(value, out);
    } catch (ConfigValueError& e) {
        e.Prefix(name);
        throw;
    }
}

} // namespace ConfigFields
} // namespace GameFramework

/// One member of a column list: `type member = default;`.
#define GF_CONFIG_MEMBER(type, member, init) type member = init;
/// Declares the members of a record from its column list; use inside the class.
#define GF_CONFIG_MEMBERS(COLUMNS) COLUMNS(GF_CONFIG_MEMBER)

#define GF_CONFIG_COLUMN_READ(type, member, init)                                                     \
    ::GameFramework::ConfigFields::ReadField(gfConfigMembers, std::string_view(#member), gfConfigRow.member);
#define GF_CONFIG_COLUMN_VISIT(type, member, init) visit(std::string_view(#member), gfConfigRow.member);

/// The reader of a record's columns and their visitor, for GF_CONFIG_ROW and classes that name
/// their table themselves; use in the class's namespace.
#define GF_CONFIG_ROW_READER(Row, COLUMNS)                                                                      \
    [[maybe_unused]] inline void ReadConfigRecord(const ::GameFramework::ConfigValue& gfConfigValue, Row& gfConfigRow) { \
        if (!gfConfigValue.IsObject()) ::GameFramework::ConfigFields::Mismatch("an object", gfConfigValue);      \
        ::GameFramework::ConfigObjectReader gfConfigMembers(gfConfigValue);                                       \
        COLUMNS(GF_CONFIG_COLUMN_READ)                                                                           \
    }                                                                                                            \
    /** Calls visit(name, member) for each column, in list order. */                                           \
    template <class Visit>                                                                                       \
    void VisitConfigColumns(Row& gfConfigRow, Visit&& visit) {                                                   \
        COLUMNS(GF_CONFIG_COLUMN_VISIT)                                                                          \
    }                                                                                                            \
    template <class Visit>                                                                                       \
    void VisitConfigColumns(const Row& gfConfigRow, Visit&& visit) {                                             \
        COLUMNS(GF_CONFIG_COLUMN_VISIT)                                                                          \
    }

/// The reader, the visitor and the table name of a row (or nested record) class from its column
/// list; use in the class's namespace.
#define GF_CONFIG_ROW(Row, COLUMNS)                                                                   \
    GF_CONFIG_ROW_READER(Row, COLUMNS)                                                                \
    [[maybe_unused]] constexpr std::string_view GFConfigTableName(std::type_identity<Row>) {          \
        return ::GameFramework::ConfigFields::SimpleName(#Row);                                       \
    }
