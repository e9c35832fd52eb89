/*
 * Calculates with and displays amounts held as big integers in hundredths, so 12345 stands for
 * 123.45. Float factors are mostly turned into decimal text and applied as an integer product
 * followed by a division, which cuts towards zero. Display relies on a unit table kept in one
 * static, so SetBigNumSymbol must run before BigToString can give any text. Bad input is generally
 * logged and answered with a fixed value.
 */
#include "framework/data/BigNumExtension.h"

#include "engine/log/Debug.h"
#include "framework/kernel/CLog.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

// Sections: unit table, parsing, scaling and ratios, powers, display, offline gain, decimal floats.

namespace GameFramework {

namespace {

using Decimal = boost::multiprecision::cpp_dec_float_50;

constexpr char kExponentMark = 'E';
constexpr char kPoint = '.';
constexpr char kZero = '0';

/// Powers above this many decimal digits are refused: building them would stall the frame.
constexpr int kMaxPowDigits = 100000;

struct UnitTable {
    std::vector<std::string> symbols;  ///< empty: no table set
    int groupSize = 0;                 ///< digits per unit step
    std::map<int, std::string> table;
};

UnitTable& Units() {
    static UnitTable units;
    return units;
}

// The power must not be negative, as the cast would wrap it to a huge exponent; Pow therefore
// handles negative exponents before calling this.
BigInteger TenToThe(int power) { return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(power)); }

/// The integer of a run of decimal digits. Leading zeros go first: the library would read "025" as octal.
BigInteger FromDigits(std::string_view digits) {
    const auto first = digits.find_first_not_of(kZero);
    if (first == std::string_view::npos) return 0;
    return BigInteger(std::string(digits.substr(first)));
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// A decimal integer with optional blanks around it and an optional sign; false when `text` is not one.
bool ParseInteger(std::string_view text, BigInteger& out) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    std::string_view body = text.substr(first, last - first);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Blanks are trimmed only outside the sign, so " -25 " is read but "- 25", a lone "+" and
    // "12.5" are refused. A refused text leaves out unchanged.
    if (body.empty() || !std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    out = FromDigits(body);
    if (negative) out = -out;
    return true;
}

/// The platform's default text of a float: the shortest digits that read back to the same
/// value, written with an exponent ("1E+15", "1E-05") outside the plain range of its type.
template <class F>
std::string DefaultText(F value) {
    // The value must be finite, since NaN and infinity have no exponent to find; MultiplyByText
    // deals with both first. 1500 has exponent 3 and becomes "1500", while a double of 1e15 has
    // exponent 15 and becomes "1E+15".
    char buffer[64];
    auto sci = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(sci.ptr - buffer));
    const auto e = scientific.find('e');
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    constexpr int plainDigits = std::is_same_v<F, float> ? 7 : 15;
    if (exponent > -5 && exponent < plainDigits) {
        // This overwrites the buffer that scientific looks into, so that view must not be read
        // afterwards.
        auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return std::string(buffer, fixed.ptr);
    }
    return std::string(scientific.substr(0, e)) + kExponentMark + std::string(scientific.substr(e + 1));
}

/// Exact fixed-point text with two decimals.
template <class F>
std::string FixedTwoDecimals(F value) {
    char buffer[400];
    auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, fixed.ptr);
}

// Works from the multiplier's shortest decimal text, so 0.1f counts as exactly one tenth. A
// multiplier of 1.5 gives the digits 15 and one decimal: 333 * 15 / 10 = 499, with the remainder
// cut off.
template <class F>
BigInteger MultiplyByText(const BigInteger& amount, F multiplier) {
    if (std::isnan(multiplier)) {
        CLog::Error("BigNumExtension.MulityWithFloat: the multiplier is NaN; it counts as 0");
        return 0;
    }
    if (std::isinf(multiplier)) multiplier = std::numeric_limits<F>::max();
    const int sign = multiplier > 0 ? 1 : (multiplier < 0 ? -1 : 0);
    std::string text = DefaultText(multiplier);
    // The digit loop cannot read an exponent, so such values are rewritten with two decimals:
    // 1E+20 keeps its full size, while 0.00005 becomes 0.00 and the product 0.
    if (text.find(kExponentMark) != std::string::npos) text = FixedTwoDecimals(multiplier);
    const auto point = text.find(kPoint);
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    std::string digits;
    for (char c : text)
        if (c != kPoint && c != '-') digits += c;
    return amount * (sign * FromDigits(digits)) / TenToThe(static_cast<int>(decimals));
}

/// The 15-significant-digit decimal value of `value`, as a decimal conversion of a double gives.
Decimal ToDecimal(double value) {
    char buffer[64];
    // Fifteen digits drop the double's binary noise, so MultiplyFloat(0.1, 3) answers 0.3 where
    // the plain product is 0.30000000000000004.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return Decimal(buffer);
}

double ToDouble(const Decimal& value) {
    const std::string text = value.str(std::numeric_limits<Decimal>::digits10, std::ios_base::scientific);
    return std::strtod(text.c_str(), nullptr);
}

/// `text` with `fill` added on the left up to `width` characters.
std::string PadLeft(std::string text, std::size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    return text;
}

/// The display text of a non-negative amount.
std::string FormatAmount(const BigInteger& amount, const UnitTable& units) {
    const std::string t = amount.str();
    const std::size_t group = static_cast<std::size_t>(units.groupSize);
    std::string number;
    std::string symbol;
    // With a group of 3, the amount 1234567 gives d = "12345", one group, "12.345" and then "12.3"
    // with the first symbol. Digits are cut, not rounded.
    if (t.size() > group + 2) {
        const std::string d = BigInteger(amount / 100).str();
        std::size_t groups = d.size() / group;
        // An exact multiple keeps a full group before the point: d = "123456" shows as 123 of the
        // first unit, not 0.123 of the second. As d is longer than one group, groups stays at
        // least 1 and the index below cannot wrap.
        if (d.size() % group == 0) --groups;
        symbol = units.symbols[std::min(groups - 1, units.symbols.size() - 1)];
        std::string dotted = d;
        dotted.insert(d.size() - groups * group, 1, kPoint);
        number = dotted.substr(0, 4);
    } else {
        // 5 becomes "05", ".05" and finally "0.05"; 1234 becomes "12.34" and is cut to "12.3".
        std::string dotted = PadLeft(t, 2, kZero);
        dotted.insert(dotted.size() - 2, 1, kPoint);
        number = t.size() >= 4 ? dotted.substr(0, 4) : PadLeft(dotted, 4, kZero);
    }
    // Short amounts lose decimals that are all zero: 100 reads "1", while 150 keeps "1.50".
    if (t.size() <= 5) {
        const auto point = number.find(kPoint);
        if (point != std::string::npos && point + 1 < number.size() &&
            std::all_of(number.begin() + static_cast<std::ptrdiff_t>(point) + 1, number.end(),
                        [](char c) { return c == kZero; }))
            number.erase(point);
    }
    if (!number.empty() && number.back() == kPoint) number.pop_back();
    return number + symbol;
}

} // namespace

// ---- Unit table ----------------------------------------------------------------------------

void BigNumExtension::SetBigNumSymbol(const std::map<int, std::string>& symbols) {
    // The map is sorted, so a positive first key makes every key positive. That key becomes the
    // group size, by which FormatAmount divides, so 0 must not get in.
    if (symbols.empty() || symbols.begin()->first <= 0) {
        CLog::Error("BigNumExtension.SetBigNumSymbol: the unit table needs at least one entry and a positive first key; "
                    "the units are unchanged");
        return;
    }
    UnitTable& units = Units();
    units.symbols.clear();
    for (const auto& [digits, text] : symbols) units.symbols.push_back(text);
    units.groupSize = symbols.begin()->first;
    units.table = symbols;
}

void BigNumExtension::ClearBigNumSymbol() { Units() = UnitTable{}; }

const std::map<int, std::string>& BigNumExtension::BigNumSymbol() { return Units().table; }

// ---- Parsing and digits --------------------------------------------------------------------

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool mul100) {
    BigInteger value;
    if (!ParseInteger(text, value)) return 0;
    return mul100 ? BigInteger(value * 100) : value;
}

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool cut, bool mul100) {
    if (cut) {
        if (text.empty()) return 0;
        // The cut comes before the scaling: "12.75" becomes 12, or 1200 with mul100. Without the
        // cut the same text is no integer and gives 0.
        text = text.substr(0, text.find(kPoint));
    }
    return GetPowByString(text, mul100);
}

int BigNumExtension::GetDigit(const BigInteger& amount) {
    // Gives the power of ten of the whole units: 123456 is 1234 units and answers 3. Anything
    // below 100 answers 0.
    return static_cast<int>(BigInteger(abs(amount) / 100).str().size()) - 1;
}

// ---- Scaling and ratios --------------------------------------------------------------------

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& amount, float multiplier) {
    // Floats need their own overload: widened to double, 0.1f would read as 0.10000000149011612.
    return MultiplyByText(amount, multiplier);
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& amount, double multiplier) {
    return MultiplyByText(amount, multiplier);
}

BigInteger BigNumExtension::MulityWithTest(const BigInteger& amount, float multiplier) {
    constexpr float kScale = 10000000.0f;
    if (!std::isfinite(multiplier)) {
        CLog::Error("BigNumExtension.MulityWithTest: the multiplier is not finite; it counts as 0");
        return 1;
    }
    const BigInteger scaled(std::trunc(static_cast<double>(multiplier * kScale)));
    const BigInteger result = amount * scaled / static_cast<std::int64_t>(kScale);
    // A product cut to 0 is raised to 1, the smallest step: 5 times 0.1 is 5 * 1000000 / 10000000
    // = 0, answered as 1. A zero amount gives 1 as well.
    return result == 0 ? BigInteger(1) : result;
}

float BigNumExtension::Division(const BigInteger& a, const BigInteger& b) {
    if (a == 0 || b == 0) return 0.0f;
    // The ratio a / b is reached through the truncated percentage of b over a: a = 300 and b = 200
    // give q = 66 and an answer of about 1.515.
    const BigInteger q = b * 100 / a;
    if (q == 0) {
        // a exceeds 100 b: the quotient of the short form truncates to 0, so divide in decimal.
        return static_cast<float>(ToDouble(Decimal(a) / Decimal(b)));
    }
    return 100.0f / std::strtof(q.str().c_str(), nullptr);
}

BigInteger BigNumExtension::Division(const BigInteger& amount, float divisor) {
    const float scaled = divisor * 100.0f;
    if (!std::isfinite(scaled) || std::trunc(scaled) == 0.0f) {
        CLog::Error("BigNumExtension.Division: the divisor " + std::to_string(divisor) +
                    " is 0 to two decimals or not finite; the answer is 0");
        return 0;
    }
    // The divisor counts to two decimals, cut rather than rounded: 1000 / 2.5 is 1000 * 100 / 250
    // = 400. The check above keeps this integer from being 0.
    return amount * 100 / BigInteger(std::trunc(static_cast<double>(scaled)));
}

// ---- Powers --------------------------------------------------------------------------------

BigInteger BigNumExtension::Pow(const BigInteger& amount, float exponent) {
    if (amount < 0 || !std::isfinite(exponent)) {
        CLog::Error("BigNumExtension.Pow: needs a non-negative amount and a finite exponent; the answer is 0");
        return 0;
    }
    // Raises mantissa and power of ten separately: 20000 is 200 units, or 2.00 * 10^2, and its
    // square is 4 * 10^4 units, returned as 4000000. Only the first three digits of the units
    // enter the mantissa.
    const std::string s = BigInteger(amount / 100).str();
    std::string mantissaText(1, s[0]);
    mantissaText += kPoint;
    mantissaText += s.size() > 1 ? s[1] : kZero;
    mantissaText += s.size() > 2 ? s[2] : kZero;
    const float mantissa = static_cast<float>(
        std::pow(static_cast<double>(std::strtof(mantissaText.c_str(), nullptr)), static_cast<double>(exponent)));
    if (!std::isfinite(mantissa)) {
        CLog::Error("BigNumExtension.Pow: 0 has no negative power; the answer is 0");
        return 0;
    }
    const int e = static_cast<int>(s.size()) - 1;
    const float scaledExponent = static_cast<float>(e) * exponent;
    const float k = std::trunc(scaledExponent);
    // Must stay ahead of the int cast below, which is undefined for a float outside int's range,
    // and of TenToThe, which would build the whole number.
    if (k > static_cast<float>(kMaxPowDigits)) {
        CLog::Error("BigNumExtension.Pow: the result would pass 10^" + std::to_string(kMaxPowDigits) +
                    "; the answer is 0");
        return 0;
    }
    if (k < 0.0f) {
        // A result below 1: the whole power goes into the float factor, applied to the amount
        // form so that its two decimals survive the truncation.
        const float fraction = static_cast<float>(std::pow(10.0, static_cast<double>(scaledExponent)));
        // 10000 to the power -0.5 gives 100 * 0.1 = 10, which stands for 0.10.
        return MulityWithFloat(BigInteger(100), mantissa * fraction);
    }
    const BigInteger big = TenToThe(static_cast<int>(k));
    // The exponent's fractional part goes into the float factor: 100000 to the power 0.5 has a
    // scaled exponent of 1.5, so 10 * 3.162 is cut to 31 and returned as 3100.
    const float fraction = static_cast<float>(std::pow(10.0, static_cast<double>(scaledExponent - k)));
    return MulityWithFloat(big, mantissa * fraction) * 100;
}

// ---- Display -------------------------------------------------------------------------------

std::string BigNumExtension::BigToString(const BigInteger& amount) {
    const UnitTable& units = Units();
    if (units.symbols.empty()) {
        CLog::Warning("大数据表未配置");
        return {};
    }
    if (amount == 0) return std::string(1, kZero);
    if (amount < 0) return "-" + FormatAmount(-amount, units);
    return FormatAmount(amount, units);
}

// ---- Offline gain --------------------------------------------------------------------------

BigInteger BigNumExtension::OfflineGain(int start, int end, const BigInteger& gain, std::span<const OfflineAdd> boosts) {
    const BigInteger base = BigInteger(static_cast<std::int64_t>(end) - start) * gain;
    BigInteger extra = 0;
    for (const OfflineAdd& boost : boosts) {
        if (start >= boost.endTime || boost.starTime >= end) continue;
        if (boost.starTime >= boost.endTime) {
            engine::Debug::LogWarning("离线增量收益结束时间不能小于开始时间");
            continue;
        }
        const std::int64_t overlap =
            static_cast<std::int64_t>(std::min(end, boost.endTime)) - std::max(start, boost.starTime);
        // Boosts covering the same time add up. For the window 0 to 100, a gain of 10 and a boost
        // from 20 to 60 with multiple 5000, this adds 40 * 10 * 5000 = 2000000, which becomes 200
        // on top of the base 1000.
        extra += overlap * gain * boost.multiple;
    }
    // Dividing the sum once, not each boost, keeps the loss from truncation below 1 in total.
    return base + extra / 10000;
}

// ---- Decimal arithmetic on floats ----------------------------------------------------------

double BigNumExtension::MultiplyFloat(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        CLog::Error("BigNumExtension.MultiplyFloat: the factors must be finite; the answer is 0");
        return 0.0;
    }
    return ToDouble(ToDecimal(a) * ToDecimal(b));
}

double BigNumExtension::ReductDouble(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        CLog::Error("BigNumExtension.ReductDouble: the operands must be finite; the answer is 0");
        return 0.0;
    }
    // 0.3 - 0.1 answers 0.2 here, where binary subtraction gives 0.19999999999999998.
    return ToDouble(ToDecimal(a) - ToDecimal(b));
}

} // namespace GameFramework
