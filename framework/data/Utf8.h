#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace GameFramework {

/// UTF-8 encoding and decoding of code points; malformed bytes decode as U+FFFD, one per byte.
class Utf8 {
public:
    /// Appends the UTF-8 form of `codePoint` (code points above U+10FFFF become U+FFFD).
    static void Append(std::string& out, char32_t codePoint);
    /// The code point starting at `offset` and advances `offset` past it; `offset` < text size.
    static char32_t Decode(std::string_view text, std::size_t& offset);
    /// Whether the text is strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
    /// The UTF-16 code units of the text, in order.
    static std::u16string ToUtf16(std::string_view text);
};

} // namespace GameFramework
