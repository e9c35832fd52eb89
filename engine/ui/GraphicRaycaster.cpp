#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutReadScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
/// The raycaster that owns hits on graphics below `t`: on the nearest canvas above with an
/// enabled one. Answers are kept per transform for one raycast.
const GraphicRaycaster* OwnerOf(Transform* t, std::unordered_map<const Transform*, const GraphicRaycaster*>& owners) {
    if (!t) return nullptr;
    if (auto it = owners.find(t); it != owners.end()) return it->second;
    const GraphicRaycaster* owner = nullptr;
    GameObject* go = t->GetGameObject();
    GraphicRaycaster* r = FindComponent<Canvas>(go) ? FindComponent<GraphicRaycaster>(go) : nullptr;
    if (r && r->IsActiveAndEnabled()) owner = r;
    else owner = OwnerOf(t->GetParent(), owners);
    owners.emplace(t, owner);
    return owner;
}

/// The graphics below `go` in the order GetComponentsInChildren finds them.
void CollectGraphics(const GameObject& go, std::vector<Graphic*>& out) {
    if (!go.ActiveInHierarchy()) return;
    for (const auto& c : go.GetAllComponents())
        if (Graphic* g = ComponentAs<Graphic>(c.get()); g && !c->IsDestroyRequested()) out.push_back(g);
    Transform* t = go.GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) CollectGraphics(*t->GetChild(i)->GetGameObject(), out);
}
} // namespace

Canvas* GraphicRaycaster::GetCanvas() const { return FindComponent<Canvas>(GetGameObject()); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    // Only screen-space canvases: their world units are screen pixels.
    if (canvas->GetRootCanvas()->GetRenderMode() == RenderMode::WorldSpace) return;
    // Nothing here changes a layout value: each rectangle is laid out and computed once.
    LayoutReadScope reads;
    // Kept between raycasts of this thread so their storage is reused; a raycast started from
    // inside another (a filter that raycasts) uses its own.
    struct Hit {
        Graphic* graphic;
        int depth;
    };
    struct Scratch {
        std::vector<Graphic*> graphics;
        std::unordered_map<const Transform*, const GraphicRaycaster*> owners;
        std::vector<Hit> hits;
        bool busy = false;
    };
    thread_local Scratch shared;
    Scratch own;
    Scratch& scratch = shared.busy ? own : shared;
    struct Release {
        Scratch& s;
        ~Release() {
            s.graphics.clear();
            s.owners.clear();
            s.hits.clear();
            s.busy = false;
        }
    } release{scratch};
    scratch.busy = true;
    std::vector<Graphic*>& graphics = scratch.graphics;
    CollectGraphics(*GetGameObject(), graphics);
    auto& owners = scratch.owners;
    std::vector<Hit>& hits = scratch.hits;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->IsActiveAndEnabled() || !g->GetRaycastTarget() || OwnerOf(g->GetTransform(), owners) != this) continue;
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
