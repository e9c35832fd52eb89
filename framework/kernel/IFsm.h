#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/GenericVariable.h"
#include "framework/kernel/TypeFullName.h"
#include "framework/kernel/Variable.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace GameFramework {

template <class T>
class FsmState;

namespace detail {
/// State classes name themselves with ENGINE_TYPE; an inherited one would file the state
/// under its parent's name.
template <class S, class T>
constexpr void CheckStateClass() {
    static_assert(std::is_base_of_v<FsmState<T>, S>, "a state class derives from FsmState<Owner>");
    static_assert(DeclaresOwnTypeName<S>(), "a state class declares its own ENGINE_TYPE(\"Namespace.Name\")");
}

/// Value type stored for a plain value: text of any kind is kept as std::string.
template <class X>
using DataValueOf = std::conditional_t<std::is_convertible_v<std::decay_t<X>, std::string_view> &&
                                           !std::is_same_v<std::decay_t<X>, std::string>,
                                       std::string, std::decay_t<X>>;
} // namespace detail

/// What states and callers see of a state machine whose owner has type T. State classes are
/// named by their full type name; the template forms look that name up for the class given.
template <class T>
class IFsm {
public:
    virtual ~IFsm() = default;

    // Identity
    /// The name given at creation ("" when none).
    virtual const std::string& Name() const = 0;
    /// The owner type's full name, then "." and the name unless it is empty.
    virtual const std::string& FullName() const = 0;
    /// The owner; not owned by the machine.
    virtual T* Owner() const = 0;

    // States
    virtual int FsmStateCount() const = 0;
    /// A current state exists.
    virtual bool IsRunning() const = 0;
    /// Shut down; stays so.
    virtual bool IsDestroyed() const = 0;
    /// The current state, or null.
    virtual FsmState<T>* CurrentState() const = 0;
    /// Scaled seconds spent in the current state.
    virtual float CurrentStateTime() const = 0;

    /// Enters state S; throws when running already or when S has no state here.
    template <class S>
    void Start() {
        detail::CheckStateClass<S, T>();
        Start(TypeFullName<S>());
    }
    /// Enters the state of the class with that full name.
    virtual void Start(std::string_view stateType) = 0;
    template <class S>
    bool HasState() const {
        detail::CheckStateClass<S, T>();
        return GetState<S>() != nullptr;
    }
    virtual bool HasState(std::string_view stateType) const = 0;
    /// The state of class S, or null.
    template <class S>
    S* GetState() const {
        detail::CheckStateClass<S, T>();
        return dynamic_cast<S*>(GetState(TypeFullName<S>()));
    }
    virtual FsmState<T>* GetState(std::string_view stateType) const = 0;

    // Events
    /// Hands event `eventId` to the current state's handlers, without user data.
    virtual void FireEvent(const Any& sender, int eventId) = 0;
    virtual void FireEvent(const Any& sender, int eventId, const Any& userData) = 0;

    // Named data (an empty name throws "Data name is invalid.")
    virtual bool HasData(std::string_view name) const = 0;
    /// The data under `name` as X (a Variable class, or a value type meaning GenericVariable<X>);
    /// null when missing or of another class.
    template <class X>
    auto GetData(std::string_view name) const {
        std::shared_ptr<Variable> data = GetData(name);
        if constexpr (std::is_base_of_v<Variable, X>)
            return std::dynamic_pointer_cast<X>(std::move(data));
        else
            return std::dynamic_pointer_cast<GenericVariable<X>>(std::move(data));
    }
    /// The data under `name`, or null.
    virtual std::shared_ptr<Variable> GetData(std::string_view name) const = 0;
    /// Adds or replaces the data under `name`: a Variable object as it is, any other value
    /// wrapped in a GenericVariable.
    template <class X>
        requires(!std::is_convertible_v<X &&, std::shared_ptr<Variable>>)
    void SetData(std::string_view name, X&& value) {
        SetData(name, std::shared_ptr<Variable>(GenericVariable<detail::DataValueOf<X>>::Create(
                                                   detail::DataValueOf<X>(std::forward<X>(value)))));
    }
    virtual void SetData(std::string_view name, std::shared_ptr<Variable> data) = 0;
    /// Whether something was removed.
    virtual bool RemoveData(std::string_view name) = 0;
};

} // namespace GameFramework
