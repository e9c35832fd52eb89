#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
/// The raycaster that owns hits on `g`: on the nearest canvas above with an enabled one.
const GraphicRaycaster* OwnerOf(const Graphic& g) {
    for (Transform* t = g.GetTransform(); t; t = t->GetParent()) {
        GameObject* go = t->GetGameObject();
        if (!go->GetComponent<Canvas>()) continue;
        if (auto* r = go->GetComponent<GraphicRaycaster>(); r && r->IsActiveAndEnabled()) return r;
    }
    return nullptr;
}
} // namespace

Canvas* GraphicRaycaster::GetCanvas() const { return GetGameObject()->GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    // Only screen-space canvases: their world units are screen pixels.
    if (canvas->GetRootCanvas()->GetRenderMode() == RenderMode::WorldSpace) return;
    std::vector<Graphic*> graphics = GetGameObject()->GetComponentsInChildren<Graphic>();
    struct Hit {
        Graphic* graphic;
        int depth;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->IsActiveAndEnabled() || !g->GetRaycastTarget() || OwnerOf(*g) != this) continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt || !rt->ContainsWorldPoint(eventData.position)) continue;
        if (!CanvasGroup::BlocksRaycasts(*g->GetGameObject())) continue;
        if (m_ignoreReversedGraphics) {
            Vector3 fwd = g->GetTransform()->Forward();
            if (fwd.z < 0) continue;
        }
        if (!g->Raycast(eventData.position, canvas->GetWorldCamera())) continue;
        hits.push_back({g, static_cast<int>(i)});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    for (const Hit& h : hits) {
        Canvas* gc = h.graphic->GetCanvas();
        RaycastResult r;
        r.gameObject = h.graphic->GetGameObject();
        r.module = this;
        r.distance = 0.0f;
        r.depth = h.depth;
        r.sortingLayer = SortingLayer::GetLayerValueFromID(gc ? gc->GetSortingLayerID() : 0);
        r.sortingOrder = gc ? gc->GetSortingOrder() : 0;
        r.screenPosition = eventData.position;
        r.worldPosition = {eventData.position.x, eventData.position.y, 0};
        results.push_back(r);
    }
}

} // namespace engine
