/*
 * Describes a live object's class for the reference pool and works out readable class names.
 */
#include "framework/kernel/IReference.h"

#include "engine/core/Reflectable.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace GameFramework {

ReferenceClass ReferenceClass::OfObject(const IReference& reference) {
    // typeid on a polymorphic reference yields the dynamic class, not IReference.
    const std::type_info& type = typeid(reference);
    // A live object's class cannot be abstract, hence the fixed flags; the null creator makes
    // CanCreate false.
    return ReferenceClass(type, NameOf(type, dynamic_cast<const engine::Reflectable*>(&reference)), true, false, true,
                          nullptr);
}

std::string ReferenceClass::NameOf(const std::type_info& type, const engine::Reflectable* reflectable) {
    if (reflectable) return std::string(reflectable->GetTypeName());
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the mangled name when demangling fails.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace GameFramework
