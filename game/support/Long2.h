#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace MVR {

/// A decimal big number x · 10^y: a float mantissa of about seven significant digits and a
/// 64-bit exponent that is never negative once normalised. Values below about 3.16 million are
/// held as (value, 0); larger ones keep a mantissa between about 3.16 and 31.6 million.
/// Exponents saturate at the 64-bit limit instead of wrapping.
struct Long2 {
    float x = 0.0f;       ///< mantissa, with sign
    std::int64_t y = 0;   ///< power of ten

    // Construction
    Long2() = default;
    explicit Long2(float value);
    explicit Long2(double value);
    explicit Long2(int value) : Long2(static_cast<double>(value)) {}
    explicit Long2(std::int64_t value) : Long2(static_cast<double>(value)) {}
    /// The normalisation of (x, y).
    Long2(int mantissa, int exponent) : Long2(static_cast<float>(mantissa), static_cast<std::int64_t>(exponent)) {}
    Long2(std::int64_t mantissa, std::int64_t exponent) : Long2(static_cast<float>(mantissa), exponent) {}
    Long2(float mantissa, std::int64_t exponent);
    /// Reads "mantissa,exponent" (the exponent may be left out). Unreadable text is logged and
    /// gives zero.
    explicit Long2(std::string_view text);

    static Long2 zero() { return Long2(); }
    static Long2 one() { return Long2(1.0f, std::int64_t{0}); }

    /// The canonical form of (mantissa, exponent).
    static Long2 Convert(float mantissa, std::int64_t exponent);
    void Convert() { *this = Convert(x, y); }

    // Arithmetic (normalised results)
    friend Long2 operator+(const Long2& a, const Long2& b);
    friend Long2 operator-(const Long2& a, const Long2& b);
    Long2 operator-() const;
    friend Long2 operator*(const Long2& a, const Long2& b);
    friend Long2 operator*(const Long2& a, double n);
    friend Long2 operator*(const Long2& a, std::int64_t n);
    friend Long2 operator*(const Long2& a, int n) { return a * static_cast<std::int64_t>(n); }
    friend Long2 operator*(const Long2& a, float n) { return a * static_cast<double>(n); }
    /// Division by a zero mantissa logs "被除数为零" and answers `a`.
    friend Long2 operator/(const Long2& a, const Long2& b);
    friend Long2 operator/(const Long2& a, double n);
    friend Long2 operator/(const Long2& a, std::int64_t n);
    friend Long2 operator/(const Long2& a, int n) { return a / static_cast<std::int64_t>(n); }
    friend Long2 operator/(const Long2& a, float n) { return a / static_cast<double>(n); }

    // Comparison: by the sign of the difference; == treats every zero as equal
    friend bool operator<(const Long2& a, const Long2& b) { return (a - b).x < 0.0f; }
    friend bool operator>(const Long2& a, const Long2& b) { return (a - b).x > 0.0f; }
    friend bool operator<=(const Long2& a, const Long2& b) { return (a - b).x <= 0.0f; }
    friend bool operator>=(const Long2& a, const Long2& b) { return (a - b).x >= 0.0f; }
    friend bool operator==(const Long2& a, const Long2& b) { return (a.x == 0.0f && b.x == 0.0f) || (a.x == b.x && a.y == b.y); }
    friend bool operator!=(const Long2& a, const Long2& b) { return !(a == b); }
    /// Both fields exactly equal (two zeros with different exponents differ).
    bool Equals(const Long2& other) const { return x == other.x && y == other.y; }
    int GetHashCode() const;

    // Text and indexing
    /// "5000,0", "1E+07,3": the mantissa in the general seven-digit form, a comma, the exponent.
    std::string ToString() const;
    operator std::string() const { return ToString(); }
    /// Index 0 reads x; any other index reads y as a float.
    float Get(int index) const { return index == 0 ? x : static_cast<float>(y); }
    void Set(int index, float mantissa);
    void Set(int index, std::int64_t exponent);
};

} // namespace MVR
