#include "engine/io/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

bool JsonDepthWithin(const nlohmann::json& j, int maxDepth) {
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&j, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (depth + 1 > maxDepth) return false;
        for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

bool JsonTextDepthWithin(std::string_view text, int maxDepth) {
    std::size_t end = 0;
    return JsonTextDepthWithin(text, maxDepth, end);
}

namespace {

enum : unsigned char { kOther, kQuote, kOpen, kClose };

/// Class of every byte for the bracket walk.
constexpr auto kByteClass = [] {
    std::array<unsigned char, 256> table{};
    table[static_cast<unsigned char>('"')] = kQuote;
    table[static_cast<unsigned char>('[')] = table[static_cast<unsigned char>('{')] = kOpen;
    table[static_cast<unsigned char>(']')] = table[static_cast<unsigned char>('}')] = kClose;
    return table;
}();

/// Just past the quote that closes the text starting at `p`, or `last` when none does; a
/// backslash takes the byte after it with it. Each byte is looked at a bounded number of times.
const char* SkipString(const char* p, const char* last) {
    auto find = [last](const char* from, char c) {
        return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(last - from)));
    };
    const char* quote = find(p, '"');
    while (quote) {
        const auto* escape = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(quote - p)));
        if (!escape) return quote + 1;
        p = escape + 2;                   // at most just past `quote`
        if (p > quote) quote = find(p, '"');  // that quote was escaped
    }
    return last;
}

} // namespace

bool JsonTextDepthWithin(std::string_view text, int maxDepth, std::size_t& end) {
    end = text.size();
    int depth = 0;
    const char* const first = text.data();
    const char* const last = first + text.size();
    for (const char* p = first; p < last;) {
        switch (kByteClass[static_cast<unsigned char>(*p)]) {
        case kQuote: p = SkipString(p + 1, last); continue;
        case kOpen:
            if (++depth > maxDepth) {
                end = static_cast<std::size_t>(p - first);
                return false;
            }
            break;
        case kClose:
            if (--depth <= 0) {
                end = static_cast<std::size_t>(p - first) + 1;  // the first value is closed; the rest is not ours to judge
                return true;
            }
            break;
        default: break;
        }
        ++p;
    }
    return true;
}

} // namespace engine
