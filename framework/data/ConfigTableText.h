#pragma once

#include "framework/data/ConfigTree.h"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace GameFramework {

/// How a configuration table's text is read.
enum class ConfigTextForm {
    Wrapper,       ///< from the first "{": an object whose "Datas" holds the rows
    Array,         ///< from the first "[": the array of rows; text after it is ignored
    WholeArray,    ///< the whole text is the array of rows
    SingleObject,  ///< from the first "{": one row object; text after it is ignored
};

/// A table text that cannot be read; the message says where (row, field) and why.
class ConfigTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reading of table texts into value trees, without knowledge of row classes.
class ConfigTableText {
public:
    /// The rows of `text`: an array for the array forms, the "Datas" member for the wrapper
    /// form (null when it is absent or null), the object for the single-object form. Throws
    /// ConfigTableError when the text is not JSON of its form or nests deeper than
    /// engine::MaxJsonDepth levels (refused before it is parsed).
    static ConfigTree Parse(std::string_view text, ConfigTextForm form);

    /// Raw records separated by "^" (the text after the last one is ignored, empty pieces are
    /// skipped), keyed by the text between each record's first ":" and first "," with double
    /// quotes trimmed from both ends. A record with an empty key is logged as invalid and
    /// skipped; a record without ":" before its first "," and a repeated key throw
    /// ConfigTableError.
    static std::map<std::string, std::string> ParseRawRecords(std::string_view table, std::string_view text);

    /// "第3行" style label of the row at `index` (counted from 0) for messages.
    static std::string RowLabel(std::size_t index);
};

} // namespace GameFramework
