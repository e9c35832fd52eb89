#pragma once

#include <cstdint>

namespace engine {

/// A number that rises whenever the shape of a scene changes: a parent or the order of
/// children, a component added, asked to go or freed, an object's activity or a behaviour's
/// enabled flag, an object freed. What is found by walking objects and their components (a
/// canvas's graphics, a rectangle's parent) is kept with the number it was found at and found
/// again once the number has moved. Never zero, so zero marks "never found".
std::uint64_t HierarchyVersion();
void BumpHierarchyVersion();

} // namespace engine
