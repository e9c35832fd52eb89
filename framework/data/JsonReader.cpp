// Sections: line-break removal; the parser (object, member name, array, plain value, string);
// the entry points that turn a failure into a result with a position.
#include "framework/data/JsonReader.h"

#include "engine/io/JsonDepth.h"
#include "engine/log/AsciiText.h"
#include "framework/data/DataType.h"
#include "framework/data/JsonHelper.h"
#include "framework/data/NumberText.h"
#include "framework/data/Utf8.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFramework {

namespace {

// ---- line-break removal -------------------------------------------------------------------

/// One removal pass; `origin`, when given, keeps the original offset of every kept byte.
void RemovePass(std::string& text, std::vector<std::size_t>* origin, char breakChar, bool withSpace) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == breakChar && (!withSpace || (i + 1 < text.size() && text[i + 1] == ' '))) {
            if (withSpace) ++i;
            continue;
        }
        if (origin) (*origin)[out] = (*origin)[i];
        text[out++] = text[i];
    }
    text.resize(out);
    if (origin) origin->resize(out);
}

/// Offset of the first '\r' or '\n' at or after `from`, or the text's size.
std::size_t FindBreak(std::string_view s, std::size_t from) {
    while (from < s.size() && s[from] != '\r' && s[from] != '\n') ++from;
    return from;
}

/// What the four passes of RemoveBreaks leave, in one pass: every line break goes, and so does
/// one space right after a carriage return, or right after a line feed once those pairs are gone.
std::string RemoveBreaksOnce(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    // Most texts break their lines with '\n' alone; their breaks are found a block at a time.
    const bool hasReturn = std::memchr(s.data(), '\r', s.size()) != nullptr;
    auto findBreak = [&](std::size_t from) {
        if (hasReturn) return FindBreak(s, from);
        const void* at = std::memchr(s.data() + from, '\n', s.size() - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - s.data()) : s.size();
    };
    // The text without its "\r " pairs, one character at a time.
    auto next = [&](char& c) {
        while (i < s.size()) {
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == ' ') {
                i += 2;
                continue;
            }
            c = s[i++];
            return true;
        }
        return false;
    };
    char cur = '\0';
    bool has = next(cur);
    while (has) {
        if (cur != '\r' && cur != '\n') {
            // Up to the next break nothing is removed.
            const std::size_t end = findBreak(i);
            out += cur;
            out.append(s.substr(i, end - i));
            i = end;
            has = next(cur);
            continue;
        }
        char after = '\0';
        const bool hasAfter = next(after);
        if (cur == '\n' && hasAfter && after == ' ') {
            has = next(cur);
            continue;
        }
        cur = after;
        has = hasAfter;
    }
    return out;
}

std::string RemoveBreaks(std::string_view source, std::vector<std::size_t>* origin) {
    if (!origin) return RemoveBreaksOnce(source);
    std::string text(source);
    if (origin) {
        origin->resize(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) (*origin)[i] = i;
    }
    if (text.find_first_of("\r\n") == std::string::npos) return text;
    RemovePass(text, origin, '\r', true);
    RemovePass(text, origin, '\n', true);
    RemovePass(text, origin, '\r', false);
    RemovePass(text, origin, '\n', false);
    return text;
}

// ---- the parser ---------------------------------------------------------------------------

struct ReadFailure {
    std::string reason;
    std::size_t offset;
};

/// A plain value read: the leaf, or null; `closer` is set when the value was a stray '}' or ']'.
struct Plain {
    JsonDataPtr node;
    char closer = '\0';
};

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

unsigned HexValue(std::string_view four) {
    unsigned v = 0;
    for (char c : four) v = v * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return v;
}

bool EqualsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (engine::AsciiText::Lower(text[i]) != lower[i]) return false;
    return true;
}

/// The lists a parse collects into. Each thread keeps one, so later parses reuse its room.
struct ParseScratch {
    /// Lists longer than this give their room back after a parse instead of keeping it.
    static constexpr std::size_t KeptRoom = 4096;

    std::string raw;  ///< a member name or bare value being collected
    std::deque<std::vector<std::pair<std::string, JsonDataPtr>>> members;  ///< by depth
    std::deque<std::vector<JsonDataPtr>> items;                          ///< by depth
    bool inUse = false;

    /// Empties every list (a failed parse may leave nodes in them), keeping modest room.
    void Clear() {
        raw.clear();
        auto clear = [](auto& list) {
            if (list.capacity() > KeptRoom) std::decay_t<decltype(list)>().swap(list);
            else list.clear();
        };
        for (auto& list : members) clear(list);
        for (auto& list : items) clear(list);
    }
};

/// An integer of at most nine digits with an optional '-' (the usual id or count of a table),
/// read directly; none for any other text, which ParseDouble reads to the same value.
std::optional<double> SmallInteger(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -static_cast<double>(value) : static_cast<double>(value);
}

class Parser {
public:
    Parser(JsonHelper& reader, ParseScratch& scratch)
        : m_reader(reader), m_raw(scratch.raw), m_memberScratch(scratch.members), m_itemScratch(scratch.items) {}

    JsonDataPtr ReadRoot() {
        m_reader.NextSignificantChar();
        if (!m_reader.AtEnd() && m_reader.CurrentChar() == '{') return ReadObject();
        if (!m_reader.AtEnd() && m_reader.CurrentChar() == '[') return ReadArray();
        throw ReadFailure{"the text does not start with '{' or '['", m_reader.CurrentIndex()};
    }
    /// The text ended inside a container (or a string in it): the document was cut short.
    bool WasCut() const { return m_cut; }

private:
    struct DepthGuard {
        explicit DepthGuard(Parser& p) : parser(p) {
            if (++parser.m_depth > JsonReader::MaxDepth)
                throw ReadFailure{"nesting deeper than " + std::to_string(JsonReader::MaxDepth) + " levels",
                                  parser.m_reader.CurrentIndex()};
        }
        ~DepthGuard() { --parser.m_depth; }
        Parser& parser;
    };

    bool At(char c) const { return !m_reader.AtEnd() && m_reader.CurrentChar() == c; }
    bool AtTextEnd() const { return m_reader.AtEnd() || m_reader.Position() >= m_reader.Length(); }

    // Entered with '{' current.
    JsonDataPtr ReadObject() {
        DepthGuard guard(*this);
        // Members gather in this depth's scratch list, so the node is built at its final size.
        auto& members = Scratch(m_memberScratch);
        while (!At('}') && m_reader.Position() < m_reader.Length()) {
            if (m_reader.AtEnd()) break;
            if (!At(',')) {
                std::string name = ReadName();
                if (name.empty()) break;
                JsonDataPtr value = ReadValue();
                members.emplace_back(std::move(name), std::move(value));
            }
            m_reader.NextSignificantChar();
        }
        if (!At('}') && AtTextEnd()) m_cut = true;
        auto node = std::make_shared<JsonData>();
        node->SetObject(members);
        return node;
    }

    /// This depth's scratch list, emptied (the lists of the enclosing depths stay as they are).
    template <class List>
    List& Scratch(std::deque<List>& lists) {
        while (lists.size() < static_cast<std::size_t>(m_depth)) lists.emplace_back();
        List& list = lists[static_cast<std::size_t>(m_depth) - 1];
        list.clear();
        return list;
    }

    // Collects up to ':' (or '}' or the end), leaving ':' current; unescaped quotes and '{' drop out.
    std::string ReadName() {
        if (auto quoted = QuotedName()) return std::move(*quoted);
        const std::size_t start = m_reader.CurrentIndex();
        std::string& raw = m_raw;
        raw.clear();
        bool plain = true;  // no quote, brace or backslash to drop or decode
        while (!m_reader.AtEnd() && !At(':') && !At('}')) {
            const char c = m_reader.CurrentChar();
            plain = plain && c != '"' && c != '{' && c != '\\';
            raw += c;
            const std::string_view run = m_reader.TakeRun(':', '}', '{');
            raw.append(run);
            m_reader.NextChar();
        }
        if (plain) return std::string(NumberText::Trim(raw));
        std::string name;
        name.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (c == '"' || c == '{') continue;
            if (c == '\\') {
                const std::size_t end = DecodeEscape(raw, i, name, start);
                if (end != i) {
                    i = end;
                    continue;
                }
            }
            name += c;
        }
        const std::string_view trimmed = NumberText::Trim(name);
        return trimmed.size() == name.size() ? name : std::string(trimmed);
    }

    // The usual `"name"` followed by spaces and ':', taken straight from the text (ReadName gives
    // the same); none for anything else, which then goes the general way.
    std::optional<std::string> QuotedName() {
        if (!At('"')) return std::nullopt;
        const std::string_view text = m_reader.Text();
        const std::size_t open = m_reader.CurrentIndex();
        std::size_t i = open + 1;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"' || c == '\\' || c == ':' || c == '}' || c == '{' || c == '\r' || c == '\n') break;
            ++i;
        }
        if (i >= text.size() || text[i] != '"') return std::nullopt;
        const std::size_t close = i++;
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size() || text[i] != ':') return std::nullopt;
        m_reader.SetPosition(i);
        m_reader.NextChar();  // the ':' becomes current
        return std::string(NumberText::Trim(text.substr(open + 1, close - open - 1)));
    }

    JsonDataPtr ReadValue() {
        m_reader.NextSignificantChar();
        if (At('{')) return ReadObject();
        if (At('[')) return ReadArray();
        return ReadPlain().node;
    }

    // Entered with '[' current.
    JsonDataPtr ReadArray() {
        DepthGuard guard(*this);
        auto& items = Scratch(m_itemScratch);
        for (;;) {
            m_reader.NextSignificantChar();
            if (m_reader.AtEnd()) {
                m_cut = true;
                break;
            }
            if (At(']')) break;
            if (At('{')) {
                items.push_back(ReadObject());
            } else if (At('[')) {
                items.push_back(ReadArray());
            } else if (!At(',')) {
                Plain plain = ReadPlain();
                // A stray '}' closes the enclosing object; taking it again here would never end.
                if (plain.closer == '}') break;
                if (plain.node) items.push_back(std::move(plain.node));
            }
        }
        auto node = std::make_shared<JsonData>();
        node->SetArray(items);
        return node;
    }

    Plain ReadPlain() {
        if (At('"')) return {Leaf(ReadString())};
        const std::size_t start = m_reader.CurrentIndex();
        const std::string_view first = m_reader.Current();
        const char lead = engine::AsciiText::Lower(m_reader.CurrentChar());
        std::string& text = m_raw;
        text.assign(first);
        CollectBare(text);
        if (lead == 't' || lead == 'f') return {Leaf(EqualsLower(text, "true"))};
        if (lead == 'n' || EqualsLower(text, "null")) return {};
        if (text == "}" || text == "]") {
            m_reader.SetPosition(start);
            return {nullptr, text[0]};
        }
        const std::string_view trimmed = NumberText::Trim(text);
        auto number = SmallInteger(trimmed);
        if (!number) number = NumberText::ParseDouble(trimmed);
        if (!number) {
            throw ReadFailure{text.empty() ? std::string("a value is missing") : "'" + text + "' is not a value",
                              start};
        }
        return {Leaf(*number)};
    }

    // Appends the characters after the current one up to a quote, ',', '}', ']' or the end;
    // a quote or ',' is consumed, '}' and ']' are left for the enclosing container.
    void CollectBare(std::string& text) {
        for (;;) {
            text.append(m_reader.TakeRun(',', '}', ']'));
            m_reader.NextChar();
            if (m_reader.AtEnd()) return;
            const char c = m_reader.CurrentChar();
            if (c == '"' || c == ',') return;
            if (c == '}' || c == ']') {
                m_reader.SetPosition(m_reader.CurrentIndex());
                return;
            }
            text += c;
        }
    }

    // Entered with the opening quote current; ends after the closing quote or at the end.
    std::string ReadString() {
        std::string out;
        for (;;) {
            out.append(m_reader.TakeRun('"'));
            m_reader.NextChar();
            if (m_reader.AtEnd()) return out;
            const char c = m_reader.CurrentChar();
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            ReadEscape(out);
        }
    }

    // Entered with the backslash current. Escapes are decoded from the raw text, so one broken by
    // a line break (possible only in a text read unchanged) stays as it is.
    void ReadEscape(std::string& out) {
        const std::size_t at = m_reader.CurrentIndex();
        const std::size_t end = DecodeEscape(m_reader.Text(), at, out);
        if (end == at) {
            out += '\\';
            return;
        }
        m_reader.SetPosition(end + 1);
    }

    // Decodes the escape whose backslash is at `at`, appending to `out`; returns the offset of its
    // last character, or `at` itself when it is no escape (the backslash stays an ordinary char).
    // `base` is the offset of `text` in the whole text, for the failure's place.
    std::size_t DecodeEscape(std::string_view text, std::size_t at, std::string& out, std::size_t base = 0) {
        if (at + 1 >= text.size()) return at;
        switch (text[at + 1]) {
        case '"': out += '"'; return at + 1;
        case '\\': out += '\\'; return at + 1;
        case '/': out += '/'; return at + 1;
        case 'b': out += '\b'; return at + 1;
        case 'f': out += '\f'; return at + 1;
        case 'n': out += '\n'; return at + 1;
        case 'r': out += '\r'; return at + 1;
        case 't': out += '\t'; return at + 1;
        case 'u': break;
        default: return at;
        }
        auto unit = [&](std::size_t backslash) -> int {
            if (backslash + 6 > text.size()) return -1;
            if (text[backslash] != '\\' || text[backslash + 1] != 'u') return -1;
            for (std::size_t k = 2; k < 6; ++k)
                if (!IsHex(text[backslash + k])) return -1;
            return static_cast<int>(HexValue(text.substr(backslash + 2, 4)));
        };
        const int first = unit(at);
        if (first < 0) return at;
        if (first >= 0xDC00 && first <= 0xDFFF)
            throw ReadFailure{"unpaired surrogate in \\u escape", base + at};
        if (first >= 0xD800 && first <= 0xDBFF) {
            const int second = unit(at + 6);
            if (second < 0xDC00 || second > 0xDFFF) throw ReadFailure{"unpaired surrogate in \\u escape", base + at};
            Utf8::Append(out, 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) +
                                  (static_cast<char32_t>(second) - 0xDC00));
            return at + 11;
        }
        Utf8::Append(out, static_cast<char32_t>(first));
        return at + 5;
    }

    template <class V>
    static JsonDataPtr Leaf(V value) {
        auto leaf = std::make_shared<JsonData>();
        leaf->SetValue(JsonValue(std::move(value)));
        return leaf;
    }

    JsonHelper& m_reader;
    int m_depth = 0;
    bool m_cut = false;
    std::string& m_raw;
    std::deque<std::vector<std::pair<std::string, JsonDataPtr>>>& m_memberScratch;
    std::deque<std::vector<JsonDataPtr>>& m_itemScratch;
};

std::string Describe(std::string_view source, std::size_t offset, const std::string& reason) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < source.size(); ++i) {
        if (source[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "JSON: " + reason + " at line " + std::to_string(line) + ", column " + std::to_string(column) +
           " (offset " + std::to_string(offset) + ").";
}

} // namespace

// ---- entry points -------------------------------------------------------------------------

std::string JsonReader::RemoveLineBreaks(std::string_view text) { return RemoveBreaks(text, nullptr); }

namespace {
JsonDataPtr Parse(JsonHelper& reader, std::optional<ReadFailure>& failure, bool& cut) {
    thread_local ParseScratch threadScratch;
    std::unique_ptr<ParseScratch> ownScratch;  // should a parse ever run inside another
    ParseScratch& scratch = threadScratch.inUse ? *(ownScratch = std::make_unique<ParseScratch>()) : threadScratch;
    scratch.inUse = true;
    struct Release {
        ParseScratch& scratch;
        ~Release() {
            scratch.Clear();
            scratch.inUse = false;
        }
    } release{scratch};
    try {
        Parser parser(reader, scratch);
        JsonDataPtr root = parser.ReadRoot();
        cut = parser.WasCut();
        return root;
    } catch (ReadFailure& f) {
        failure = std::move(f);
        return nullptr;
    }
}
} // namespace

JsonReadResult JsonReader::Read(JsonHelper& reader) {
    JsonReadResult result;
    std::optional<ReadFailure> failure;
    result.root = Parse(reader, failure, result.cut);
    if (failure) {
        result.offset = failure->offset;
        result.error = Describe(reader.Text(), failure->offset, failure->reason);
    }
    return result;
}

JsonReadResult JsonReader::Read(std::string_view text) {
    if (text.empty()) return {nullptr, "JSON: the text is empty.", 0};
    // Hostile nesting is refused from the brackets alone, before anything is built for it.
    if (std::size_t at = 0; !engine::JsonTextDepthWithin(text, MaxDepth, at))
        return {nullptr, Describe(text, at, "nesting deeper than " + std::to_string(MaxDepth) + " levels"), at};
    // Without line breaks the text is read where it lies; else once, without them.
    const bool unbroken = FindBreak(text, 0) == text.size();
    JsonHelper reader = unbroken ? JsonHelper::Over(text) : JsonHelper(RemoveBreaksOnce(text));
    std::optional<ReadFailure> failure;
    JsonReadResult result;
    result.root = Parse(reader, failure, result.cut);
    if (failure) {
        if (unbroken) {
            result.offset = std::min(failure->offset, text.size());
        } else {
            // Only a failure pays for mapping its offset back to the text as given.
            std::vector<std::size_t> origin;
            RemoveBreaks(text, &origin);
            result.offset = failure->offset < origin.size() ? origin[failure->offset] : text.size();
        }
        result.error = Describe(text, result.offset, failure->reason);
    }
    return result;
}

} // namespace GameFramework
