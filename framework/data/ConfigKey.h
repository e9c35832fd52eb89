#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace GameFramework {

/// Key of a configuration row: a 32-bit integer or a text, compared by value. Keys of
/// different kinds are never equal (integers order before texts).
class ConfigKey {
public:
    ConfigKey(std::int32_t id) : m_value(id) {}  // NOLINT(google-explicit-constructor): ids convert freely
    ConfigKey(std::string id) : m_value(std::move(id)) {}  // NOLINT(google-explicit-constructor)
    ConfigKey(const char* id) : m_value(std::string(id)) {}  // NOLINT(google-explicit-constructor)

    bool IsInt() const { return std::holds_alternative<std::int32_t>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    /// The integer; only valid when IsInt().
    std::int32_t AsInt() const { return std::get<std::int32_t>(m_value); }
    /// The text; only valid when IsText().
    const std::string& AsText() const { return std::get<std::string>(m_value); }
    /// Decimal digits of an integer key, the text of a text key.
    std::string ToString() const { return IsInt() ? std::to_string(AsInt()) : AsText(); }

    friend bool operator==(const ConfigKey&, const ConfigKey&) = default;
    friend std::strong_ordering operator<=>(const ConfigKey& a, const ConfigKey& b) {
        if (a.m_value.index() != b.m_value.index()) return a.m_value.index() <=> b.m_value.index();
        if (a.IsInt()) return a.AsInt() <=> b.AsInt();
        return a.AsText().compare(b.AsText()) <=> 0;
    }

private:
    std::variant<std::int32_t, std::string> m_value;
};

} // namespace GameFramework

template <>
struct std::hash<GameFramework::ConfigKey> {
    std::size_t operator()(const GameFramework::ConfigKey& key) const noexcept {
        return key.IsInt() ? std::hash<std::int32_t>{}(key.AsInt()) : std::hash<std::string>{}(key.AsText()) ^ 0x9e3779b9u;
    }
};
