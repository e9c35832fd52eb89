#pragma once

#include <string_view>

/// Declares a class's registered full type name ("GameFramework.TimeModule"). Put it first in
/// the class body; it leaves the access at private.
#define ENGINE_TYPE(FullName)                                                      \
public:                                                                            \
    static constexpr std::string_view StaticTypeName() { return FullName; }        \
    std::string_view GetTypeName() const override { return StaticTypeName(); }     \
                                                                                   \
private:

namespace engine {

/// Root of every class the type registry can create or describe.
class Reflectable {
public:
    virtual ~Reflectable() = default;
    /// Full registered name of the dynamic type.
    virtual std::string_view GetTypeName() const = 0;
};

/// Short name of a full type name: the text after the last '.'.
constexpr std::string_view ShortTypeName(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

/// Namespace of a full type name: the text before the last '.', empty when none.
constexpr std::string_view TypeNamespace(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fullName.substr(0, dot);
}

} // namespace engine
