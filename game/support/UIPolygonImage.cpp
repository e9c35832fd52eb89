/*
 * Leaves the image's mesh empty and answers pointer hit tests from a 2D polygon collider on the
 * same object.
 */
#include "game/support/UIPolygonImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/VertexHelper.h"

namespace Proj_ylm {

void UIPolygonImage::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }

engine::PolygonCollider2D* UIPolygonImage::Polygon() {
    // Looked up on first use; while none is found, each call searches again, so a collider added
    // later is picked up.
    if (!m_polygon) m_polygon = GetGameObject()->GetComponent<engine::PolygonCollider2D>();
    return m_polygon.Get();
}

bool UIPolygonImage::IsRaycastLocationValid(const engine::Vector2& screenPoint, engine::Camera* eventCamera) {
    engine::PolygonCollider2D* polygon = Polygon();
    if (!polygon) return false;
    engine::Vector3 world{screenPoint.x, screenPoint.y, 0};
    // Without an event camera, screen coordinates serve directly as world coordinates.
    if (eventCamera) world = eventCamera->ScreenToWorldPoint(world);
    return polygon->OverlapPoint({world.x, world.y});
}

} // namespace Proj_ylm
