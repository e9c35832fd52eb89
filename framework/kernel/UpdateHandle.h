#pragma once

#include "framework/kernel/CallbackKey.h"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace GameFramework {

/// A callback of the update hub, without arguments or result. Two handles are equal when they
/// call the same function on the same object (owner and key match; the callable itself is not
/// compared), so a handle built again from the same object and method removes the first.
struct UpdateHandle {
    using Function = std::function<void()>;

    const void* owner = nullptr;  ///< object the callback belongs to; null for free functions
    std::string key;              ///< names the function within its owner
    Function function;

    // Construction
    /// Handle calling `method` on `target`; identity = the object (as the method's class) + the method.
    template <class O, class C>
        requires std::derived_from<O, C>
    static UpdateHandle From(O* target, void (C::*method)()) {
        C* self = target;
        return {self, CallbackKey::Method<C>(method), [self, method] { (self->*method)(); }};
    }
    /// Handle calling a free function; identity = the function.
    static UpdateHandle From(void (*fn)()) {
        return {nullptr, CallbackKey::Function(fn), fn};
    }
    /// Handle calling `fn`; identity = `target` + `key`, chosen by the caller.
    static UpdateHandle From(const void* target, std::string key, Function fn) {
        return {target, std::move(key), std::move(fn)};
    }

    /// Whether there is something to call.
    explicit operator bool() const { return static_cast<bool>(function); }
    void operator()() const { function(); }
    /// Same callback (owner and key).
    bool operator==(const UpdateHandle& other) const { return owner == other.owner && key == other.key; }
};

} // namespace GameFramework
