#pragma once

#include "debug/gm/DebugAttributes.h"

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace CommonGameModule::GM {

class DebugMenu;

/// A member's value as the menu sees it; monostate is "null".
using DebugValue = std::variant<std::monostate, bool, int, float, std::string>;

/// The value's text as a label shows it: "null" for none, "True"/"False" for bools.
std::string DebugValueText(const DebugValue& value);

/// How the menu treats a member by its declared type.
enum class DebugMemberKind { Bool, Int, Float, Other };

/// A marked field or property of a page class.
struct DebugMemberInfo {
    std::string Name;
    bool IsProperty = false;
    DebugMemberKind Kind = DebugMemberKind::Other;
    std::optional<DebugField> Field;
    std::optional<DebugLabel> Label;
    std::function<DebugValue(const DebugMenu&)> Get;
    /// Writes a bool, int or float member; empty for other kinds and read-only properties.
    std::function<void(DebugMenu&, const DebugValue&)> Set;
};

/// A parameterless method of a page class.
struct DebugMethodInfo {
    std::string Name;
    std::optional<DebugMethod> Marker;
    bool IsMini = false;  ///< the marker is a DebugMiniMethod
    std::function<void(DebugMenu&)> Invoke;

    /// ButtonName when set, else the method's name.
    std::string Caption() const;
};

/// The members of one page class in declaration order, attached to its registered type.
class DebugMemberTable : public engine::Attribute {
public:
    std::vector<DebugMethodInfo> Methods;
    std::vector<DebugMemberInfo> Fields;
    std::vector<DebugMemberInfo> Properties;
};

namespace detail {

template <class V>
DebugValue ToDebugValue(const V& v) {
    if constexpr (std::is_same_v<V, bool>) return v;
    else if constexpr (std::is_enum_v<V>) return static_cast<int>(v);
    else if constexpr (std::is_same_v<V, int>) return v;
    else if constexpr (std::is_same_v<V, float>) return v;
    else if constexpr (std::is_convertible_v<const V&, std::string>) return std::string(v);
    else if constexpr (std::is_pointer_v<V>) {
        if (!v) return std::monostate{};
        return ToDebugValue(*v);
    } else if constexpr (requires { v.has_value(); *v; }) {
        if (!v.has_value()) return std::monostate{};
        return ToDebugValue(*v);
    } else {
        std::ostringstream out;
        out << v;
        return out.str();
    }
}

template <class V>
constexpr DebugMemberKind KindOf() {
    if constexpr (std::is_same_v<V, bool>) return DebugMemberKind::Bool;
    else if constexpr (std::is_same_v<V, int>) return DebugMemberKind::Int;
    else if constexpr (std::is_same_v<V, float>) return DebugMemberKind::Float;
    else return DebugMemberKind::Other;
}

template <class V>
V FromDebugValue(const DebugValue& value) {
    if (auto* b = std::get_if<bool>(&value)) return static_cast<V>(*b);
    if (auto* i = std::get_if<int>(&value)) return static_cast<V>(*i);
    if (auto* f = std::get_if<float>(&value)) return static_cast<V>(*f);  // int: toward zero
    return V{};
}

} // namespace detail

/// Declares the members of page class T in declaration order:
/// `DebugMembersOf<P>().Method("AddGold", &P::AddGold, DebugMethod("加金币")).Field("Gold", &P::Gold, DebugLabel("金币"))`.
/// Unmarked members may be declared too; the menu skips them.
template <class T>
class DebugMembersOf {
public:
    template <class... Markers>
    DebugMembersOf& Method(std::string name, void (T::*method)(), Markers... markers) {
        DebugMethodInfo m;
        m.Name = std::move(name);
        (Apply(m, markers), ...);
        m.Invoke = [method](DebugMenu& page) { (static_cast<T&>(page).*method)(); };
        m_table.Methods.push_back(std::move(m));
        return *this;
    }

    template <class V, class... Markers>
    DebugMembersOf& Field(std::string name, V T::*member, Markers... markers) {
        DebugMemberInfo f = Member<V>(std::move(name), markers...);
        f.Get = [member](const DebugMenu& page) { return detail::ToDebugValue(static_cast<const T&>(page).*member); };
        if constexpr (detail::KindOf<V>() != DebugMemberKind::Other)
            f.Set = [member](DebugMenu& page, const DebugValue& v) { static_cast<T&>(page).*member = detail::FromDebugValue<V>(v); };
        m_table.Fields.push_back(std::move(f));
        return *this;
    }

    /// A property with a public getter and, unless `setter` is null, a public setter.
    template <class V, class... Markers>
    DebugMembersOf& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V), Markers... markers) {
        DebugMemberInfo p = Member<V>(std::move(name), markers...);
        p.IsProperty = true;
        p.Get = [getter](const DebugMenu& page) { return detail::ToDebugValue((static_cast<const T&>(page).*getter)()); };
        if constexpr (detail::KindOf<V>() != DebugMemberKind::Other)
            if (setter)
                p.Set = [setter](DebugMenu& page, const DebugValue& v) { (static_cast<T&>(page).*setter)(detail::FromDebugValue<V>(v)); };
        m_table.Properties.push_back(std::move(p));
        return *this;
    }

    DebugMemberTable Build() const { return m_table; }
    operator DebugMemberTable() const { return m_table; }

private:
    static void Apply(DebugMethodInfo& m, const DebugMethod& marker) { m.Marker = marker; }
    static void Apply(DebugMethodInfo& m, const DebugMiniMethod& marker) {
        m.Marker = marker;
        m.IsMini = true;
    }
    static void Apply(DebugMemberInfo& m, const DebugField& marker) { m.Field = marker; }
    static void Apply(DebugMemberInfo& m, const DebugLabel& marker) { m.Label = marker; }

    template <class V, class... Markers>
    static DebugMemberInfo Member(std::string name, Markers... markers) {
        DebugMemberInfo m;
        m.Name = std::move(name);
        m.Kind = detail::KindOf<V>();
        (Apply(m, markers), ...);
        return m;
    }

    DebugMemberTable m_table;
};

} // namespace CommonGameModule::GM
