#pragma once

#include "engine/ui/Image.h"

namespace Proj_ylm {

/// An image that draws nothing but still takes pointer events: it blocks and catches clicks.
class EmptyImage : public engine::Image {
    ENGINE_TYPE("Proj_ylm.EmptyImage")

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

} // namespace Proj_ylm
