/*
 * Reads numbers, vectors, lists and maps out of separator-delimited text and writes them back in
 * the same layout. Every reader first passes its text through StringRemoveEmpty, then splits and
 * parses what is left, and a number that cannot be read becomes a default instead of an error.
 * Writers turn single values into text with TextOf and mostly gather them in the string that
 * ResetBuilder hands out. That string is shared by its users on one thread, so a result has to be
 * copied out before the next function that uses it starts.
 */
#include "game/support/MVRStringTool.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_set>

namespace Proj_ylm {

namespace {

// ---- Single values ------------------------------------------------------------------------------

/// Length of the white-space character (code point) starting at `at`, or 0 when there is none.
std::size_t WhiteSpaceLength(std::string_view s, std::size_t at) {
    // `at` must lie inside the text, which is taken as UTF-8: the first byte picks the candidates
    // and the following bytes decide.
    const auto c = static_cast<unsigned char>(s[at]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    // Bytes past the end read as 0, which no test below accepts, so a sequence cut off by the end
    // of the text is not white space.
    auto byte = [&](std::size_t i) { return at + i < s.size() ? static_cast<unsigned char>(s[at + i]) : 0u; };
    if (c == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;                                    // U+0085, U+00A0
    if (c == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;                                     // U+1680
    const unsigned third = byte(2);
    if (c == 0xE2 && byte(1) == 0x80 && ((third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF))
        return 3;                                                                                      // U+2000..200A, 2028, 2029, 202F
    if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;                                     // U+205F
    if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;                                     // U+3000
    return 0;
}

// Succeeds only when the whole text is one number that fits I. On failure `out` holds nothing to
// rely on, so callers choose their default by the returned flag.
template <class I>
bool ParseInteger(std::string_view s, I& out) {
    // from_chars takes a leading "-" but no "+", so the plus is removed here. The digit test after
    // it keeps "+-5" from passing as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() < '0' || s.front() > '9') return false;
    }
    if (s.empty()) return false;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Reaching the end matters as much as the error code: "12ab" parses as 12 without an error but
    // stops early, and "2147483648" is out of range for a 32-bit int.
    return error == std::errc() && end == s.data() + s.size();
}

/// Checks the float syntax and gives the text from_chars reads (no "+", no group separators).
bool NormaliseFloat(std::string_view s, std::string& out) {
    // The syntax is checked by hand because from_chars would also accept words such as "inf" and
    // "nan". For example "+1,234.5E+3" becomes "1234.5e+3".
    out.clear();
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') out += '-';
        ++i;
    }
    bool digits = false;
    bool integerDigitSeen = false;
    for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ','); ++i) {
        // Groups need not have three digits: "1,2,,3" gives "123". A comma after the decimal point
        // ends the scan early and fails the final length test.
        if (s[i] == ',') {
            if (!integerDigitSeen) return false;  // a group separator needs a digit before it
            continue;
        }
        integerDigitSeen = digits = true;
        out += s[i];
    }
    if (i < s.size() && s[i] == '.') {
        out += s[i++];
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            digits = true;
            out += s[i];
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass while "." and "-" do
    // not.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out += 'e';
        ++i;
        // A plus sign is kept here, since from_chars accepts it in the exponent although not in
        // front of the number.
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
        bool exponentDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            exponentDigits = true;
            out += s[i];
        }
        if (!exponentDigits) return false;
    }
    return i == s.size();
}

template <class F>
std::string FloatText(F value, int precision) {
    // These two cases fix the spelling of the special values, which to_chars would write as "nan"
    // and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // to_chars ignores the locale, so the decimal point is always "." as the float reader expects.
    // The general form drops trailing zeros: 2.50 is written "2.5".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    std::string text(buffer, error == std::errc() ? end : buffer);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

/// The pieces of an already cleaned text between separators, empty pieces kept.
void SplitViews(std::string_view cleaned, char sep, std::vector<std::string_view>& out) {
    // The pieces point into the memory behind `cleaned`, which must outlive them. There is always
    // at least one piece, and a trailing separator adds an empty one: "a,,b," gives "a", "", "b",
    // "".
    out.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = cleaned.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(cleaned.substr(start));
            return;
        }
        out.push_back(cleaned.substr(start, at - start));
        start = at + 1;
    }
}

/// StringToIntArray of a piece that is already clean (cleaning twice changes nothing).
std::optional<std::vector<int>> IntArrayOfClean(std::string_view cleaned, char sep, int def,
                                                std::vector<std::string_view>& scratch) {
    // Without this test an empty text would split into one empty piece and come back as an array
    // holding just `def`.
    if (cleaned.empty()) return std::nullopt;
    SplitViews(cleaned, sep, scratch);
    std::vector<int> values;
    values.reserve(scratch.size());
    for (std::string_view piece : scratch) {
        int value = 0;
        // A piece that fails keeps its place, so positions stay aligned with the text: "1,,x" with
        // a default of 7 gives 1, 7, 7.
        values.push_back(ParseInteger(piece, value) ? value : def);
    }
    return values;
}

template <class T, class Read>
std::optional<std::vector<T>> ReadArray(TextArg text, char sep, Read read) {
    // The pieces arrive cleaned, and `read` gets each one, empty ones included. The result
    // therefore has as many values as the text has pieces.
    auto pieces = MVRStringTool::StringToStrArray(text, sep);
    if (!pieces) return std::nullopt;
    std::vector<T> values;
    values.reserve(pieces->size());
    for (const std::string& piece : *pieces) values.push_back(read(piece));
    return values;
}

template <class T>
Text Join(std::span<const T> values, char sep) {
    if (values.empty()) return std::nullopt;
    // `b` is the thread's shared builder, so the TextOf calls in the loop must not reach
    // ResetBuilder, which would wipe the text gathered so far. Returning `b` copies it, and the
    // builder stays with the thread.
    std::string& b = MVRStringTool::ResetBuilder();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) b += sep;
        b += MVRStringTool::TextOf(values[i]);
    }
    return b;
}

/// Walks the items of a map text: calls `add(key, value)` for every item of at least two parts.
template <class Add>
bool ForEachItem(TextArg text, char kv, char item, Add add) {
    auto items = MVRStringTool::StringToStrArray(text, item);
    if (!items) return false;
    for (const std::string& entry : *items) {
        auto parts = MVRStringTool::StringToStrArray(entry, kv);
        // With ":" and ";" the text "a:1;b;c:3:9" yields (a, 1) and (c, 3): "b" has no second
        // part, and the third part "9" is ignored. "a:" still counts, with an empty value. The
        // answer is false only for a text with nothing left after cleaning, not for one whose
        // items were all skipped.
        if (!parts || parts->size() < 2) continue;
        add((*parts)[0], (*parts)[1]);
    }
    return true;
}

} // namespace

// ---- Text forms -----------------------------------------------------------------------------------

std::string MVRStringTool::TextOf(int value) { return std::to_string(value); }
std::string MVRStringTool::TextOf(std::int64_t value) { return std::to_string(value); }
// Seven digits hide the binary rounding of a float, so 0.1f is written "0.1".
std::string MVRStringTool::TextOf(float value) { return FloatText(value, 7); }
// Fifteen digits do the same for doubles: 0.1 + 0.2 is written "0.3".
std::string MVRStringTool::TextOf(double value) { return FloatText(value, 15); }

std::string& MVRStringTool::ResetBuilder() {
    // The initialiser runs once per thread. Later calls hand out the same string, so a reference
    // from an earlier call sees its text vanish, and a text argument must not be a view into it.
    thread_local std::string builder = [] {
        std::string b;
        b.reserve(1024);
        return b;
    }();
    builder.clear();
    return builder;
}

// ---- Cleaning and splitting -----------------------------------------------------------------------

Text MVRStringTool::StringRemoveEmpty(TextArg text) {
    if (!text || text->empty()) return std::nullopt;
    std::string cleaned;
    cleaned.reserve(text->size());
    for (std::size_t i = 0; i < text->size();) {
        // White space goes everywhere, not just at the ends, so "1 2" reads as the number 12.
        // Other multi-byte characters are copied byte by byte, and their continuation bytes cannot
        // be mistaken for the first byte of a white-space character.
        if (const std::size_t n = WhiteSpaceLength(*text, i)) {
            i += n;
            continue;
        }
        cleaned += (*text)[i++];
    }
    return cleaned;
}

std::optional<std::vector<std::string>> MVRStringTool::StringToStrArray(TextArg text, char sep) {
    const Text cleaned = StringRemoveEmpty(text);
    // A text of white space alone comes back from the cleaning present but empty, so both states
    // are tested. As cleaning precedes splitting, a white-space `sep` never splits anything.
    if (!cleaned || cleaned->empty()) return std::nullopt;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = cleaned->find(sep, start);
        if (at == std::string::npos) {
            // Each piece is an owned copy, because `cleaned` ends with this call.
            pieces.push_back(cleaned->substr(start));
            return pieces;
        }
        pieces.push_back(cleaned->substr(start, at - start));
        start = at + 1;
    }
}

std::optional<std::vector<std::string>> MVRStringTool::StringToStrList(TextArg text, char sep) {
    auto pieces = StringToStrArray(text, sep);
    if (!pieces) return std::nullopt;
    std::vector<std::string> distinct;
    // The set holds its own copy of each piece, which leaves the original free to be moved into
    // the result. "b,a,b,," gives "b", "a" and one empty piece. The integer, long and float list
    // readers keep duplicates.
    std::unordered_set<std::string> seen;
    for (std::string& piece : *pieces)
        if (seen.insert(piece).second) distinct.push_back(std::move(piece));
    return distinct;
}

// ---- Number readers -------------------------------------------------------------------------------

int MVRStringTool::StringToInt(TextArg text, int def) {
    const Text cleaned = StringRemoveEmpty(text);
    int value = 0;
    return cleaned && ParseInteger(*cleaned, value) ? value : def;
}

std::int64_t MVRStringTool::StringToLong(TextArg text, std::int64_t def) {
    const Text cleaned = StringRemoveEmpty(text);
    std::int64_t value = 0;
    return cleaned && ParseInteger(*cleaned, value) ? value : def;
}

float MVRStringTool::StringToFloat(TextArg text, float def) {
    const Text cleaned = StringRemoveEmpty(text);
    std::string normal;
    if (!cleaned || !NormaliseFloat(*cleaned, normal)) return def;
    // Read as a float directly: a text that rounds to the largest float is that float, not an
    // overflow of a double read first.
    float value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (end != normal.data() + normal.size()) return def;
    if (error == std::errc::result_out_of_range) {
        // Tiny magnitudes underflow to zero; huge ones are no float.
        const auto e = normal.find('e');
        // The exponent's sign tells the two cases apart: "1e-60" gives 0 and "1e60" gives `def`.
        // The search starts at the "e", so the leading minus of "-1e60" is not taken for a
        // negative exponent.
        return e != std::string::npos && normal.find('-', e) != std::string::npos ? 0.0f : def;
    }
    if (error != std::errc() || !std::isfinite(value)) return def;
    return value;
}

std::optional<std::vector<int>> MVRStringTool::StringToIntArray(TextArg text, char sep, int def) {
    const Text cleaned = StringRemoveEmpty(text);
    // Unlike the long and float arrays, this one cleans once and parses views instead of copying
    // each piece. A text of white space alone is turned into an absent result by IntArrayOfClean.
    if (!cleaned) return std::nullopt;
    std::vector<std::string_view> scratch;
    return IntArrayOfClean(*cleaned, sep, def, scratch);
}

std::optional<std::vector<std::int64_t>> MVRStringTool::StringToLongArray(TextArg text, char sep, std::int64_t def) {
    return ReadArray<std::int64_t>(text, sep, [def](const std::string& p) { return StringToLong(p, def); });
}

std::optional<std::vector<float>> MVRStringTool::StringToFloatArray(TextArg text, char sep, float def) {
    return ReadArray<float>(text, sep, [def](const std::string& p) { return StringToFloat(p, def); });
}

// ---- Vector readers -------------------------------------------------------------------------------

engine::Vector3 MVRStringTool::StringToVector3(TextArg text, char sep) {
    auto values = StringToFloatArray(text, sep, 0.0f);
    // A short text loses even its readable numbers: "1_2" gives the zero vector, while "1__3" has
    // three pieces and gives (1, 0, 3). Pieces after the third are ignored.
    if (!values || values->size() < 3) return engine::Vector3::Zero();
    return {(*values)[0], (*values)[1], (*values)[2]};
}

engine::Vector3Int MVRStringTool::StringToVector3Int(TextArg text, char sep) {
    auto values = StringToIntArray(text, sep, 0);
    if (!values || values->size() < 3) return engine::Vector3Int::Zero();
    return {(*values)[0], (*values)[1], (*values)[2]};
}

std::optional<std::vector<engine::Vector3>> MVRStringTool::StringToVector3Array(TextArg text, char inner, char outer) {
    // An empty or short piece becomes a zero vector instead of being dropped, so indexes match the
    // pieces of the text.
    return ReadArray<engine::Vector3>(text, outer, [inner](const std::string& p) { return StringToVector3(p, inner); });
}

// ---- Nested lists and maps ------------------------------------------------------------------------

IntArrayList& MVRStringTool::StringToIntArrayList(TextArg text, char inner, char outer, int def, IntArrayList& target) {
    const Text cleaned = StringRemoveEmpty(text);
    if (!cleaned || cleaned->empty()) return target;
    // Two separate buffers are needed: IntArrayOfClean clears and refills `scratch` for each piece
    // while the loop still walks `pieces`.
    std::vector<std::string_view> pieces, scratch;
    SplitViews(*cleaned, outer, pieces);
    // With "," and "|" and a default of 0, "1,2||x" appends {1, 2}, an absent entry and {0}. The
    // absent entry keeps later arrays at their positions.
    for (std::string_view piece : pieces) target.push_back(IntArrayOfClean(piece, inner, def, scratch));
    return target;
}

std::optional<IntArrayList> MVRStringTool::StringToIntArrayList(TextArg text, char inner, char outer, int def) {
    // The appending overload answers `target` in either case and cannot report an empty text, so
    // that is tested here first.
    if (!StringRemoveEmpty(text).value_or("").size()) return std::nullopt;
    IntArrayList list;
    StringToIntArrayList(text, inner, outer, def, list);
    return list;
}

std::optional<OrderedDictionary<std::string, std::string>> MVRStringTool::StringToStrVStrDic(TextArg text, char kv, char item) {
    OrderedDictionary<std::string, std::string> map;
    // Absent means that the text was blank. A text without one usable item, such as "abc", gives a
    // present but empty map.
    if (!ForEachItem(text, kv, item, [&](const std::string& k, const std::string& v) { map[k] = v; })) return std::nullopt;
    return map;
}

std::optional<OrderedDictionary<std::string, int>> MVRStringTool::StringToStrVIntDic(TextArg text, char kv, char item) {
    OrderedDictionary<std::string, int> map;
    if (!ForEachItem(text, kv, item, [&](const std::string& k, const std::string& v) { map[k] = StringToInt(v, 0); }))
        return std::nullopt;
    return map;
}

std::optional<OrderedDictionary<int, std::string>> MVRStringTool::StringToIntVStrDic(TextArg text, char kv, char item) {
    OrderedDictionary<int, std::string> map;
    // All unreadable keys fall on -1, so several of them share one entry and the last value stays.
    if (!ForEachItem(text, kv, item, [&](const std::string& k, const std::string& v) { map[StringToInt(k, -1)] = v; }))
        return std::nullopt;
    return map;
}

OrderedDictionary<int, int>& MVRStringTool::StringToIntVIntDic(TextArg text, char kv, char item, OrderedDictionary<int, int>& target) {
    // The answer of ForEachItem is dropped on purpose of the contract: a blank text simply leaves
    // `target` as it was, and entries whose keys do not occur in the text stay.
    ForEachItem(text, kv, item, [&](const std::string& k, const std::string& v) { target[StringToInt(k, 0)] = StringToInt(v, 0); });
    return target;
}

OrderedDictionary<int, int> MVRStringTool::StringToIntVIntDic(TextArg text, char kv, char item) {
    OrderedDictionary<int, int> map;
    StringToIntVIntDic(text, kv, item, map);
    return map;
}

// ---- Writers --------------------------------------------------------------------------------------

Text MVRStringTool::ArrayToString(std::span<const int> values, char sep) { return Join(values, sep); }
Text MVRStringTool::ArrayToString(std::span<const std::int64_t> values, char sep) { return Join(values, sep); }
Text MVRStringTool::ArrayToString(std::span<const float> values, char sep) { return Join(values, sep); }
// Strings are written as they are, without escaping. A string that contains `sep` or white space
// therefore reads back differently.
Text MVRStringTool::ArrayToString(std::span<const std::string> values, char sep) { return Join(values, sep); }

Text MVRStringTool::ListToString(const IntArrayList& arrays, char inner, char outer) {
    std::vector<std::string> pieces;
    // The test guarantees that ArrayToString has a result to dereference. Positions are not kept:
    // {1, 2}, absent, {3} is written "1,2|3" and reads back as two arrays.
    for (const auto& array : arrays)
        if (array && !array->empty()) pieces.push_back(*ArrayToString(*array, inner));
    // The inner texts are finished and owned before this outer join empties the shared builder
    // again. When every array was left out, `pieces` is empty and the result is absent.
    return ListToString(std::span<const std::string>(pieces), outer);
}

Text MVRStringTool::ListToString(std::span<const std::vector<int>> arrays, char inner, char outer) {
    std::vector<std::string> pieces;
    for (const auto& array : arrays)
        if (!array.empty()) pieces.push_back(*ArrayToString(array, inner));
    return ListToString(std::span<const std::string>(pieces), outer);
}

Text MVRStringTool::ArrayToString(std::span<const engine::Vector3> vectors, char inner, char outer) {
    std::vector<std::string> pieces;
    // Every vector is written, zero vectors too, so the number of pieces equals the number of
    // vectors.
    for (const auto& v : vectors) pieces.push_back(Append(v, inner));
    return ListToString(std::span<const std::string>(pieces), outer);
}

Text MVRStringTool::ArrayToString(std::span<const engine::Vector3Int> vectors, char inner, char outer) {
    std::vector<std::string> pieces;
    for (const auto& v : vectors) pieces.push_back(Append(v, inner));
    return ListToString(std::span<const std::string>(pieces), outer);
}

// The vector forms build their own text: they also serve as value forms inside other writers.
std::string MVRStringTool::Append(const engine::Vector3Int& v, char sep) {
    // Each sum starts with a string, so `sep` is appended as a character. Added straight to a
    // number it would count as its character code.
    return TextOf(v.x) + sep + TextOf(v.y) + sep + TextOf(v.z);
}

std::string MVRStringTool::Append(const engine::Vector3& v, char sep) {
    // With "_" the vector (1, 2.5, -3) gives "1_2.5_-3". DictionaryToString reaches this through
    // TextOf while it is filling the shared builder, so ResetBuilder must not be called here.
    return TextOf(v.x) + sep + TextOf(v.y) + sep + TextOf(v.z);
}

// ---- Building and formatting ----------------------------------------------------------------------

Text MVRStringTool::Append(TextArg a, TextArg b) { return Append(a, b, std::nullopt); }

Text MVRStringTool::Append(TextArg a, TextArg b, TextArg c) {
    // Only the first part decides whether there is a result; an empty but present `a` still lets
    // the others through.
    if (!a) return std::nullopt;
    std::string& builder = ResetBuilder();
    builder.append(*a);
    if (b) builder.append(*b);
    if (c) builder.append(*c);
    return builder;
}

Text MVRStringTool::Append(std::span<const std::string> parts) {
    // Only a missing list of parts is absent; parts that are all empty strings give a present,
    // empty text.
    if (parts.empty()) return std::nullopt;
    std::string& builder = ResetBuilder();
    for (const std::string& part : parts) builder += part;
    return builder;
}

Text MVRStringTool::Append(TextArg head, bool newline, const std::vector<std::string>* parts) {
    if (!head || !parts) return std::nullopt;
    std::string& builder = ResetBuilder();
    builder.append(*head);
    for (const std::string& part : *parts) {
        builder += part;
        // The line break follows every part, the last included, but not the head: "A" with "b" and
        // "c" gives "Ab", a break, "c" and a break. An empty list gives the head alone.
        if (newline) builder += '\n';
    }
    return builder;
}

Text MVRStringTool::Compose(std::string_view format, std::span<const Text> values) {
    std::string& b = ResetBuilder();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives the plain text "{0}",
        // and "{{{0}}}" gives the value inside single braces.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            b += c;
            ++i;
            continue;
        }
        if (c == '{') {
            // "{n}": the value's text; anything else stays as written.
            std::size_t close = format.find('}', i + 1);
            std::size_t index = 0;
            const std::string_view number = close == std::string_view::npos ? std::string_view{} : format.substr(i + 1, close - i - 1);
            // The index must fill the braces completely and be plain digits. "{0:D2}", "{ 0}" and
            // "{-1}" are no placeholders and are copied unchanged.
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
            if (!number.empty() && error == std::errc() && end == number.data() + number.size()) {
                // An index without a value removes the placeholder from the result. Inserted text
                // is not scanned again, so braces inside a value stay as they are.
                if (index < values.size() && values[index]) b += *values[index];
                // The loop's own increment then steps past the closing brace.
                i = close;
                continue;
            }
        }
        // A brace that opens no placeholder is copied alone and the scan goes on right behind it,
        // so in "{a{0}" the inner "{0}" is still replaced.
        b += c;
    }
    return b;
}

Text MVRStringTool::Format(TextArg format, const std::vector<Text>* values) {
    if (!format || !values) return std::nullopt;
    return Compose(*format, *values);
}

Text MVRStringTool::FormatOf(FormatValue kind) {
    // The table is built on the first call and only read afterwards. A new kind needs a row here,
    // or every Format by kind answers absent for it.
    static const std::map<FormatValue, std::string> table = {
        {FormatValue::value_value, "{0}_{1}"},
        {FormatValue::value_percent, "{0}%"},
        {FormatValue::parenth_value_parenth, "({0})"},
        {FormatValue::x_value, "x{0}"},
        {FormatValue::value_slicer_value, "{0}/{1}"},
        {FormatValue::value_s, "{0}s"},
        {FormatValue::value_col_value, "{0}:{1}"},
        {FormatValue::value_col_value_col_value, "{0}:{1}:{2}"},
        {FormatValue::LvPoint_value, "Lv.{0}"},
        {FormatValue::Level_value, "Level_{0}"},
    };
    auto it = table.find(kind);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

Text MVRStringTool::Format(FormatValue kind, TextArg a, TextArg b) {
    const Text format = FormatOf(kind);
    if (!format) return std::nullopt;
    // An absent argument stays absent and leaves its placeholder blank: value_slicer_value with
    // "3" and no second text gives "3/".
    const Text values[] = {a ? Text(std::string(*a)) : std::nullopt, b ? Text(std::string(*b)) : std::nullopt};
    return Compose(*format, values);
}

// Both numbers are always converted, but a format that names only "{0}" ignores the second:
// value_percent with 50 and 0 gives "50%". The temporary strings live until the call returns, so
// the views into them stay valid.
Text MVRStringTool::Format(FormatValue kind, int a, int b) { return Format(kind, TextOf(a), TextOf(b)); }

} // namespace Proj_ylm
