/*
 * Converts points between the screen and a rectangle's local space; a null camera means screen and
 * world coordinates are the same.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Reads the rectangle's transform as it stands; no layout runs here.
Vector2 RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                                 const Camera* camera) {
    Vector3 world{screenPoint.x, screenPoint.y, 0};
    if (camera) {
        // Depth of the rectangle's plane in front of the camera.
        const Vector3 toRect = rect.GetTransform()->GetPosition() - camera->GetTransform()->GetPosition();
        // Projected on the view direction rather than taken as the straight distance: a rectangle
        // 3 to the side and 4 ahead has depth 4, not 5.
        const float depth = Vector3::Dot(toRect, camera->GetTransform()->Forward());
        world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    }
    const Vector3 local = rect.GetTransform()->InverseTransformPoint(world);
    return {local.x, local.y};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

} // namespace engine
