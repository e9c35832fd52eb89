#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace GameFramework {

/// Identity keys of callbacks, so that a listener built again from the same owner and method
/// (or the same free function) compares equal to the one registered earlier.
struct CallbackKey {
    /// Class name plus the bytes of the member pointer: equal exactly for the same method.
    template <class C, class M>
    static std::string Method(M method) {
        static_assert(std::is_trivially_copyable_v<M>);
        std::string key = typeid(C).name();
        key += '\0';
        key.append(reinterpret_cast<const char*>(&method), sizeof method);
        return key;
    }
    /// The bytes of a free function's address.
    template <class F>
    static std::string Function(F* fn) {
        std::string key = "fn:";
        key.append(reinterpret_cast<const char*>(&fn), sizeof fn);
        return key;
    }
};

} // namespace GameFramework
