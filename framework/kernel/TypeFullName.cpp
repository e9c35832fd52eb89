/*
 * Turns a C++ type or a live object into its dotted full name, asking the type registry first and
 * falling back to the demangled name or the object's own.
 */
#include "framework/kernel/TypeFullName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>

namespace GameFramework {

std::string TypeFullName(const std::type_info& type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(type))) return info->fullName;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the free deleter; a non-zero status
    // leaves the mangled name in use.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Each search resumes just past the dot: "A::B::C" becomes "A.B::C", then "A.B.C".
    for (std::string::size_type at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

std::string TypeFullName(const engine::Reflectable& object) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(typeid(object))))
        return info->fullName;
    return std::string(object.GetTypeName());
}

} // namespace GameFramework
