#pragma once

#include "framework/kernel/Any.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace GameFramework {

/// The number an Any holds, whatever arithmetic type it was stored as (bool and char are not
/// numbers here): signed integers as int64, unsigned ones as uint64, floating point as double,
/// with the byte width of the stored type.
struct AnyNumber {
    std::variant<std::int64_t, std::uint64_t, double> value;
    int bytes = 8;

    /// The number held by `any`, or none when it holds something else.
    static std::optional<AnyNumber> Of(const Any& any);

    bool IsIntegral() const { return !std::holds_alternative<double>(value); }
    double AsDouble() const {
        return std::visit([](auto v) { return static_cast<double>(v); }, value);
    }
};

} // namespace GameFramework
