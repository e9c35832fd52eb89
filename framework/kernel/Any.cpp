/*
 * Turns bools and floating-point numbers into text that does not depend on the locale.
 */
#include "framework/kernel/Any.h"

#include <algorithm>
#include <cmath>

namespace GameFramework {

namespace {
template <class F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision this writes the shortest digits that read back as the same value, and no
    // terminator, hence the end pointer below.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    // Not-a-number and infinity have already returned, so an e can only be the exponent mark:
    // 1e+20 becomes 1E+20.
    std::replace(s.begin(), s.end(), 'e', 'E');
    return s;
}
} // namespace

std::string ToText(bool v) { return v ? "True" : "False"; }
std::string ToText(float v) { return FloatText(v); }
std::string ToText(double v) { return FloatText(v); }

} // namespace GameFramework
