#pragma once
// The game's separator-delimited text codecs. Sections: text forms of single values; cleaning
// and splitting; number readers; vector readers; nested lists and maps; writers; building and
// formatting. The texts are save formats: readers and writers match character for character.

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "game/support/FormatValue.h"
#include "game/support/OrderedDictionary.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Proj_ylm {

/// A text result that may be absent (distinct from the empty text).
using Text = std::optional<std::string>;
/// A text argument that may be absent.
using TextArg = std::optional<std::string_view>;
/// A list of integer arrays whose entries may be absent.
using IntArrayList = std::vector<std::optional<std::vector<int>>>;

/// Static codecs between numbers, vectors, lists and maps and their short texts. Nothing throws
/// on bad text: unreadable numbers take the caller's default, empty texts give absent results.
/// Text building uses one scratch builder per thread.
class MVRStringTool {
public:
    MVRStringTool() = delete;

    // ---- Text forms of single values ---------------------------------------------------------
    static std::string TextOf(int value);
    static std::string TextOf(std::int64_t value);
    /// General form, at most 7 significant digits; exponent form "1.234568E+07" from 1e7 on
    /// and at 1e-5 and below.
    static std::string TextOf(float value);
    /// General form, at most 15 significant digits.
    static std::string TextOf(double value);
    static std::string TextOf(bool value) { return value ? "True" : "False"; }
    static std::string TextOf(std::string_view value) { return std::string(value); }
    static std::string TextOf(const char* value) { return value ? std::string(value) : std::string(); }
    static std::string TextOf(const std::string& value) { return value; }
    /// An absent text gives nothing.
    static std::string TextOf(const Text& value) { return value ? *value : std::string(); }
    static std::string TextOf(const engine::Vector3& value) { return Append(value, '_'); }
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    static std::string TextOf(T value) {
        if constexpr (std::is_signed_v<T>) return TextOf(static_cast<std::int64_t>(value));
        else return std::to_string(value);
    }
    template <class T>
        requires std::is_enum_v<T>
    static std::string TextOf(T value) {
        return TextOf(static_cast<std::int64_t>(value));
    }

    // ---- Cleaning and splitting --------------------------------------------------------------
    /// Absent or empty → absent; otherwise the text without any white-space character.
    static Text StringRemoveEmpty(TextArg text);
    /// The cleaned text split at every `sep`, empty pieces kept; absent when nothing is left.
    static std::optional<std::vector<std::string>> StringToStrArray(TextArg text, char sep);
    /// The distinct pieces of StringToStrArray in order; absent when the text is empty.
    static std::optional<std::vector<std::string>> StringToStrList(TextArg text, char sep);

    // ---- Number readers ----------------------------------------------------------------------
    /// Optional sign and decimal digits, within range; anything else gives `def`.
    static int StringToInt(TextArg text, int def);
    static std::int64_t StringToLong(TextArg text, std::int64_t def);
    /// Optional sign, digits with "." as decimal point and optional exponent; "," group
    /// separators in the integer part are ignored. Anything else, or a value beyond the float
    /// range, gives `def`.
    static float StringToFloat(TextArg text, float def);

    static std::optional<std::vector<int>> StringToIntArray(TextArg text, char sep, int def);
    static std::optional<std::vector<std::int64_t>> StringToLongArray(TextArg text, char sep, std::int64_t def);
    static std::optional<std::vector<float>> StringToFloatArray(TextArg text, char sep, float def);
    static std::optional<std::vector<int>> StringToIntList(TextArg text, char sep, int def) { return StringToIntArray(text, sep, def); }
    static std::optional<std::vector<std::int64_t>> StringToLongList(TextArg text, char sep, std::int64_t def) {
        return StringToLongArray(text, sep, def);
    }
    static std::optional<std::vector<float>> StringToFloatList(TextArg text, char sep, float def) {
        return StringToFloatArray(text, sep, def);
    }

    // ---- Vector readers ----------------------------------------------------------------------
    /// The first three numbers (default 0); the zero vector with fewer than three.
    static engine::Vector3 StringToVector3(TextArg text, char sep);
    static engine::Vector3Int StringToVector3Int(TextArg text, char sep);
    /// One vector per `outer` piece; absent when the text is empty.
    static std::optional<std::vector<engine::Vector3>> StringToVector3Array(TextArg text, char inner, char outer);
    static std::optional<std::vector<engine::Vector3>> StringToVector3List(TextArg text, char inner, char outer) {
        return StringToVector3Array(text, inner, outer);
    }

    // ---- Nested lists and maps ---------------------------------------------------------------
    /// Appends one StringToIntArray(piece, inner, def) per `outer` piece to `target` (an empty
    /// piece as an absent entry) and answers it; an empty text leaves it unchanged.
    static IntArrayList& StringToIntArrayList(TextArg text, char inner, char outer, int def, IntArrayList& target);
    /// The same into a new list; absent when the text is empty.
    static std::optional<IntArrayList> StringToIntArrayList(TextArg text, char inner, char outer, int def);

    /// Items split at `item`, each at `kv`; items of fewer than two parts are skipped, a later
    /// key replaces an earlier one. Absent when the text is empty.
    static std::optional<OrderedDictionary<std::string, std::string>> StringToStrVStrDic(TextArg text, char kv, char item);
    /// Values read with default 0.
    static std::optional<OrderedDictionary<std::string, int>> StringToStrVIntDic(TextArg text, char kv, char item);
    /// Keys read with default -1.
    static std::optional<OrderedDictionary<int, std::string>> StringToIntVStrDic(TextArg text, char kv, char item);
    /// Keys and values read with default 0, entered into `target`, which is answered.
    static OrderedDictionary<int, int>& StringToIntVIntDic(TextArg text, char kv, char item, OrderedDictionary<int, int>& target);
    /// The same into a new map (answered even for an empty text).
    static OrderedDictionary<int, int> StringToIntVIntDic(TextArg text, char kv, char item);

    // ---- Writers (empty input → absent) -----------------------------------------------------
    static Text ArrayToString(std::span<const int> values, char sep);
    static Text ArrayToString(std::span<const std::int64_t> values, char sep);
    static Text ArrayToString(std::span<const float> values, char sep);
    static Text ArrayToString(std::span<const std::string> values, char sep);
    static Text ListToString(std::span<const int> values, char sep) { return ArrayToString(values, sep); }
    static Text ListToString(std::span<const std::int64_t> values, char sep) { return ArrayToString(values, sep); }
    static Text ListToString(std::span<const float> values, char sep) { return ArrayToString(values, sep); }
    static Text ListToString(std::span<const std::string> values, char sep) { return ArrayToString(values, sep); }
    /// Each array with `inner`, absent and empty ones left out, joined with `outer`.
    static Text ListToString(const IntArrayList& arrays, char inner, char outer);
    static Text ListToString(std::span<const std::vector<int>> arrays, char inner, char outer);
    /// Each vector through Append(vector, inner), joined with `outer`.
    static Text ArrayToString(std::span<const engine::Vector3> vectors, char inner, char outer);
    static Text ArrayToString(std::span<const engine::Vector3Int> vectors, char inner, char outer);
    static Text ListToString(std::span<const engine::Vector3> vectors, char inner, char outer) {
        return ArrayToString(vectors, inner, outer);
    }
    static Text ListToString(std::span<const engine::Vector3Int> vectors, char inner, char outer) {
        return ArrayToString(vectors, inner, outer);
    }
    /// key, `kv`, value per entry in the map's order, joined with `item`.
    template <class Map>
    static Text DictionaryToString(const Map& map, char kv, char item) {
        if (map.empty()) return std::nullopt;
        std::string& b = ResetBuilder();
        std::size_t left = map.size();
        for (const auto& [key, value] : map) {
            b += TextOf(key);
            b += kv;
            b += TextOf(value);
            if (--left > 0) b += item;
        }
        return b;
    }
    /// x, sep, y, sep, z.
    static std::string Append(const engine::Vector3Int& v, char sep);
    static std::string Append(const engine::Vector3& v, char sep);

    // ---- Building and formatting ------------------------------------------------------------
    /// Absent `a` → absent; otherwise the concatenation (absent later parts add nothing).
    static Text Append(TextArg a, TextArg b);
    static Text Append(TextArg a, TextArg b, TextArg c);
    template <class V>
    static Text Append(TextArg a, TextArg b, TextArg c, const V& value) {
        if (!a) return std::nullopt;
        std::string& builder = ResetBuilder();
        builder.append(*a);
        if (b) builder.append(*b);
        if (c) builder.append(*c);
        builder += TextOf(value);
        return builder;
    }
    /// The parts joined; absent for no parts.
    static Text Append(std::span<const std::string> parts);
    /// `head`, then each part followed by "\n" when `newline`; absent when either is absent.
    static Text Append(TextArg head, bool newline, const std::vector<std::string>* parts);

    /// Composite format: "{n}" is the text form of value n (nothing when absent or missing),
    /// "{{" and "}}" are single braces. Absent format → absent.
    template <class... V>
        requires(sizeof...(V) > 0)
    static Text Format(TextArg format, const V&... values) {
        if (!format) return std::nullopt;
        const Text texts[] = {Text(TextOf(values))...};
        return Compose(*format, texts);
    }
    /// The same with a list of values; absent list → absent.
    static Text Format(TextArg format, const std::vector<Text>* values);
    /// A list that is not const is still a list, not one value to write.
    static Text Format(TextArg format, std::vector<Text>* values) { return Format(format, static_cast<const std::vector<Text>*>(values)); }
    /// The table's format of `kind` applied to a and b; absent for a kind without entry.
    static Text Format(FormatValue kind, TextArg a, TextArg b);
    static Text Format(FormatValue kind, int a, int b);
    /// The table's format text of `kind`; absent when it has none.
    static Text FormatOf(FormatValue kind);

    /// The calling thread's scratch builder, emptied.
    static std::string& ResetBuilder();

private:
    static Text Compose(std::string_view format, std::span<const Text> values);
};

} // namespace Proj_ylm
