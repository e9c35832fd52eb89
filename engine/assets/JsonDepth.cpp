#include "engine/assets/JsonDepth.h"

#include <nlohmann/json.hpp>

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

} // namespace engine
