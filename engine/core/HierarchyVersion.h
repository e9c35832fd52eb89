#pragma once

#include <cstdint>

namespace engine {

class Object;
class Transform;

/// A number that rises whenever the shape of a scene changes: a parent or the order of
/// children, a component added, asked to go or freed, an object's activity or a behaviour's
/// enabled flag, an object freed. What is found by walking objects and their components (a
/// canvas's graphics, a rectangle's parent) is kept with the number it was found at and found
/// again once the number has moved. Never zero, so zero marks "never found".
std::uint64_t HierarchyVersion();
void BumpHierarchyVersion();

/// Raises the number, and marks the change in `changed` and each transform above it (null
/// marks nowhere: a change no subtree sees).
void BumpHierarchyVersion(const Transform* changed);
/// The same for the transform of `obj`, an object or a component.
void BumpHierarchyVersionAt(const Object* obj);
/// A number that moves whenever the shape below `t`, `t` included, changes: a parent, the
/// order of children, a component, an activity or an enabled flag there. Never zero.
std::uint64_t SubtreeVersion(const Transform* t);
/// Drops what is kept for `t`, which is being freed.
void ForgetSubtreeVersion(const Transform* t);

} // namespace engine
