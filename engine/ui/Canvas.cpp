/*
 * Works out which canvas in a nest decides sorting and scale, and fits a root rectangle to the
 * screen. Parent links come from a cached walk up the transforms, and the root, sorting and scale
 * queries build on them. RootSize and DriveRoot then use the resulting scale, so that size times
 * scale covers the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Application.h"
#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

// Both lookups are kept until HierarchyVersion() returns another number. The walk passes over
// disabled canvases and stops at the nearest enabled one.
void Canvas::FindRelatives() const {
    const std::uint64_t version = HierarchyVersion();
    if (m_relativesVersion == version) return;
    m_parentCanvas = nullptr;
    Transform* t = GetTransform();
    for (Transform* p = t ? t->GetParent() : nullptr; p && !m_parentCanvas; p = p->GetParent())
        if (Canvas* c = FindComponent<Canvas>(p->GetGameObject()); c && c->IsEnabled()) m_parentCanvas = c;
    m_scaler = FindComponent<CanvasScaler>(GetGameObject());
    m_relativesVersion = version;
}

Canvas* Canvas::GetParentCanvas() const {
    FindRelatives();
    return m_parentCanvas;
}

bool Canvas::IsRootCanvas() const { return GetParentCanvas() == nullptr; }

Canvas* Canvas::GetRootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->GetParentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// Climbs to the first canvas that overrides sorting, else to the root. Under a root of order 5, a
// child overriding with 10 gives 10 to the canvases below it that do not override.
const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->m_overrideSorting) {
        const Canvas* p = c->GetParentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

int Canvas::GetSortingOrder() const { return SortingCanvas()->m_sortingOrder; }
int Canvas::GetSortingLayerID() const { return SortingCanvas()->m_sortingLayerId; }
// Writes this canvas's own field; while sorting comes from an ancestor, the getter keeps returning
// the ancestor's layer.
void Canvas::SetSortingLayerID(int id) { m_sortingLayerId = id; }
std::string Canvas::GetSortingLayerName() const { return SortingLayer::IDToName(GetSortingLayerID()); }
void Canvas::SetSortingLayerName(std::string_view name) { m_sortingLayerId = SortingLayer::NameToID(name); }

float Canvas::GetScaleFactor() const {
    if (!IsRootCanvas()) return GetRootCanvas()->GetScaleFactor();
    FindRelatives();
    // The cached scaler may have been disabled since the lookup, so its state is tested at each
    // call. A world-space root uses its own factor.
    if (const CanvasScaler* scaler = m_scaler; scaler && scaler->IsEnabled() && IsDrivingRoot())
        return scaler->ComputeScaleFactor();
    return m_scaleFactor;
}

bool Canvas::IsDrivingRoot() const { return m_renderMode != RenderMode::WorldSpace && IsRootCanvas(); }

Vector2 Canvas::RootSize() const {
    float scale = GetScaleFactor();
    // Avoids dividing by zero or getting a negative size; a 1920x1080 screen at scale 2 gives
    // 960x540.
    if (scale <= 0.0f) scale = 1.0f;
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

void Canvas::DriveRoot(RectTransform& rect) const {
    Transform* t = rect.GetTransform();
    float scale = GetScaleFactor();
    rect.m_anchorMin = rect.m_anchorMax = Vector2::Zero();
    rect.m_pivot = {0.5f, 0.5f};
    rect.m_sizeDelta = RootSize();
    // With the anchors at the parent's origin and a centred pivot, half the screen size centres
    // the rectangle: (960, 540) on 1920x1080.
    rect.m_anchoredPosition = {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
    t->SetLocalPosition({rect.m_anchoredPosition.x, rect.m_anchoredPosition.y, 0.0f});
    t->SetLocalRotation(Quaternion::Identity());
    t->SetLocalScale({scale, scale, scale});
    // Read back only after SetLocalPosition, or it would record the position from before this
    // call.
    rect.m_writtenLocal = t->GetLocalPosition();
    rect.m_written = true;
}

} // namespace engine
