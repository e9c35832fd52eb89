/*
 * Stores one value of type V behind the untyped Variable interface. Typed callers use Value and
 * the converting SetValue template; callers that hold only an Any go through the virtual SetValue,
 * which accepts no type but V.
 */
#pragma once

#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/TypeFullName.h"
#include "framework/kernel/Variable.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace GameFramework {

/// A state-machine data value of type V (copyable, default-constructible).
template <class V>
class GenericVariable : public Variable {
public:
    GenericVariable() = default;
    explicit GenericVariable(V value) : m_value(std::move(value)) {}

    /// A new variable holding `value`.
    static std::shared_ptr<GenericVariable> Create(V value) { return std::make_shared<GenericVariable>(std::move(value)); }

    /// The value.
    const V& Value() const { return m_value; }
    /// Replaces the value with anything V can be made from.
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Any> && std::constructible_from<V, U &&>)
    void SetValue(U&& value) {
        // Converts explicitly: with V = float, an int 3 is stored as 3.0f. An Any is excluded by
        // the constraint and so reaches the checked override instead.
        m_value = V(std::forward<U>(value));
    }

    std::type_index Type() const override { return typeid(V); }
    Any GetValue() const override { return Any(m_value); }
    void SetValue(const Any& value) override {
        // No conversion happens on this path: with V = float, an Any holding an int throws. The
        // check precedes the assignment, so the old value survives a refusal.
        const V* typed = value.As<V>();
        if (!typed)
            throw GameFrameworkException("Variable of type '" + TypeFullName(typeid(V)) + "' can not take a value of type '" +
                                         (value.HasValue() ? TypeFullName(value.Type()) : std::string("null")) + "'.");
        m_value = *typed;
    }
    void Reset() override { m_value = V(); }

private:
    // The braces value-initialise, so an int starts at 0 rather than indeterminate, the same state
    // Reset restores.
    V m_value{};
};

} // namespace GameFramework
