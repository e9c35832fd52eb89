/*
 * Empties the mesh whenever it is populated, leaving no vertices to draw.
 */
#include "game/support/EmptyImage.h"

#include "engine/ui/VertexHelper.h"

namespace Proj_ylm {

void EmptyImage::OnPopulateMesh(engine::VertexHelper& vh) { vh.Clear(); }

} // namespace Proj_ylm
