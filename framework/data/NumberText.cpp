/*
 * Converts numbers to and from text without using the locale. Formatting takes the shortest
 * round-trip digits from std::to_chars and places the decimal point itself; the double and float
 * forms differ only in type and in the fixed-notation limit. Parsing trims white space, checks the
 * grammar by hand and then lets std::from_chars compute the value, with an empty optional for text
 * that is refused. The public format and parse methods are thin wrappers over the templates here.
 */
#include "framework/data/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace GameFramework {

namespace {

// Digits up to which the general format stays in fixed notation even when the shortest digits
// are fewer (so -60 prints as "-60", not "-6E+01").
constexpr int DoubleFixedDigits = 15;
constexpr int FloatFixedDigits = 7;

template <class F>
std::string FormatGeneral(F value, int fixedDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const bool negative = std::signbit(value);
    if (value == 0) return negative ? "-0" : "0";

    char buffer[64];
    // Scientific form puts one digit before the point, so digits and exponent separate easily:
    // 1234.5 gives "1.2345e+03", hence digits "12345" and exponent 3. The sign was kept above, so
    // only the magnitude is written.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    int exponent = 0;
    // std::from_chars accepts a minus sign but not a plus, so a plus is skipped first.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // position of the decimal point relative to the first digit
    std::string out = negative ? "-" : "";
    // As a double, 1E+14 has scale 15 and prints in full, while 1E+15 has scale 16 and takes the
    // exponent form. A longer digit string raises the limit to its own length. At the small end
    // 0.0001 has scale -3 and stays fixed, while 0.00001 becomes 1E-05.
    if (scale > std::max(count, fixedDigits) || scale < -3) {
        out += digits[0];
        if (count > 1) out += '.' + digits.substr(1);
        const int e = scale - 1;
        out += e < 0 ? "E-" : "E+";
        std::string magnitude = std::to_string(e < 0 ? -e : e);
        if (magnitude.size() < 2) magnitude.insert(0, "0");
        out += magnitude;
    } else if (scale <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
    } else if (scale >= count) {
        out += digits + std::string(static_cast<std::size_t>(scale - count), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(scale)) + '.' + digits.substr(static_cast<std::size_t>(scale));
    }
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

/// Length of the Unicode white space sequence at the front of `text`, 0 when none.
std::size_t WhiteAt(std::string_view text) {
    // Unsigned, since a signed char would never equal lead bytes such as 0xC2.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.empty()) return 0;
    const unsigned char c = byte(0);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (c == 0xC2 && text.size() >= 2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
    if (text.size() < 3) return 0;
    const unsigned c1 = byte(1), c2 = byte(2);
    if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;                    // U+1680
    if (c == 0xE2 && c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) return 3;
    if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;                    // U+205F
    if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;                    // U+3000
    return 0;
}

/// Length of the Unicode white space sequence ending `text`, 0 when none.
std::size_t WhiteBefore(std::string_view text) {
    // The sequence must fill the suffix exactly: in " a" the space at the front has length 1, not
    // 2, so it does not count.
    for (std::size_t len = 1; len <= 3 && len <= text.size(); ++len)
        if (WhiteAt(text.substr(text.size() - len)) == len) return len;
    return 0;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    text = NumberText::Trim(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "infinity"))
        return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();

    // Validate the invariant grammar ourselves: from_chars would also take "inf", "nan" and hex.
    std::size_t i = 0, intDigits = 0, fracDigits = 0;
    // Kept only for the out-of-range case below, where they tell how large the number was.
    std::size_t firstNonZero = std::string_view::npos, leadingFracZeros = 0;
    for (; i < body.size() && IsDigit(body[i]); ++i, ++intDigits)
        if (body[i] != '0' && firstNonZero == std::string_view::npos) firstNonZero = i;
    if (i < body.size() && body[i] == '.') {
        ++i;
        for (; i < body.size() && IsDigit(body[i]); ++i, ++fracDigits)
            if (firstNonZero == std::string_view::npos && body[i] == '0') ++leadingFracZeros;
            else if (firstNonZero == std::string_view::npos) firstNonZero = i;
    }
    // One digit on either side is enough: "5." and ".5" pass, "." does not.
    if (intDigits + fracDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) expNegative = body[i++] == '-';
        const std::size_t expStart = i;
        // The cap keeps a very long exponent from overflowing the counter; the loop still walks
        // over its remaining digits.
        for (; i < body.size() && IsDigit(body[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
        if (i == expStart) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != body.size()) return std::nullopt;

    F value{};
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // This error stands for overflow and underflow alike and leaves value unmodified, so the
    // result is chosen here.
    if (result.ec == std::errc::result_out_of_range) {
        if (firstNonZero == std::string_view::npos) {
            value = 0;
        } else {
            // Decimal exponent of the first significant digit decides between overflow and underflow.
            const long long nonZeroIntDigits =
                firstNonZero < intDigits ? static_cast<long long>(intDigits - firstNonZero) : 0;
            const long long magnitude = nonZeroIntDigits > 0 ? nonZeroIntDigits + exponent
                                                             : exponent - static_cast<long long>(leadingFracZeros);
            // For "1e400" the magnitude is 1 + 400, so infinity; for "0.001e-400" it is -400 - 2,
            // so zero.
            value = magnitude > 0 ? std::numeric_limits<F>::infinity() : F{0};
        }
    } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    // Applied last, so "-0" keeps its sign as negative zero.
    return negative ? -value : value;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = NumberText::Trim(text);
    // std::from_chars takes no plus sign, so it is removed here; the digit check then refuses
    // "+-5".
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (text.empty() || !IsDigit(text[0])) return std::nullopt;
    }
    if (text.empty() || !(IsDigit(text[0]) || (text[0] == '-' && text.size() > 1 && IsDigit(text[1]))))
        return std::nullopt;
    I value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses out-of-range values such as 2147483648 for 32 bits, and leftovers as in "12.5".
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string NumberText::FormatDouble(double value) { return FormatGeneral(value, DoubleFixedDigits); }
std::string NumberText::FormatFloat(float value) { return FormatGeneral(value, FloatFixedDigits); }

std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

// Answers a view into the caller's characters, so it is valid only as long as they are. Text of
// white space alone ends empty.
std::string_view NumberText::Trim(std::string_view text) {
    while (std::size_t n = WhiteAt(text)) text.remove_prefix(n);
    while (std::size_t n = WhiteBefore(text)) text.remove_suffix(n);
    return text;
}

} // namespace GameFramework
