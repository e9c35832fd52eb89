#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string_view>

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

/// Whether the JSON text nests objects and arrays at most `maxDepth` levels, judged from the
/// brackets outside strings in one pass that stops where the first object or array closes.
/// Readers of outside data ask this before parsing, so a hostile text is refused at once,
/// before any tree is built; a text that is not JSON is left for the parser to refuse.
bool JsonTextDepthWithin(std::string_view text, int maxDepth = MaxJsonDepth);
/// As above; `end` receives the offset just past the first object or array, the offset of the
/// opening past the bound when refused, or the text's size when nothing closes.
bool JsonTextDepthWithin(std::string_view text, int maxDepth, std::size_t& end);

} // namespace engine
