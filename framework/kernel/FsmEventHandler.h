#pragma once

#include "framework/kernel/CallbackKey.h"
#include "framework/kernel/Any.h"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace GameFramework {

template <class T>
class IFsm;

/// A state's handler of machine events for owner type T: called with the machine, the sender
/// and the user data. Two handlers are the same when owner and key match (the callable is not
/// compared), so a handler built again from the same object and method unsubscribes the first.
template <class T>
struct FsmEventHandler {
    using Function = std::function<void(IFsm<T>* fsm, const Any& sender, const Any& userData)>;

    const void* owner = nullptr;  ///< object the handler belongs to; null for free functions
    std::string key;              ///< names the function within its owner
    Function function;

    // Construction
    /// Handler calling `method` on `target`; identity = the object (as the method's class) + the method.
    template <class O, class C>
        requires std::derived_from<O, C>
    static FsmEventHandler From(O* target, void (C::*method)(IFsm<T>*, const Any&, const Any&)) {
        C* self = target;
        return {self, CallbackKey::Method<C>(method),
                [self, method](IFsm<T>* fsm, const Any& sender, const Any& userData) { (self->*method)(fsm, sender, userData); }};
    }
    /// Handler calling a free function; identity = the function.
    static FsmEventHandler From(void (*fn)(IFsm<T>*, const Any&, const Any&)) {
        return {nullptr, CallbackKey::Function(fn), fn};
    }
    /// Handler calling `fn`; identity = `target` + `key`, chosen by the caller.
    static FsmEventHandler From(const void* target, std::string key, Function fn) {
        return {target, std::move(key), std::move(fn)};
    }

    /// Whether there is something to call.
    explicit operator bool() const { return static_cast<bool>(function); }
    void operator()(IFsm<T>* fsm, const Any& sender, const Any& userData) const { function(fsm, sender, userData); }
    /// Same handler (owner and key).
    bool operator==(const FsmEventHandler& other) const { return owner == other.owner && key == other.key; }
};

} // namespace GameFramework
