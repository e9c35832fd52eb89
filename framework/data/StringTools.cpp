/*
 * Implements the text helpers as static functions that keep no state between calls. The
 * regular-expression ones fetch a pattern from RegexPattern::Get and build their result in a
 * ForEachMatch visitor, whose return value decides whether the search goes on. The plain ones
 * search the UTF-8 bytes directly, and version comparison splits both texts and compares them part
 * by part as numbers. Offsets are byte positions throughout.
 */
#include "framework/data/StringTools.h"

#include "framework/data/NumberText.h"
#include "framework/data/RegexPattern.h"
#include "framework/data/Utf8.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>

namespace GameFramework {

namespace {

std::string Encoded(char32_t ch) {
    std::string out;
    Utf8::Append(out, ch);
    return out;
}

std::vector<std::string> AllMatches(std::string_view text, std::string_view pattern) {
    std::vector<std::string> matches;
    RegexPattern::Get(pattern)->ForEachMatch(text, [&](const RegexPattern::Match& m) {
        matches.emplace_back(text.substr(m.Begin(), m.End() - m.Begin()));
        return true;
    });
    return matches;
}

// Gives at least one part and keeps empty ones: "1..2" becomes "1", "" and "2", and an empty text
// becomes one empty part.
std::vector<std::string> Components(std::string_view version) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        parts.emplace_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// A missing component counts as 0, which makes "1.2" equal to "1.2.0".
std::int32_t Component(const std::vector<std::string>& parts, std::size_t i, std::string_view version) {
    if (i >= parts.size()) return 0;
    auto value = NumberText::ParseInt32(parts[i]);
    if (!value) {
        throw GameFrameworkException("Version component '" + parts[i] + "' of '" + std::string(version) +
                                     "' is not a 32-bit integer.");
    }
    return *value;
}

} // namespace

StringTools& StringTools::Instance() {
    static StringTools instance;
    return instance;
}

// Replacing single bytes cannot damage a UTF-8 character, since the bytes of multi-byte characters
// are all 0x80 or above.
std::string StringTools::ChangePathFormat(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// The greedy .+ runs to the last '.' that the look-ahead can find, so "a.tar.gz" gives "a.tar". It
// needs at least one character before the dot, so ".cfg" does not match and comes back whole.
std::string StringTools::RemoveExName(std::string_view fileName) {
    auto stem = GetFirstMatch(fileName, R"(.+(?=\.))");
    return stem ? *stem : std::string(fileName);
}

// The class excludes dots and the match must reach the end, so "a.tar.gz" gives "gz". A name
// ending in '.' gives none, because at least one character must follow the dot.
std::optional<std::string> StringTools::GetExName(std::string_view fileName) {
    return GetFirstMatch(fileName, R"((?<=\.)[^\.]+$)");
}

std::optional<std::string> StringTools::GetFirstMatch(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    std::optional<std::string> first;
    RegexPattern::Get(pattern)->ForEachMatch(text, [&](const RegexPattern::Match& m) {
        // The visitor stops after the first match even when it is empty, so a later non-empty
        // match is not considered.
        if (m.End() > m.Begin()) first = std::string(text.substr(m.Begin(), m.End() - m.Begin()));
        return false;
    });
    return first;
}

std::optional<std::vector<std::string>> StringTools::GetAllMatchs(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    auto matches = AllMatches(text, pattern);
    if (matches.empty()) return std::nullopt;
    return matches;
}

std::optional<std::vector<std::string>> StringTools::GetAllMatchs2(std::string_view text, std::string_view pattern) {
    return GetAllMatchs(text, pattern);
}

std::optional<std::string> StringTools::Replace(std::string_view text, std::string_view pattern,
                                                std::string_view replacement) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    const auto regex = RegexPattern::Get(pattern);
    std::string out;
    // Marks the end of the last replaced match; the text between it and the next match is copied
    // unchanged. Replacing "[0-9]" with "#" in "a1b2" gives "a#b#". Without a match the whole text
    // is returned, not none.
    std::size_t copied = 0;
    regex->ForEachMatch(text, [&](const RegexPattern::Match& m) {
        out.append(text.substr(copied, m.Begin() - copied));
        out += regex->Expand(replacement, m, text);
        copied = m.End();
        return true;
    });
    out.append(text.substr(copied));
    return out;
}

std::optional<std::string> StringTools::RemoveReturn(std::string_view text) { return Replace(text, "\r\n|\r|\n", ""); }

std::optional<std::vector<std::string>> StringTools::Split(std::string_view text, std::string_view pattern) {
    if (text.empty() || pattern.empty()) return std::nullopt;
    std::vector<std::string> segments;
    std::size_t start = 0;
    RegexPattern::Get(pattern)->ForEachMatch(text, [&](const RegexPattern::Match& m) {
        segments.emplace_back(text.substr(start, m.Begin() - start));
        start = m.End();
        return true;
    });
    // The rest after the last match is added even when empty: splitting "a,b," at "," gives "a",
    // "b" and "". Without a match the result is the whole text as one segment.
    segments.emplace_back(text.substr(start));
    return segments;
}

std::optional<std::vector<std::string>> StringTools::Split2(std::string_view text, std::string_view pattern) {
    return Split(text, pattern);
}

// Accepts "-12", "3.5" and "3."; rejects ".5" and "+1", since a digit must come first apart from
// the optional '-'.
bool StringTools::IsNumber(std::string_view text) {
    bool matched = false;
    RegexPattern::Get(R"(^\-?[0-9]+(\.[0-9]*)?$)")->ForEachMatch(text, [&](const RegexPattern::Match&) {
        matched = true;
        return false;
    });
    return matched;
}

std::optional<std::vector<std::string>> StringTools::SplitStr(std::string_view text, char32_t separator) {
    if (text.empty()) return std::nullopt;
    // The separator may take several bytes, so it is searched for as its encoded sequence and
    // skipped by that length.
    const std::string sep = Encoded(separator);
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) break;
        segments.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    segments.emplace_back(text.substr(start));
    return segments;
}

std::string StringTools::SubstringIndexOf(std::string_view text, char32_t ch, int n) {
    if (n < 0) return std::string(text);
    const std::string needle = Encoded(ch);
    // Remembers the latest occurrence for when there are fewer than n + 1. In "a/b/c" with '/', n
    // = 0 gives "a" and n = 1 gives "a/b"; n = 5 runs out and also gives "a/b".
    std::size_t last = std::string_view::npos;
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + needle.size())) {
        if (count == n) return std::string(text.substr(0, at));
        last = at;
        ++count;
    }
    return std::string(last == std::string_view::npos ? text : text.substr(0, last));
}

// The placeholder count bounds the numbers tried, whatever numbers the text contains. "{0} {0}"
// counts two, so {0} and {1} are tried, while a lone "{5}" counts one, so only {0} is tried and
// "{5}" stays.
std::string StringTools::Format(std::string_view text, const ObjectArray& values) {
    std::size_t placeholders = 0;
    RegexPattern::Get(R"(\{[0-9]+\})")->ForEachMatch(text, [&](const RegexPattern::Match&) {
        ++placeholders;
        return true;
    });
    std::string out(text);
    for (std::size_t i = 0; i < placeholders && i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const std::string value = values[i].ToString();
        // The search resumes behind the inserted value, so a value containing its own placeholder
        // cannot cause an endless loop.
        for (std::size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, at + value.size()))
            out.replace(at, placeholder.size(), value);
    }
    return out;
}

bool StringTools::isNeedUpdata(std::string_view offered, std::string_view installed) {
    if (installed.empty()) return true;
    const auto offeredParts = Components(offered);
    const auto installedParts = Components(installed);
    const std::size_t count = std::max(offeredParts.size(), installedParts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t a = Component(offeredParts, i, offered);
        const std::int32_t b = Component(installedParts, i, installed);
        // The first differing component decides, compared as numbers: "1.10" is newer than "1.9".
        // Components after it are not parsed, so a malformed one there does not throw.
        if (a != b) return a > b;
    }
    return false;
}

std::vector<std::uint64_t> StringTools::String2Unicodes(std::string_view text) {
    std::vector<std::uint64_t> codes;
    for (char16_t unit : Utf8::ToUtf16(text)) codes.push_back(unit);
    return codes;
}

// The first unit lands in the lowest 16 bits: "AB" gives 0x41 | 0x42 << 16 = 0x420041. Each unit
// is widened to 64 bits before shifting, as shifts of 32 and 48 would exceed a 32-bit int. An
// empty text gives 0.
std::uint64_t StringTools::String2Unicode(std::string_view text) {
    std::uint64_t value = 0;
    const std::u16string units = Utf8::ToUtf16(text);
    // Units past the fourth would land beyond 64 bits.
    for (std::size_t i = 0; i < units.size() && i < 4; ++i) value |= static_cast<std::uint64_t>(units[i]) << (16 * i);
    return value;
}

} // namespace GameFramework
