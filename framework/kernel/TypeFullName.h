#pragma once

#include "engine/core/TypeRegistry.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace GameFramework {

namespace detail {
/// True when T itself declares `GetTypeName` (through ENGINE_TYPE), not just inherits it: the
/// address of an inherited member names the base class.
template <class T>
constexpr bool DeclaresOwnTypeName() {
    if constexpr (requires { &T::GetTypeName; })
        return std::is_same_v<decltype(&T::GetTypeName), std::string_view (T::*)() const>;
    else
        return false;
}
} // namespace detail

/// Full name of a C++ class at run time: its registered name, else the demangled C++ name with
/// "::" written as "." ("Arena::Hero" becomes "Arena.Hero").
std::string TypeFullName(const std::type_info& type);

/// Full name of an object's dynamic class: its registered name, else its `GetTypeName()`.
std::string TypeFullName(const engine::Reflectable& object);

/// Full name of T as the framework's keys and messages write it: the name registered for T,
/// else T's own `StaticTypeName()` (ENGINE_TYPE, or a plain static on non-reflectable
/// interfaces), else the run-time form above. An ENGINE_TYPE inherited from a base is not
/// taken, so a subclass never borrows its parent's name.
template <class T>
std::string TypeFullName() {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find<T>()) return info->fullName;
    if constexpr (detail::DeclaresOwnTypeName<T>()) {
        return std::string(T::StaticTypeName());
    } else if constexpr (!std::is_base_of_v<engine::Reflectable, T> && requires { T::StaticTypeName(); }) {
        return std::string(T::StaticTypeName());
    } else {
        return TypeFullName(typeid(T));
    }
}

} // namespace GameFramework
