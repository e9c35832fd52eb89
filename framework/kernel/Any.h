#pragma once

#include "engine/core/Reflectable.h"

#include <any>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace GameFramework {

/// Text of a value as the framework writes it in logs and messages: bools "True"/"False",
/// numbers in the invariant shortest form, strings as they are.
std::string ToText(bool v);
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(const std::string& v) { return v; }
inline std::string ToText(std::string_view v) { return std::string(v); }
inline std::string ToText(const char* v) { return v ? std::string(v) : std::string(); }
inline std::string ToText(char v) { return std::string(1, v); }

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
std::string ToText(T v) {
    return std::to_string(v);
}

template <class T>
    requires std::is_enum_v<T>
std::string ToText(T v) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    })
std::string ToText(const T& v) {
    return v.ToString();
}

/// One element of an object array: any value, or none. Keeps how to write itself as text.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Any> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
    Any(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
            m_value = std::string(value);
            m_toText = &TextOf<std::string>;
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            m_value = std::string(value ? value : "");
            m_toText = &TextOf<std::string>;
        } else if constexpr (std::is_same_v<D, std::string_view>) {
            m_value = std::string(value);
            m_toText = &TextOf<std::string>;
        } else {
            m_value = D(std::forward<T>(value));
            m_toText = &TextOf<D>;
        }
    }

    bool HasValue() const { return m_value.has_value(); }
    const std::type_info& Type() const { return m_value.type(); }
    template <class T>
    bool Is() const { return m_value.type() == typeid(T); }
    /// The value as T, or null when it holds something else.
    template <class T>
    const T* As() const { return std::any_cast<T>(&m_value); }
    /// The value as T; throws std::bad_any_cast when it holds something else.
    template <class T>
    const T& Get() const { return std::any_cast<const T&>(m_value); }
    /// The value's text; empty for none.
    std::string ToString() const { return m_toText ? m_toText(m_value) : std::string(); }

private:
    template <class T>
    static std::string TextOf(const std::any& a) {
        const T& v = *std::any_cast<T>(&a);
        if constexpr (requires { ToText(v); }) {
            return ToText(v);
        } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<engine::Reflectable, std::remove_pointer_t<T>>) {
            return v ? std::string(v->GetTypeName()) : std::string("null");
        } else if constexpr (requires(std::ostream& os) { os << v; }) {
            std::ostringstream os;
            os << v;
            return os.str();
        } else {
            return typeid(T).name();
        }
    }

    std::any m_value;
    std::string (*m_toText)(const std::any&) = nullptr;
};

/// The framework's argument array (messages, log calls, module initialisation).
using ObjectArray = std::vector<Any>;

} // namespace GameFramework
