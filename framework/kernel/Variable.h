#pragma once

#include "framework/kernel/Any.h"

#include <typeindex>

namespace GameFramework {

/// A named data value of a state machine, seen without its value type. The machine only stores
/// and hands these objects out; `GenericVariable<V>` is the concrete form.
class Variable {
public:
    virtual ~Variable() = default;

    /// The C++ type of the value.
    virtual std::type_index Type() const = 0;
    /// The value, boxed.
    virtual Any GetValue() const = 0;
    /// Replaces the value from a boxed one; throws `GameFrameworkException` when `value` holds
    /// another type.
    virtual void SetValue(const Any& value) = 0;
    /// Puts the default value back.
    virtual void Reset() = 0;
};

} // namespace GameFramework
