#pragma once

#include "framework/data/OfflineAdd.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace GameFramework {

/// An arbitrary-precision signed integer. Amounts hold their value times 100 (two implied decimals).
/// Expression templates are off: with them, GCC 12 at -O2 miscompiles mixed int/BigInteger terms.
using BigInteger = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// Arithmetic on amounts that outgrow 64-bit integers: parsing, exact scaling by floats,
/// ratios, powers, a short display form with unit symbols, and the offline gain with boosts.
/// Integer divisions truncate toward zero. Bad input is logged as an error and answered with a
/// safe value (0 unless stated). Main thread only.
class BigNumExtension {
public:
    // Unit table
    /// Sets the display units: the texts in key order are the symbols of one, two, ... digit
    /// groups, and the first key is the group size (digits per unit step). A table that is empty
    /// or whose first key is not positive is logged and leaves the units unchanged.
    static void SetBigNumSymbol(const std::map<int, std::string>& symbols);
    /// Forgets the unit table, as before the first SetBigNumSymbol.
    static void ClearBigNumSymbol();
    /// The table last set; empty when none is.
    static const std::map<int, std::string>& BigNumSymbol();

    // Parsing and digits
    /// `text` read as a decimal integer (optional spaces around, optional sign); 0 when it does
    /// not parse. Times 100 when `mul100` is set.
    static BigInteger GetPowByString(std::string_view text, bool mul100);
    /// As above; with `cut` an empty text gives 0 and only the part before the first "." is read.
    static BigInteger GetPowByString(std::string_view text, bool cut, bool mul100);
    /// Number of decimal digits of amount / 100, minus 1.
    static int GetDigit(const BigInteger& amount);

    // Scaling and ratios
    /// amount x multiplier, exact in decimal: the multiplier counts as its shortest decimal text
    /// (two decimals when that text would need an exponent). Infinities count as the largest
    /// finite value; NaN is logged and counts as 0.
    static BigInteger MulityWithFloat(const BigInteger& amount, float multiplier);
    static BigInteger MulityWithFloat(const BigInteger& amount, double multiplier);
    /// amount x truncate(multiplier x 10000000) / 10000000; a result of 0 is answered as 1.
    static BigInteger MulityWithTest(const BigInteger& amount, float multiplier);
    /// About a / b as a float (seven significant digits); 0 when either is 0.
    static float Division(const BigInteger& a, const BigInteger& b);
    /// (amount x 100) / truncate(divisor x 100); a divisor that truncates to 0 is logged, answer 0.
    static BigInteger Division(const BigInteger& amount, float divisor);
    /// (amount / 100) raised to `exponent`, times 100, computed from three leading digits. A
    /// negative amount, a non-finite exponent or a result beyond 10^100000 is logged, answer 0.
    static BigInteger Pow(const BigInteger& amount, float exponent);

    // Display
    /// Short display text: "0.05", "12.3", "120", "1.00K", "1.23M". Empty, with a warning, while
    /// no unit table is set.
    static std::string BigToString(const BigInteger& amount);

    // Offline gain
    /// The gain of the window [start, end) at `gain` per time unit, plus each boost's share of
    /// its overlap with the window. A boost that ends before it starts is skipped with a warning.
    static BigInteger OfflineGain(int start, int end, const BigInteger& gain, std::span<const OfflineAdd> boosts);

    // Decimal arithmetic on floats
    /// a x b computed on the 15-significant-digit decimal values of a and b. Non-finite input is
    /// logged, answer 0.
    static double MultiplyFloat(double a, double b);
    /// a - b computed on the 15-significant-digit decimal values of a and b. Non-finite input is
    /// logged, answer 0.
    static double ReductDouble(double a, double b);
};

} // namespace GameFramework
