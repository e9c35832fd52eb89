/*
 * Expands composite format texts into strings. The Format overloads collect their values into one
 * contiguous run and end in FormatValues, which borrows a buffer and lets AppendFormatted scan the
 * format once from left to right. For an item, FormatItem picks a number writer by the code's
 * first letter, then tries a digit pattern, and falls back to the value's plain text. The shared
 * state is per thread: a reusable buffer and a depth counter, both managed by BuilderLease. Bad
 * formats and missing values leave as GameFrameworkException.
 */
#include "framework/data/Text.h"

#include "framework/data/AnyNumber.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <variant>

namespace GameFramework::Utility {

namespace {

/// `value` with `decimals` fraction digits; a midpoint of the exact value rounds away from zero.
std::string Fixed(double value, int decimals) {
    // NaN is the one value that differs from itself. These values leave here because their printed
    // form has no decimal point for the steps below to cut at.
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // Extra exact digits decide the rounding by hand, so a true midpoint goes away from zero
    // while a value just below one (2.675 is 2.67499...) goes down.
    char buffer[512];
    // With 30 digits beyond the requested ones there is a point to find even when `decimals` is 0.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 30, value);
    std::string text(buffer);
    const bool negative = text.starts_with('-');
    if (negative) text.erase(0, 1);
    const std::size_t point = text.find('.');
    // Index of the first dropped digit, which alone decides the direction. For 2.675 with 2
    // decimals the text is 2.67499..., cut is 4 and text[4] is '4', so the result is 2.67; 0.125
    // has '5' there and becomes 0.13.
    const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
    const bool up = text[cut] >= '5';
    // With no decimals the point goes too; cutting at `cut` would leave "2." instead of "2".
    text.resize(decimals == 0 ? point : cut);
    if (up) {
        std::size_t i = text.size();
        // Carries the round-up leftwards: a 9 turns into 0 and passes the carry on, any other
        // digit takes it and ends the loop. 9.996 with 2 decimals is cut to 9.99, becomes 0.00 and
        // gets a leading 1, giving 10.00.
        while (i > 0) {
            --i;
            if (text[i] == '.') continue;
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) text.insert(0, 1, '1');
        }
    }
    // A value that rounds to zero keeps no minus sign, as the invariant culture writes it.
    if (negative && text.find_first_not_of("0.") != std::string::npos) text.insert(0, 1, '-');
    return text;
}

/// `text` (an optional '-', digits, an optional fraction) with "," between groups of three.
std::string GroupThousands(const std::string& text) {
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    std::string out = text.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        out += text[i];
        // Integer digits still to come. A comma follows when that is a nonzero multiple of three,
        // so -1234567.50 becomes -1,234,567.50 and no comma lands before the point.
        const std::size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out + text.substr(end);
}

// Writes the magnitude, pads it with zeros and adds the sign last, so `minDigits` counts digits
// without the minus: -5 with 3 gives -005. The value must hold one of the two integer
// alternatives, as std::get throws otherwise; FormatItem checks IsIntegral before calling.
std::string IntegerDigits(const AnyNumber& n, int minDigits) {
    std::string digits;
    bool negative = false;
    if (const auto* i = std::get_if<std::int64_t>(&n.value)) {
        negative = *i < 0;
        // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude
        // 9223372036854775808 has no signed counterpart.
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
        digits = std::to_string(magnitude);
    } else {
        digits = std::to_string(std::get<std::uint64_t>(n.value));
    }
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// Writes the two's complement bits, so a negative value has no minus sign. The same integer
// precondition as for IntegerDigits holds.
std::string Hex(const AnyNumber& n, int minDigits, bool upper) {
    std::uint64_t bits = 0;
    if (const auto* i = std::get_if<std::int64_t>(&n.value)) {
        bits = static_cast<std::uint64_t>(*i);
        // Drops the sign extension above the value's own width: -1 with `bytes` 1 gives FF rather
        // than sixteen F digits. Eight bytes skip the mask, since a shift by 64 is undefined.
        if (n.bytes < 8) bits &= (std::uint64_t{1} << (8 * n.bytes)) - 1;
    } else {
        bits = std::get<std::uint64_t>(n.value);
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, upper ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
    std::string digits(buffer);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return digits;
}

/// The precision digits after a standard format letter; `fallback` when there are none.
std::optional<int> Precision(std::string_view digits, int fallback) {
    // An absent precision and an unusable one differ: the first yields `fallback`, the second
    // nullopt, which makes FormatItem try the code as a pattern instead.
    if (digits.empty()) return fallback;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so a long run of digits stops here before `value` can
        // overflow.
        if (value > 99) return std::nullopt;
    }
    return value;
}

/// A digit pattern such as "0.00", "#.##" or "000"; none for other formats.
std::optional<std::string> DigitPattern(const AnyNumber& n, std::string_view code) {
    // Accepts just the three pattern characters with at most one point; without a point both
    // searches return npos and compare equal.
    if (code.find_first_not_of("0#.") != std::string_view::npos || code.find('.') != code.rfind('.')) return std::nullopt;
    const std::size_t dot = code.find('.');
    const std::string_view whole = code.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : code.substr(dot + 1);
    const int decimals = static_cast<int>(fraction.size());
    // Decimals up to the last '0' are mandatory, later ones optional. Without a '0' the search
    // returns npos, and adding 1 wraps to the wanted 0.
    const int requiredDecimals = static_cast<int>(fraction.find_last_of('0') + 1);
    std::string text = Fixed(n.AsDouble(), decimals);
    const bool negative = text.starts_with('-');
    if (negative) text.erase(0, 1);
    std::size_t point = text.find('.');
    if (point != std::string::npos) {
        // Strips optional trailing zeros down to the mandatory decimals: 1.5 under "0.0##" goes
        // from 1.500 to 1.5. Under "#.##" the value 3 shrinks to "3.", and the bare point is then
        // removed.
        std::size_t keep = text.size();
        while (keep > point + 1 + static_cast<std::size_t>(requiredDecimals) && text[keep - 1] == '0') --keep;
        text.resize(keep);
        if (text.back() == '.') text.pop_back();
    }
    // Searched again because the point may just have been removed.
    point = text.find('.');
    std::string integer = text.substr(0, point);
    const std::string rest = point == std::string::npos ? std::string() : text.substr(point);
    const auto zeros = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0'));
    // Without a '0' before the point a zero integer part is not written: under "#.##" 0.5 gives
    // .5, and 0 gives an empty text.
    if (integer == "0" && zeros == 0) integer.clear();
    // The sign is off at this stage, so padding goes between it and the digits: -7 under "000"
    // gives -007.
    if (integer.size() < zeros) integer.insert(0, zeros - integer.size(), '0');
    return (negative ? "-" : "") + integer + rest;
}

// A value that is not a number ignores its code. A letter code with unusable precision, such as
// "F100", breaks out of the switch, is rejected by DigitPattern for its letter and ends as plain
// text.
std::string FormatItem(const Any& value, std::string_view code) {
    if (code.empty()) return value.ToString();
    const std::optional<AnyNumber> number = AnyNumber::Of(value);
    if (!number) return value.ToString();
    const char kind = code[0];
    const std::string_view digits = code.substr(1);
    switch (kind) {
    case 'F': case 'f':
        if (auto p = Precision(digits, 2)) return Fixed(number->AsDouble(), *p);
        break;
    case 'N': case 'n':
        if (auto p = Precision(digits, 2)) return GroupThousands(Fixed(number->AsDouble(), *p));
        break;
    case 'D': case 'd':
        if (auto p = Precision(digits, 0)) {
            // Reached after the precision has parsed, so a fractional value throws for "D3" but
            // gets its plain text for "Dx".
            if (!number->IsIntegral())
                throw GameFrameworkException("Format code '" + std::string(code) + "' needs an integer value.");
            return IntegerDigits(*number, *p);
        }
        break;
    case 'X': case 'x':
        if (auto p = Precision(digits, 0)) {
            if (!number->IsIntegral())
                throw GameFrameworkException("Format code '" + std::string(code) + "' needs an integer value.");
            return Hex(*number, *p, kind == 'X');
        }
        break;
    default: break;
    }
    if (auto patterned = DigitPattern(*number, code)) return *patterned;
    return value.ToString();
}

// Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so alignment pads by characters
// and a two-byte letter counts once.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The offset is in bytes. Item errors give the position of the opening brace, a lone '}' gives its
// own.
[[noreturn]] void Malformed(std::size_t at) {
    throw GameFrameworkException("Format text is malformed at offset " + std::to_string(at) + ".");
}

// `i` moves forward only, and each branch leaves it on the first unread byte. After a throw `out`
// holds partial text, which the next outermost lease clears.
void AppendFormatted(std::string& out, std::string_view format, std::span<const Any> args) {
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(i);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Doubled braces are taken before items, so "{{{0}}}" with 5 reads as an escaped brace,
        // the item and another escaped brace, giving {5}.
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t itemStart = i++;
        std::size_t index = 0;
        const std::size_t digitsStart = i;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // The limit is tested per digit, which keeps `index` from overflowing; the width below
            // is bounded the same way.
            if (index > 1000000) Malformed(itemStart);
            ++i;
        }
        // The index must follow the brace directly: "{}" and "{ 0}" are malformed, while spaces
        // after the index are skipped.
        if (i == digitsStart) Malformed(itemStart);
        while (i < n && format[i] == ' ') ++i;
        long width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            const std::size_t widthStart = i;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (width > 1000000) Malformed(itemStart);
                ++i;
            }
            if (i == widthStart) Malformed(itemStart);
            while (i < n && format[i] == ' ') ++i;
        }
        std::string_view code;
        if (i < n && format[i] == ':') {
            // The code runs to the next '}' with its spaces kept, so it cannot contain a closing
            // brace.
            const std::size_t codeStart = ++i;
            while (i < n && format[i] != '}') ++i;
            code = format.substr(codeStart, i - codeStart);
        }
        // Catches both a format that ends inside an item and a stray character, as in "{0x}".
        if (i >= n || format[i] != '}') Malformed(itemStart);
        ++i;
        // Checked after the whole item has parsed, so a syntax error is reported ahead of a
        // missing value.
        if (index >= args.size())
            throw GameFrameworkException("Format item {" + std::to_string(index) + "} has no value; " +
                                         std::to_string(args.size()) + " given.");
        const std::string text = FormatItem(args[index], code);
        const std::size_t length = CodePoints(text);
        // Comparing first keeps the unsigned subtraction from wrapping; a text longer than the
        // width is written uncut. "{0,6:F2}" with 3.14159 gives 3.14 after two spaces.
        const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
}

thread_local std::string t_builder = [] {
    std::string b;
    b.reserve(Text::BuilderCapacity);
    return b;
}();
// Number of live leases on this thread; above zero the shared buffer is taken.
thread_local int t_depth = 0;

/// Holds the thread's buffer for one format; a value whose text is itself formatted (a nested
/// call) builds in a buffer of its own, so the outer text is not cleared under it.
class BuilderLease {
public:
    // The old count decides: the outermost lease sees 0 and clears the shared buffer, which keeps
    // its capacity.
    BuilderLease() : m_nested(t_depth++ > 0) {
        if (!m_nested) t_builder.clear();
    }
    // Runs during unwinding as well; otherwise one malformed format would make each later call on
    // the thread count as nested.
    ~BuilderLease() { --t_depth; }
    BuilderLease(const BuilderLease&) = delete;
    BuilderLease& operator=(const BuilderLease&) = delete;
    std::string& Get() { return m_nested ? m_own : t_builder; }

private:
    bool m_nested;
    std::string m_own;
};

} // namespace

std::string Text::FormatValues(const FormatText& format, std::span<const Any> args) {
    if (!format.Get()) throw GameFrameworkException("Format is invalid.");
    BuilderLease lease;
    AppendFormatted(lease.Get(), *format.Get(), args);
    // Get returns a reference, so this copies the text before the lease ends and leaves the buffer
    // with its thread.
    return lease.Get();
}

std::string Text::Format(const FormatText& format, const Any& arg0) {
    const Any args[] = {arg0};
    return FormatValues(format, args);
}

std::string Text::Format(const FormatText& format, const Any& arg0, const Any& arg1) {
    const Any args[] = {arg0, arg1};
    return FormatValues(format, args);
}

std::string Text::Format(const FormatText& format, const Any& arg0, const Any& arg1, const Any& arg2) {
    const Any args[] = {arg0, arg1, arg2};
    return FormatValues(format, args);
}

std::string Text::Format(const FormatText& format, const ObjectArray& args) { return FormatValues(format, args); }

std::string Text::Format(const FormatText& format, const ObjectArray* args) {
    // The format is tested first, so when both are missing the format is the one reported.
    if (!format.Get()) throw GameFrameworkException("Format is invalid.");
    if (!args) throw GameFrameworkException("Args is invalid.");
    return FormatValues(format, *args);
}

} // namespace GameFramework::Utility
