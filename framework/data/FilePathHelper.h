#pragma once

#include <string>
#include <string_view>

namespace GameFramework {

/// Cuts names and extensions out of paths written with "/" or "\" separators. Every operation
/// answers "" for "none". Stateless.
class FilePathHelper {
public:
    /// The extension without its dot, from the last "." of the last component: needs a
    /// separator in the path and at least one character on each side of that "." within the
    /// component ("dir/archive.tar.gz" gives "gz"; "dir/readme" and "notes.txt" give none).
    static std::string GetExName(std::string_view path);
    /// The last component after the last "\" or "/"; with both kinds, the ending after the
    /// earlier of the two last separators. None without a separator or with one at the end.
    static std::string GetFileName(std::string_view path);
    /// The text after the last "\" (the whole path without one) when it holds no "."; else none.
    static std::string GetPackName(std::string_view path);
    /// The first non-empty stretch that follows a "\" and reaches a "." without meeting another
    /// "\" or "."; none when there is none.
    static std::string GetTableName(std::string_view path);
    /// The text before the first "." that has at least one character before it; the path
    /// itself without such a ".".
    static std::string RemoveExName(std::string_view path);
};

} // namespace GameFramework
