/*
 * Measures how deeply JSON nests, either over a parsed tree with an explicit stack or over raw
 * text before parsing, where validity is not judged.
 */
#include "engine/assets/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace engine {

bool JsonDepthWithin(const nlohmann::json& j, int maxDepth) {
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&j, 0}};
    while (!pending.empty()) {
        // Copied, because pop_back and emplace_back invalidate references into the vector.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        // depth counts the enclosing containers: with maxDepth 1, [[1]] fails at the inner array,
        // as 1 + 1 > 1.
        if (depth + 1 > maxDepth) return false;
        for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return true;
}

bool JsonTextDepthWithin(std::string_view text, int maxDepth) {
    std::size_t end = 0;
    return JsonTextDepthWithin(text, maxDepth, end);
}

bool JsonTextDepthWithin(std::string_view text, int maxDepth, std::size_t& end) {
    end = text.size();
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > maxDepth) {
                end = i;
                return false;
            }
            break;
        case ']':
        case '}':
            // For "[1] x" end becomes 3. A leading closer also stops here.
            if (--depth <= 0) {
                end = i + 1;  // the first value is closed; the rest is not ours to judge
                return true;
            }
            break;
        default: break;
        }
    }
    return true;
}

} // namespace engine
