#pragma once

#include "engine/core/Object.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Image.h"

namespace Proj_ylm {

/// An image that draws nothing and takes pointer events only inside the 2D polygon collider of
/// its object: a click area of any shape.
class UIPolygonImage : public engine::Image {
    ENGINE_TYPE("Proj_ylm.UIPolygonImage")

public:
    /// The screen point, made a world point with the event camera, lies inside the polygon.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, engine::Camera* eventCamera) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    engine::PolygonCollider2D* Polygon();

    engine::Ref<engine::PolygonCollider2D> m_polygon;
};

} // namespace Proj_ylm
