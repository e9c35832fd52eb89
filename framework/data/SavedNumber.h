#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace GameFramework {

/// Numbers of a data model's saved JSON taken into their slots without overflow. A saved value
/// that does not fit its slot (1e10 or 2^40 for a 32-bit integer, 1.5 for an integer, 1e300
/// for a float) is damaged content of that field: it is logged and the slot keeps its value.
class SavedNumber {
public:
    /// The value as T when it is a number that T holds: a whole number within T's range for an
    /// integer (a whole float counts), a finite number within T's range for a float.
    template <class T>
    static std::optional<T> Fit(const nlohmann::json& value) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (!value.is_number()) return std::nullopt;
        if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            if (value.is_number_unsigned()) {
                const auto u = value.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
                return static_cast<T>(u);
            }
            if (value.is_number_integer()) {
                const auto i = value.get<std::int64_t>();
                if constexpr (std::is_signed_v<T>) {
                    if (i < static_cast<std::int64_t>(Limits::min()) || i > static_cast<std::int64_t>(Limits::max()))
                        return std::nullopt;
                } else if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max())) {
                    return std::nullopt;
                }
                return static_cast<T>(i);
            }
            const long double d = value.get<double>();
            if (!std::isfinite(d) || std::floor(d) != d) return std::nullopt;
            if (d < static_cast<long double>(Limits::min()) || d > static_cast<long double>(Limits::max()))
                return std::nullopt;
            return static_cast<T>(d);
        } else {
            const long double d = value.is_number_unsigned()  ? static_cast<long double>(value.get<std::uint64_t>())
                                  : value.is_number_integer() ? static_cast<long double>(value.get<std::int64_t>())
                                                              : static_cast<long double>(value.get<double>());
            if (!std::isfinite(d) || std::fabs(d) > static_cast<long double>(std::numeric_limits<T>::max()))
                return std::nullopt;
            return static_cast<T>(d);
        }
    }

    /// Reads `value` into `slot` when it fits (Fit); otherwise logs the field of `model` as
    /// damaged and leaves the slot as it was. Answers whether it fit.
    template <class T>
    static bool Read(const nlohmann::json& value, std::string_view model, std::string_view field, T& slot) {
        if (const std::optional<T> fit = Fit<T>(value)) {
            slot = *fit;
            return true;
        }
        LogDamaged(model, field, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), SlotName<T>(),
                   std::to_string(slot));
        return false;
    }

private:
    template <class T>
    static std::string SlotName() {
        std::string kind = std::is_floating_point_v<T> ? "float"
                           : std::is_signed_v<T>       ? "integer"
                                                       : "unsigned integer";
        return "a " + std::to_string(8 * sizeof(T)) + "-bit " + kind;
    }
    static void LogDamaged(std::string_view model, std::string_view field, const std::string& saved,
                           const std::string& slot, const std::string& kept);
};

} // namespace GameFramework
