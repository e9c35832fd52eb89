#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

/// Conversions between screen points and UI rectangles.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    /// The screen point in `rect`'s local space (relative to its pivot). Without a camera the
    /// screen is the world plane of an overlay canvas; with one the point is taken on the plane
    /// of the rectangle through the camera.
    static Vector2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera);
    /// The world point as a screen point: through the camera, or unchanged without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
};

} // namespace engine
