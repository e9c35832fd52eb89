#pragma once
// Conversions between engine maths and Bullet's, for the physics sources only.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btTransform.h>

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Rigid pose from a position and a rotation; the basis columns are the rotated axes, so the
/// engine's handedness carries over unchanged.
inline btTransform ToBtPose(const Vector3& position, const Quaternion& rotation) {
    const Vector3 r = rotation * Vector3::Right();
    const Vector3 u = rotation * Vector3::Up();
    const Vector3 f = rotation * Vector3::Forward();
    btMatrix3x3 basis(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
    return btTransform(basis, ToBt(position));
}

} // namespace engine::physics_detail
