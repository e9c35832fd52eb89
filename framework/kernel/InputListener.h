#pragma once

#include "framework/kernel/CallbackKey.h"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace GameFramework {

/// One listener of an input event: a callable plus its identity. Two listeners are equal when
/// owner and key match (the same method of the same object, or the same free function); the
/// callables take no part in that, so a listener built again from the same object and method
/// removes the one registered earlier.
template <class... Args>
class InputListener {
public:
    using Function = std::function<void(Args...)>;

    InputListener() = default;

    // Construction
    /// Listener calling `method` on `target`; identity = the object (as the method's class) + the method.
    template <class T, class C>
        requires std::derived_from<T, C>
    static InputListener From(T* target, void (C::*method)(Args...)) {
        C* self = target;
        return InputListener(self, CallbackKey::Method<C>(method), [self, method](Args... args) { (self->*method)(args...); });
    }
    template <class T, class C>
        requires std::derived_from<T, C>
    static InputListener From(const T* target, void (C::*method)(Args...) const) {
        const C* self = target;
        return InputListener(self, CallbackKey::Method<C>(method), [self, method](Args... args) { (self->*method)(args...); });
    }
    /// Listener calling a free function; identity = the function.
    static InputListener From(void (*fn)(Args...)) {
        return InputListener(nullptr, CallbackKey::Function(fn), fn);
    }
    /// Listener calling `fn`; identity = `owner` + `key`, chosen by the caller.
    static InputListener From(const void* owner, std::string key, Function fn) {
        return InputListener(owner, std::move(key), std::move(fn));
    }

    /// Calls the listener; one without a callable does nothing.
    void operator()(Args... args) const {
        if (m_function) m_function(args...);
    }
    /// Same listener (owner and key).
    bool operator==(const InputListener& other) const { return m_owner == other.m_owner && m_key == other.m_key; }
    /// Whether a callable is set.
    explicit operator bool() const { return static_cast<bool>(m_function); }

private:
    InputListener(const void* owner, std::string key, Function fn)
        : m_owner(owner), m_key(std::move(key)), m_function(std::move(fn)) {}

    const void* m_owner = nullptr;
    std::string m_key;
    Function m_function;
};

} // namespace GameFramework
