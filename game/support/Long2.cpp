/*
 * Brings decimal big numbers into one canonical shape and does their arithmetic through it. An
 * operator combines the float mantissas first, then hands the raw result and an exponent to Scaled
 * or Convert, which shift powers of ten between the two until the mantissa lies near 10^7. A
 * negative exponent is folded back into the mantissa, so small values end as plain numbers with
 * exponent 0. The text constructor does its own lighter normalising, and Set writes the fields
 * raw.
 */
#include "game/support/Long2.h"

#include "engine/log/Debug.h"
#include "game/support/MVRStringTool.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace MVR {

namespace {

constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinExponent = std::numeric_limits<std::int64_t>::min();

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Only operands of the same sign can overflow, so the sign of b alone picks the limit.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMaxExponent : kMinExponent;
    return sum;
}

/// log10(|m|) - 7, rounded half to even; -7 for zero.
std::int64_t Shift(double m) {
    // log10(0) is minus infinity, which has no integer value to cast to.
    if (m == 0.0) return -7;
    // 5000 gives 3.70 - 7 = -3.30, so -3; 5e9 gives 9.70 - 7 = 2.70, so 3.
    return static_cast<std::int64_t>(std::nearbyint(std::log10(std::fabs(m)) - 7.0));
}

double Pow10(std::int64_t k) { return std::pow(10.0, static_cast<double>(k)); }

/// Zero for 0; otherwise the normalisation of (m / 10^k, e + k). A value that is no finite
/// number cannot be held: it is logged and gives zero.
Long2 Scaled(double m, std::int64_t e) {
    if (m == 0.0) return Long2();
    if (!std::isfinite(m)) {
        engine::Debug::LogError("Long2: not a finite number: " + Proj_ylm::MVRStringTool::TextOf(m));
        return Long2();
    }
    const std::int64_t k = Shift(m);
    // For (5000, 0), k is -3 and Convert receives (5e6, -3), which it folds back to (5000, 0).
    return Long2::Convert(static_cast<float>(m / Pow10(k)), SaturatingAdd(e, k));
}

/// 10^(y - e) · x rounded to a float: a term of a sum at the common exponent e.
float TermAt(const Long2& v, std::int64_t e) { return static_cast<float>(Pow10(v.y - e) * static_cast<double>(v.x)); }

bool ReadExponent(std::string_view text, std::int64_t& out) {
    // from_chars takes a leading minus but rejects a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed, so trailing characters fail, as does a number beyond 64
    // bits.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

Long2 Long2::Convert(float mantissa, std::int64_t exponent) {
    // Scaled returns before calling Convert for such a value, so the two do not recurse without
    // end.
    if (!std::isfinite(mantissa)) return Scaled(mantissa, exponent);  // logs
    // A zero mantissa gets k = -7 and may keep an exponent: Convert(0, 10) gives (0, 3). This is
    // why == has a case for zeros.
    const std::int64_t k = Shift(mantissa);
    Long2 v;
    v.x = static_cast<float>(static_cast<double>(mantissa) / Pow10(k));
    v.y = SaturatingAdd(exponent, k);
    if (v.y < 0) {
        v.x = static_cast<float>(Pow10(v.y) * static_cast<double>(v.x));
        v.y = 0;
    }
    return v;
}

Long2::Long2(float value) : Long2(static_cast<double>(value)) {}

Long2::Long2(double value) { *this = Scaled(value, 0); }

Long2::Long2(float mantissa, std::int64_t exponent) { *this = Convert(mantissa, exponent); }

Long2::Long2(std::string_view text) {
    const auto comma = text.find(',');
    const std::string_view mantissaText = text.substr(0, comma);
    std::int64_t exponent = 0;
    if (comma != std::string_view::npos) {
        const std::string_view rest = text.substr(comma + 1);
        // Text after a second comma is ignored: "1,2,3" reads as mantissa 1, exponent 2.
        if (!ReadExponent(rest.substr(0, rest.find(',')), exponent)) {
            engine::Debug::LogError("long " + std::string(text) + "溢出" + "bad exponent");
            // Returning early leaves the member defaults, which are zero.
            return;
        }
    }
    const float mantissa = Proj_ylm::MVRStringTool::StringToFloat(mantissaText, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(mantissa)) {
        engine::Debug::LogError("long " + std::string(text) + "溢出" + "bad mantissa");
        return;
    }
    if (mantissa == 0.0f) return;
    x = mantissa;
    y = exponent;
    const std::int64_t k = Shift(mantissa);
    // Only mantissas from about 3.16 million up are shifted: "50000000,0" becomes (5e6, 1), while
    // "5,3" stays (5, 3).
    if (k >= 0) {
        x = static_cast<float>(static_cast<double>(x) / Pow10(k));
        y = SaturatingAdd(y, k);
    }
    if (y < 0) {
        x = static_cast<float>(Pow10(y) * static_cast<double>(x));
        y = 0;
    }
}

Long2 operator+(const Long2& a, const Long2& b) {
    // The larger exponent is the common one, so terms only shrink: (5e6, 3) + (5000, 0) adds
    // 5000000 and 5 at exponent 3. A term too small for the float's digits leaves the sum
    // unchanged.
    const std::int64_t e = std::max(a.y, b.y);
    const float s = TermAt(a, e) + TermAt(b, e);
    return Scaled(s, e);
}

Long2 operator-(const Long2& a, const Long2& b) {
    const std::int64_t e = std::max(a.y, b.y);
    const float d = TermAt(a, e) - TermAt(b, e);
    // The ordering operators read just the sign of this mantissa, so a zero that keeps an exponent
    // does them no harm.
    return Long2::Convert(d, e);
}

Long2 Long2::operator-() const { return Convert(-x, y); }

Long2 operator*(const Long2& a, const Long2& b) {
    // (5e6, 3) times (5e6, 3) gives p = 2.5e13 at exponent 6; k = 6 then makes it (2.5e7, 12).
    const float p = a.x * b.x;
    return Scaled(p, SaturatingAdd(a.y, b.y));
}

Long2 operator*(const Long2& a, double n) { return Scaled(static_cast<float>(static_cast<double>(a.x) * n), a.y); }

// n is rounded to a float first, so 16777217 multiplies as 16777216.
Long2 operator*(const Long2& a, std::int64_t n) { return Scaled(a.x * static_cast<float>(n), a.y); }

Long2 operator/(const Long2& a, const Long2& b) {
    if (b.x == 0.0f) {
        engine::Debug::LogError("被除数为零");
        return a;
    }
    const float q = a.x / b.x;
    if (q == 0.0f) return Long2();
    // (5e6, 3) / (2, 0) gives q = 2.5e6 and k = -1, hence (2.5e7, 2).
    const std::int64_t k = Shift(q);
    // a.y - b.y never overflows: both exponents are non-negative once normalised.
    return Long2::Convert(static_cast<float>(q / Pow10(k)), SaturatingAdd(a.y - b.y, k));
}

Long2 operator/(const Long2& a, double n) {
    if (n == 0.0) {
        engine::Debug::LogError("被除数为零");
        return a;
    }
    return Scaled(static_cast<float>(static_cast<double>(a.x) / n), a.y);
}

Long2 operator/(const Long2& a, std::int64_t n) {
    if (n == 0) {
        engine::Debug::LogError("被除数为零");
        return a;
    }
    return Scaled(a.x / static_cast<float>(n), a.y);
}

// Goes with Equals, not with ==: zeros with different exponents are == but can hash differently.
// Mantissas outside the int range share one value, since casting them would be undefined, and the
// unsigned products wrap by definition.
int Long2::GetHashCode() const {
    const double truncated = std::trunc(static_cast<double>(x));
    const auto mantissa = static_cast<std::uint32_t>(
        truncated >= 2147483647.0 || truncated < -2147483648.0 || std::isnan(truncated) ? std::numeric_limits<std::int32_t>::min()
                                                                                         : static_cast<std::int32_t>(truncated));
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(y));
    return static_cast<int>((mantissa * 73856093u) ^ (low * 19349663u));
}

std::string Long2::ToString() const { return Proj_ylm::MVRStringTool::TextOf(x) + "," + std::to_string(y); }

// Writes the field without normalising; Convert() restores the canonical form. An exponent given
// as a float loses its fraction, 2.9 becoming 2.
void Long2::Set(int index, float mantissa) {
    if (index == 0)
        x = mantissa;
    else
        y = static_cast<std::int64_t>(mantissa);
}

void Long2::Set(int index, std::int64_t exponent) {
    if (index == 0)
        x = static_cast<float>(exponent);
    else
        y = exponent;
}

} // namespace MVR
