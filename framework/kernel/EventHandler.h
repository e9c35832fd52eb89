#pragma once

#include "framework/kernel/CallbackKey.h"
#include "framework/kernel/Any.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace GameFramework {

/// A message listener: a callable taking the argument array (null when the sender passed none)
/// plus its identity. Two handlers are the same listener when owner and key both match; the
/// callable takes no part in that, so a handler built again from the same owner and method
/// removes the one registered earlier.
struct EventHandler {
    using Function = std::function<void(const ObjectArray*)>;

    const void* owner = nullptr;  ///< object the listener belongs to; null for free functions
    std::string key;              ///< names the function within its owner
    Function function;

    // Construction
    /// Listener calling `method` on `target`; identity = the object (as the method's class)
    /// + the method, so a derived object may register an inherited method.
    template <class T, class C>
        requires std::derived_from<T, C>
    static EventHandler From(T* target, void (C::*method)(const ObjectArray*)) {
        C* self = target;
        return {self, CallbackKey::Method<C>(method), [self, method](const ObjectArray* args) { (self->*method)(args); }};
    }
    template <class T, class C>
        requires std::derived_from<T, C>
    static EventHandler From(const T* target, void (C::*method)(const ObjectArray*) const) {
        const C* self = target;
        return {self, CallbackKey::Method<C>(method), [self, method](const ObjectArray* args) { (self->*method)(args); }};
    }
    /// Listener calling a free function; identity = the function.
    static EventHandler From(void (*fn)(const ObjectArray*)) {
        return {nullptr, CallbackKey::Function(fn), fn};
    }
    /// Listener calling `fn`; identity = `target` + `key`, chosen by the caller.
    static EventHandler From(const void* target, std::string key, Function fn) {
        return {target, std::move(key), std::move(fn)};
    }

    /// Calls the listener.
    void operator()(const ObjectArray* args) const { function(args); }
    /// Same listener (owner and key); the callables are not compared.
    bool operator==(const EventHandler& other) const { return owner == other.owner && key == other.key; }
};

} // namespace GameFramework
