#pragma once

#include "framework/data/JsonData.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace GameFramework {

class JsonHelper;

/// Outcome of reading a text: the root node, or null with the reason.
struct JsonReadResult {
    JsonDataPtr root;    ///< null when the text is empty, is not an object or array, or is malformed
    std::string error;   ///< empty on success; else the reason with line, column and offset
    std::size_t offset = 0;  ///< byte offset in the given text where reading failed
    /// The text ended before the root (or a value inside it) was closed. The lenient reader
    /// still answers what it read; readers of stored files refuse such a cut document.
    bool cut = false;
};

/// The framework's lenient JSON reader. Member names are the raw characters before ':' (quotes
/// optional), values end at ',', '}' or ']', null elements are dropped from arrays, numbers are
/// read as 64-bit floats, and strings take the escapes \" \\ \/ \b \f \n \r \t \uXXXX (any other
/// backslash is kept as it is). Objects and arrays nest at most MaxDepth levels.
class JsonReader {
public:
    static constexpr int MaxDepth = 256;

    /// Removes the line breaks as Json::ToObject does, then reads the root object or array.
    static JsonReadResult Read(std::string_view text);
    /// Reads the root object or array at the reader's position; text after it is ignored.
    static JsonReadResult Read(JsonHelper& reader);

    /// `text` without "\r " and "\n " pairs, then without any remaining '\r' and '\n'.
    static std::string RemoveLineBreaks(std::string_view text);
};

} // namespace GameFramework
