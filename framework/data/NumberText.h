#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameFramework {

/// Number texts in the invariant (en-US) culture, as the framework's data files hold them:
/// shortest round-trip digits, fixed notation for moderate magnitudes, "1E+20" style otherwise.
class NumberText {
public:
    /// Decimal text of a 64-bit float ("3", "0.5", "-0", "1E+20", "1E-05", "Infinity", "NaN").
    static std::string FormatDouble(double value);
    /// Decimal text of a 32-bit float with the digits that round-trip as a 32-bit float.
    static std::string FormatFloat(float value);

    /// A 64-bit float from surrounding white space, an optional sign, digits with an optional
    /// point and an optional exponent, or "Infinity"; too large gives infinity, too small zero.
    static std::optional<double> ParseDouble(std::string_view text);
    /// A 32-bit float parsed like ParseDouble.
    static std::optional<float> ParseFloat(std::string_view text);
    /// A 32-bit integer from surrounding white space, an optional sign and digits; no fraction,
    /// no exponent, nothing out of range.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    /// A 64-bit integer parsed like ParseInt32.
    static std::optional<std::int64_t> ParseInt64(std::string_view text);

    /// The text without leading and trailing white space (ASCII and the Unicode space separators).
    static std::string_view Trim(std::string_view text);
};

} // namespace GameFramework
