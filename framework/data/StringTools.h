#pragma once

#include "framework/kernel/Any.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// Text operations of the framework: regular-expression matching, splitting and replacing,
/// path and file-name parts, version comparison, numbered placeholders and character codes.
/// Texts are UTF-8; "characters" are Unicode characters. An empty text or pattern stands for
/// none, so the operations that refuse it give none. An invalid pattern throws
/// GameFrameworkException.
class StringTools {
public:
    /// The single (stateless) instance.
    static StringTools& Instance();

    // Paths and file names
    /// The path with every '\' replaced by '/'.
    static std::string ChangePathFormat(std::string_view path);
    /// Everything before the last '.'; the name itself when it has no '.' after its first character.
    static std::string RemoveExName(std::string_view fileName);
    /// The text after the last '.'; none when there is none.
    static std::optional<std::string> GetExName(std::string_view fileName);

    // Regular expressions
    /// The first match; none for an empty text or pattern, no match or an empty first match.
    static std::optional<std::string> GetFirstMatch(std::string_view text, std::string_view pattern);
    /// Every match in order (empty ones included); none for an empty text or pattern or no match.
    static std::optional<std::vector<std::string>> GetAllMatchs(std::string_view text, std::string_view pattern);
    /// The same as GetAllMatchs.
    static std::optional<std::vector<std::string>> GetAllMatchs2(std::string_view text, std::string_view pattern);
    /// Every match replaced by `replacement` ($1, ${name}, $&, $$ ... substitute); none for an
    /// empty text or pattern.
    static std::optional<std::string> Replace(std::string_view text, std::string_view pattern,
                                              std::string_view replacement);
    /// The text without "\r\n", "\r" and "\n"; none for an empty text.
    static std::optional<std::string> RemoveReturn(std::string_view text);
    /// The segments between matches; none for an empty text or pattern.
    static std::optional<std::vector<std::string>> Split(std::string_view text, std::string_view pattern);
    /// The same as Split.
    static std::optional<std::vector<std::string>> Split2(std::string_view text, std::string_view pattern);
    /// True when the whole text is an optional '-', digits, and optionally '.' and more digits.
    static bool IsNumber(std::string_view text);

    // Plain text
    /// The segments between occurrences of `separator`, empty segments kept; none for an empty text.
    static std::optional<std::vector<std::string>> SplitStr(std::string_view text, char32_t separator);
    /// The text before occurrence `n` (from 0) of `ch`; before its last occurrence when there are
    /// fewer; the whole text when `n` is negative or `ch` does not occur.
    static std::string SubstringIndexOf(std::string_view text, char32_t ch, int n);
    /// The text with "{0}", "{1}", ... replaced by the values' texts; only as many numbers are
    /// filled as the text has placeholders, and only those with a value.
    static std::string Format(std::string_view text, const ObjectArray& values);

    // Versions and character codes
    /// True when the installed version (dot-separated 32-bit integers) is older than the
    /// offered one, or empty. Throws GameFrameworkException for a component that is not an integer.
    static bool isNeedUpdata(std::string_view offered, std::string_view installed);
    /// The UTF-16 code unit of each character (two entries for a character beyond U+FFFF).
    static std::vector<std::uint64_t> String2Unicodes(std::string_view text);
    /// The text's UTF-16 little-endian bytes read as one number (for one character, its code unit).
    static std::uint64_t String2Unicode(std::string_view text);

private:
    StringTools() = default;
};

} // namespace GameFramework
