/*
 * Walks up the transform tree to find the canvas that bounds stencil masking and to count the
 * masks between it and a graphic.
 */
#include "engine/ui/MaskUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace engine {

Transform* MaskUtilities::FindRootSortOverrideCanvas(Transform* start) {
    Canvas* found = nullptr;
    for (Transform* t = start; t; t = t->GetParent()) {
        Canvas* c = t->GetGameObject()->GetComponent<Canvas>();
        if (!c || !c->IsActiveAndEnabled()) continue;
        // Later canvases replace earlier ones, so the topmost wins unless an overriding one ends
        // the walk first.
        found = c;
        if (c->GetOverrideSorting()) break;
    }
    return found ? found->GetTransform() : nullptr;
}

int MaskUtilities::GetStencilDepth(Transform* transform, Transform* stopAfter) {
    int depth = 0;
    if (transform == stopAfter) return depth;
    for (Transform* t = transform ? transform->GetParent() : nullptr; t; t = t->GetParent()) {
        if (Mask* m = t->GetGameObject()->GetComponent<Mask>(); m && m->MaskEnabled()) ++depth;
        // Checked after counting, so a mask on the stop object itself is included.
        if (t == stopAfter) break;
    }
    return depth;
}

} // namespace engine
