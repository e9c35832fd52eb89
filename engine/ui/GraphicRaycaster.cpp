#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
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

Canvas* GraphicRaycaster::GetCanvas() const { return CanvasAt(SubtreeVersion(GetTransform())); }

Canvas* GraphicRaycaster::CanvasAt(std::uint64_t version) const {
    if (m_canvasVersion != version) {
        m_canvas = FindComponent<Canvas>(GetGameObject());
        m_canvasVersion = version;
    }
    return m_canvas;
}

void GraphicRaycaster::FindTargets(std::vector<Target>& out) const {
    std::vector<Graphic*> graphics;
    CollectGraphics(*GetGameObject(), graphics);
    std::unordered_map<const Transform*, const GraphicRaycaster*> owners;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (OwnerOf(g->GetTransform(), owners) != this) continue;
        out.push_back({g, g->GetRectTransform(), g->GetCanvas(), static_cast<int>(i)});
    }
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const std::uint64_t version = SubtreeVersion(GetTransform());
    Canvas* canvas = CanvasAt(version);
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    // Only screen-space canvases: their world units are screen pixels.
    if (canvas->GetRootCanvas()->GetRenderMode() == RenderMode::WorldSpace) return;
    // Nothing here changes a layout value: each rectangle is laid out and computed once.
    LayoutReadScope reads;
    // A raycast started from inside this one (a filter that raycasts) keeps its own lists.
    std::vector<Target> ownTargets;
    std::vector<const Target*> ownHits;
    const bool nested = m_raycasting;
    if (nested) {
        FindTargets(ownTargets);
    } else if (m_targetsVersion != version) {
        m_targets.clear();
        FindTargets(m_targets);
        m_targetsVersion = version;
    }
    const std::vector<Target>& targets = nested ? ownTargets : m_targets;
    std::vector<const Target*>& hits = nested ? ownHits : m_hits;
    struct Release {
        GraphicRaycaster& r;
        std::vector<const Target*>& hits;
        bool nested;
        ~Release() {
            hits.clear();
            if (!nested) r.m_raycasting = false;
        }
    } release{*this, hits, nested};
    m_raycasting = true;
    for (const Target& target : targets) {
        Graphic* g = target.graphic;
        if (!g->IsActiveAndEnabled() || !g->GetRaycastTarget()) continue;
        RectTransform* rt = target.rect;
        if (!rt || !rt->ContainsWorldPoint(eventData.position)) continue;
        if (!CanvasGroup::BlocksRaycasts(*g->GetGameObject())) continue;
        if (m_ignoreReversedGraphics) {
            Vector3 fwd = g->GetTransform()->Forward();
            if (fwd.z < 0) continue;
        }
        if (!g->Raycast(eventData.position, canvas->GetWorldCamera())) continue;
        hits.push_back(&target);
    }
    // Depths are unique, so a plain sort gives the stable order without a scratch buffer.
    std::sort(hits.begin(), hits.end(), [](const Target* a, const Target* b) { return a->depth > b->depth; });
    for (const Target* h : hits) {
        Canvas* gc = h->canvas;
        RaycastResult r;
        r.gameObject = h->graphic->GetGameObject();
        r.module = this;
        r.distance = 0.0f;
        r.depth = h->depth;
        r.sortingLayer = SortingLayer::GetLayerValueFromID(gc ? gc->GetSortingLayerID() : 0);
        r.sortingOrder = gc ? gc->GetSortingOrder() : 0;
        r.screenPosition = eventData.position;
        r.worldPosition = {eventData.position.x, eventData.position.y, 0};
        results.push_back(r);
    }
}

} // namespace engine
