/*
 * Compiles PCRE2 patterns, walks their matches and fills replacement templates. Get hands out
 * shared patterns from a mutex-guarded cache; ForEachMatch is the single matching loop, and
 * Matches only collects what it visits. Expand reads the byte ranges of a Match, so it needs one
 * produced by the same pattern on the same subject. The cache is the only mutable shared state:
 * each ForEachMatch call creates its own match data and leaves the compiled code unchanged.
 */
#include "framework/data/RegexPattern.h"

#include "framework/kernel/GameFrameworkException.h"

// Must be defined before pcre2.h is included, because the header uses it to map the generic names
// to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <mutex>
#include <unordered_map>

namespace GameFramework {

namespace {

constexpr std::size_t CacheLimit = 64;
constexpr std::size_t NoGroup = std::string_view::npos;

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    // A negative length means PCRE2 gave no complete message for the code, so the bare number is
    // reported instead.
    return length < 0 ? "error " + std::to_string(code) : std::string(reinterpret_cast<const char*>(buffer));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Takes ownership of the compiled code, which the destructor frees. The capture count leaves out
// group 0, so valid group numbers run from 0 to m_groupCount.
RegexPattern::RegexPattern(pcre2_real_code_8* code) : m_code(code) {
    uint32_t count = 0;
    pcre2_pattern_info(m_code, PCRE2_INFO_CAPTURECOUNT, &count);
    m_groupCount = static_cast<int>(count);
}

RegexPattern::~RegexPattern() { pcre2_code_free(m_code); }

std::shared_ptr<const RegexPattern> RegexPattern::Get(std::string_view pattern) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const RegexPattern>> cache;
    // Held through lookup, compilation and insertion, so two threads asking for the same new
    // pattern cannot both compile it.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(std::string(pattern)); it != cache.end()) return it->second;

    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    // Makes LF the only line ending, so '.' matches a '\r' whatever default the PCRE2 library was
    // built with.
    pcre2_set_newline(context, PCRE2_NEWLINE_LF);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &errorOffset, context);
    pcre2_compile_context_free(context);
    // Thrown before the cache is touched, so an invalid pattern is compiled again, and throws
    // again, on the next request.
    if (!code) {
        throw GameFrameworkException("Invalid regular expression '" + std::string(pattern) + "' at offset " +
                                     std::to_string(errorOffset) + ": " + ErrorText(error) + ".");
    }
    // A full cache is emptied as a whole rather than by age. Patterns still held by callers
    // survive through their own shared_ptr.
    if (cache.size() >= CacheLimit) cache.clear();
    std::shared_ptr<const RegexPattern> compiled(new RegexPattern(code));
    cache.emplace(std::string(pattern), compiled);
    return compiled;
}

void RegexPattern::ForEachMatch(std::string_view subject, const std::function<bool(const Match&)>& visit) const {
    // The unique_ptr frees the match data on every way out, including an exception thrown by the
    // visitor.
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(m_code, nullptr), &pcre2_match_data_free);
    const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    std::size_t start = 0;
    Match match;
    // Equality is allowed so that an empty match at the very end of the subject is still found.
    // The whole subject is passed each time with a start offset, which lets look-behind see the
    // text before it.
    while (start <= subject.size()) {
        const int rc = pcre2_match(m_code, text, subject.size(), start, 0, data.get(), nullptr);
        if (rc == PCRE2_ERROR_NOMATCH) return;
        if (rc < 0) throw GameFrameworkException("Regular expression matching failed: " + ErrorText(rc) + ".");
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
        // Reset for each match because the object is reused; a visitor that wants to keep a match
        // must copy it. rc is one more than the highest group that matched, so later groups keep
        // the NoGroup range.
        match.groups.assign(static_cast<std::size_t>(m_groupCount) + 1, {NoGroup, NoGroup});
        for (int g = 0; g < rc; ++g)
            if (ovector[2 * g] != PCRE2_UNSET) match.groups[static_cast<std::size_t>(g)] = {ovector[2 * g], ovector[2 * g + 1]};
        // \K inside a look-ahead can end a match before its start; treat that as empty.
        if (match.groups[0].second < match.groups[0].first) match.groups[0].second = match.groups[0].first;
        if (!visit(match)) return;
        if (match.End() > match.Begin()) {
            start = match.End();
        } else {
            // Stepping one character on keeps an empty match from repeating forever. Bytes of the
            // form 10xxxxxx continue a UTF-8 character and are skipped: after an empty match at 0
            // before a two-byte character, the search resumes at 2, not 1.
            start = match.End() + 1;
            while (start < subject.size() && (static_cast<unsigned char>(subject[start]) & 0xC0) == 0x80) ++start;
        }
    }
}

std::vector<RegexPattern::Match> RegexPattern::Matches(std::string_view subject) const {
    std::vector<Match> all;
    ForEachMatch(subject, [&](const Match& m) {
        all.push_back(m);
        return true;
    });
    return all;
}

int RegexPattern::GroupNumber(std::string_view name) const {
    // PCRE2 expects a NUL-terminated name, which a string_view does not guarantee.
    const std::string key(name);
    const int number = pcre2_substring_number_from_name(m_code, reinterpret_cast<PCRE2_SPTR>(key.c_str()));
    return number >= 0 ? number : -1;
}

std::string RegexPattern::Expand(std::string_view replacement, const Match& match, std::string_view subject) const {
    std::string out;
    auto appendGroup = [&](int g) {
        const auto [b, e] = match.groups[static_cast<std::size_t>(g)];
        if (b != NoGroup) out.append(subject.substr(b, e - b));
    };
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        // A '$' as the last character has nothing to select and is copied as it is.
        if (c != '$' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const char next = replacement[i + 1];
        if (next == '$') {
            out += '$';
            ++i;
        } else if (next == '&') {
            appendGroup(0);
            ++i;
        } else if (next == '`') {
            out.append(subject.substr(0, match.Begin()));
            ++i;
        } else if (next == '\'') {
            out.append(subject.substr(match.End()));
            ++i;
        } else if (next == '_') {
            out.append(subject);
            ++i;
        } else if (next == '+') {
            // Takes the group with the highest number, which adds nothing if that group did not
            // take part in the match.
            if (m_groupCount > 0) appendGroup(m_groupCount);
            ++i;
        } else if (next == '{') {
            const std::size_t close = replacement.find('}', i + 2);
            const std::string_view name =
                close == std::string_view::npos ? std::string_view{} : replacement.substr(i + 2, close - i - 2);
            int group = -1;
            if (!name.empty() && IsDigit(name[0])) {
                // At most nine digits are accepted, so std::stoi cannot overflow. A name such as
                // "1a" starts with a digit but is not a number, leaves group at -1 and is not
                // looked up as a name.
                bool digits = name.size() < 10;
                for (char d : name) digits = digits && IsDigit(d);
                if (digits && std::stoi(std::string(name)) <= m_groupCount) group = std::stoi(std::string(name));
            } else if (!name.empty()) {
                group = GroupNumber(name);
            }
            if (group < 0) {
                out += c;  // not a substitution: the '$' is literal
                continue;
            }
            appendGroup(group);
            i = close;
        } else if (IsDigit(next)) {
            // The longest run of digits that still names a group.
            int group = -1;
            std::size_t end = i + 1;
            int value = 0;
            // With 3 groups, "$12" reads 1 as valid, then stops at 12, so it yields group 1
            // followed by a literal "2". With 12 groups it yields group 12. The nine-digit limit
            // keeps value within int.
            for (std::size_t k = i + 1; k < replacement.size() && IsDigit(replacement[k]) && k < i + 10; ++k) {
                value = value * 10 + (replacement[k] - '0');
                if (value > m_groupCount) break;
                group = value;
                end = k;
            }
            if (group < 0) {
                out += c;
                continue;
            }
            appendGroup(group);
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace GameFramework
