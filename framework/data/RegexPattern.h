#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct pcre2_real_code_8;

namespace GameFramework {

/// A compiled regular expression (PCRE2, UTF-8 with Unicode classes, look-ahead and
/// look-behind) with the match order and replacement syntax of the framework's original
/// regular-expression engine: after an empty match the search resumes one character later, and
/// replacements take $n, ${n}, ${name}, $&, $`, $', $+, $_ and $$.
class RegexPattern {
public:
    /// One match: byte ranges of the whole match (group 0) and of each group; a group that did
    /// not take part has the range (npos, npos).
    struct Match {
        std::vector<std::pair<std::size_t, std::size_t>> groups;
        std::size_t Begin() const { return groups[0].first; }
        std::size_t End() const { return groups[0].second; }
    };

    /// The compiled pattern, shared from a small cache; throws GameFrameworkException with the
    /// compiler's message and offset when the pattern is invalid.
    static std::shared_ptr<const RegexPattern> Get(std::string_view pattern);

    RegexPattern(const RegexPattern&) = delete;
    RegexPattern& operator=(const RegexPattern&) = delete;
    ~RegexPattern();

    /// Visits every match of `subject` in order until `visit` returns false. Invalid UTF-8 in the
    /// subject never matches. Throws GameFrameworkException when matching gives up (match limits).
    void ForEachMatch(std::string_view subject, const std::function<bool(const Match&)>& visit) const;
    /// Every match of `subject` in order.
    std::vector<Match> Matches(std::string_view subject) const;
    /// `replacement` with its substitutions filled from one match of `subject`.
    std::string Expand(std::string_view replacement, const Match& match, std::string_view subject) const;

private:
    explicit RegexPattern(pcre2_real_code_8* code);
    int GroupNumber(std::string_view name) const;

    pcre2_real_code_8* m_code;
    int m_groupCount = 0;
};

} // namespace GameFramework
