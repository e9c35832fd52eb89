#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Transform;

/// One level of Transform::InverseTransformPoint: a point in the parent's space taken into the
/// transform's own space. A caller that walks the levels itself (keeping what an ancestor gave)
/// gets the same answer to the bit.
Vector3 ParentToLocalPoint(const Transform& t, const Vector3& inParent);

} // namespace engine
