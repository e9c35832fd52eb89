#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Deepest nesting of objects and arrays the asset readers accept (the framework's JSON reader
/// has the same bound). Their tree walks, copies and dumps recurse, so deeper data is refused.
inline constexpr int MaxJsonDepth = 256;
/// Templates and scenes spend two JSON levels per object level and more in component fields;
/// their object and field levels are bounded by the template reader, this bound guards the walk.
inline constexpr int MaxTemplateJsonDepth = 4 * MaxJsonDepth;

/// Whether `j` nests objects and arrays at most `maxDepth` levels (a scalar is depth 0). Walks
/// without recursion, so a hostile document cannot overflow the stack here.
bool JsonDepthWithin(const nlohmann::json& j, int maxDepth = MaxJsonDepth);

} // namespace engine
