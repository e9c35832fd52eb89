#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Proj_ylm {

/// A class that registers itself declares its own GetTypeName; an inherited one names a base.
template <class T>
concept OwnsTypeName = requires { &T::GetTypeName; } &&
                       std::is_same_v<decltype(&T::GetTypeName), std::string_view (T::*)() const>;

/// The dotted, namespace-qualified name of `T` ("Proj_ylm.CameraCtrl"): the type registry's
/// name for registered classes, otherwise the demangled C++ name with "." for "::".
template <class T>
std::string TypeFullName() {
    if constexpr (OwnsTypeName<T>) {
        return std::string(T::StaticTypeName());
    } else {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
            name.replace(at, 2, ".");
        return name;
    }
}

/// The class name without its namespace.
template <class T>
std::string TypeSimpleName() {
    std::string full = TypeFullName<T>();
    const auto dot = full.find_last_of('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace Proj_ylm
