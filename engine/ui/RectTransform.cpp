/*
 * Computes a UI rectangle from its anchors, pivot and size delta, writes the pivot's position into
 * the object's transform, and answers hit tests and corner queries from the result. Setters take
 * over a position written directly to the transform, change a value and write the position again.
 * Queries in world space first run ApplyLayout, which walks from the topmost rectangle down and
 * lays out again only where LayoutKept finds a changed input. LayoutReadScope numbers a span of
 * reads on one thread; inside it, results stamped with that number are reused without checking, so
 * layout values and transforms must stay unchanged between those reads.
 */
#include "engine/ui/RectTransform.h"

#include "engine/app/Application.h"
#include "engine/core/ComponentLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformLevel.h"
#include "engine/math/SameBits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutReadScope.h"

#include <atomic>
#include <vector>

namespace engine {

namespace {
/// The open read scopes of this thread: their depth and the number of the outermost. Numbers
/// are unique across threads, so a rectangle's stamp of an older scope never matches.
struct LayoutReads {
    int depth = 0;
    std::uint64_t scope = 0;
};
thread_local LayoutReads t_reads;
std::atomic<std::uint64_t> g_lastScope{0};
/// Numbers of layout records, unique so a record never matches one of a freed rectangle.
std::atomic<std::uint64_t> g_lastGeneration{0};

/// The rectangle from the layout values, the parent's rectangle size and whether a canvas on
/// the rectangle's object drives it.
Rect ComputeRect(const RectTransform& rt, const Canvas* canvas, bool driving, const Vector2& parentSize) {
    const Vector2 pivot = rt.GetPivot();
    if (driving) {
        Vector2 size = canvas->RootSize();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    const Vector2 anchorMin = rt.GetAnchorMin();
    const Vector2 anchorMax = rt.GetAnchorMax();
    const Vector2 sizeDelta = rt.GetSizeDelta();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 800 *
    // 0.5 + 20 = 420; a pivot of 0.5 then puts the left edge at -210.
    Vector2 size{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect ComputeRect(const RectTransform& rt, const Canvas* canvas) {
    const bool driving = canvas && canvas->IsDrivingRoot();
    return ComputeRect(rt, canvas, driving, driving ? Vector2::Zero() : rt.ParentSize());
}
} // namespace

LayoutReadScope::LayoutReadScope() {
    // Only the outermost scope takes a number; nested ones share it. Adding 1 keeps 0 free to mean
    // no scope, which is what unset stamps hold.
    if (t_reads.depth++ == 0) t_reads.scope = g_lastScope.fetch_add(1, std::memory_order_relaxed) + 1;
}

LayoutReadScope::~LayoutReadScope() {
    if (--t_reads.depth > 0) return;
    t_reads.scope = 0;
}

void RectTransform::FindRelatives() const {
    const std::uint64_t version = HierarchyVersion();
    // Code that uses m_canvas or m_parentRect must come through here first, since both pointers
    // are good only for the hierarchy version they were found at.
    if (m_relativesVersion == version) return;
    Transform* t = GetTransform();
    Transform* p = t ? t->GetParent() : nullptr;
    m_canvas = FindComponent<Canvas>(GetGameObject());
    m_parentRect = p ? FindComponent<RectTransform>(p->GetGameObject()) : nullptr;
    m_relativesVersion = version;
}

const Canvas* RectTransform::OwnCanvas() const {
    FindRelatives();
    return m_canvas;
}

RectTransform* RectTransform::ParentRect() const {
    FindRelatives();
    return m_parentRect;
}

Vector2 RectTransform::ParentSize() const {
    if (const RectTransform* parent = ParentRect()) return parent->GetRect().Size();
    return Vector2::Zero();
}

void RectTransform::AdoptTransformPosition() const {
    Transform* t = GetTransform();
    // Before the first write there is nothing to compare with, so the stored anchored position
    // stands and the transform's own is not taken over.
    if (!t || !m_written) return;
    Vector3 local = t->GetLocalPosition();
    // z is left out: a change in depth alone does not move the anchored position.
    if (local.x == m_writtenLocal.x && local.y == m_writtenLocal.y) return;
    Vector2 ref = AnchorReference();
    m_anchoredPosition = {local.x - ref.x, local.y - ref.y};
    m_writtenLocal = local;
}

Vector2 RectTransform::AnchorReference() const {
    Vector2 parentSize = ParentSize();
    Vector2 parentMin = Vector2::Zero();
    if (const RectTransform* parent = ParentRect()) parentMin = parent->GetRect().Min();
    // Example on x: parent minimum -100 and width 200, anchors 0 and 1, pivot 0.25. The anchor is
    // 0.25 and the reference -100 + 200 * 0.25 = -50.
    Vector2 anchor{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
                   m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    return parentMin + Vector2::Scale(parentSize, anchor);
}

void RectTransform::WriteLocalPosition() const {
    Transform* t = GetTransform();
    if (!t) return;
    // On a driven root the canvas does the placing, so the anchored position is not used here.
    if (const Canvas* canvas = OwnCanvas(); canvas && canvas->IsDrivingRoot()) {
        canvas->DriveRoot(const_cast<RectTransform&>(*this));
        return;
    }
    AdoptTransformPosition();
    Vector2 ref = AnchorReference();
    Vector3 local = t->GetLocalPosition();
    local.x = ref.x + m_anchoredPosition.x;
    local.y = ref.y + m_anchoredPosition.y;
    t->SetLocalPosition(local);
    m_writtenLocal = local;
    m_written = true;
}

bool RectTransform::LayoutKept() const {
    const KeptLayout& k = m_kept;
    if (!k.recorded) return false;
    const Transform* t = GetTransform();
    FindRelatives();
    const RectTransform* parent = m_parentRect;
    const Canvas* canvas = m_canvas;
    if (!t || t->GetParent() != k.parentTransform || parent != k.parent || canvas != k.canvas) return false;
    // A parent laid out again has a new generation, even if its values came out equal, so its
    // children are laid out again too. The parent must have been checked before this, which
    // ApplyLayout's top-down order ensures.
    if (parent && parent->m_kept.generation != k.parentGeneration) return false;
    const bool driving = canvas && canvas->IsDrivingRoot();
    if (driving != k.driving) return false;
    if (driving && (!SameBits(canvas->GetScaleFactor(), k.scaleFactor) || Screen::Width() != k.screenWidth || Screen::Height() != k.screenHeight))
        return false;
    return m_written == k.written && SameBits(m_anchorMin, k.anchorMin) && SameBits(m_anchorMax, k.anchorMax) && SameBits(m_pivot, k.pivot) &&
           SameBits(m_sizeDelta, k.sizeDelta) && SameBits(m_anchoredPosition, k.anchoredPosition) && SameBits(m_writtenLocal, k.writtenLocal) &&
           SameBits(t->GetLocalPosition(), k.localPosition) && SameBits(t->GetLocalRotation(), k.localRotation) &&
           SameBits(t->GetLocalScale(), k.localScale);
}

void RectTransform::KeepLayout() const {
    KeptLayout& k = m_kept;
    const Transform* t = GetTransform();
    const RectTransform* parent = ParentRect();
    const Canvas* canvas = OwnCanvas();
    k.parentTransform = t->GetParent();
    k.parent = parent;
    k.parentGeneration = parent ? parent->m_kept.generation : 0;
    k.canvas = canvas;
    k.driving = canvas && canvas->IsDrivingRoot();
    k.scaleFactor = k.driving ? canvas->GetScaleFactor() : 0.0f;
    k.screenWidth = k.driving ? Screen::Width() : 0;
    k.screenHeight = k.driving ? Screen::Height() : 0;
    k.written = m_written;
    k.anchorMin = m_anchorMin;
    k.anchorMax = m_anchorMax;
    k.pivot = m_pivot;
    k.sizeDelta = m_sizeDelta;
    k.anchoredPosition = m_anchoredPosition;
    k.writtenLocal = m_writtenLocal;
    k.localPosition = t->GetLocalPosition();
    k.localRotation = t->GetLocalRotation();
    k.localScale = t->GetLocalScale();
    // The parent's record holds: it was confirmed or made just before this one.
    k.rect = ComputeRect(*this, canvas, k.driving, parent ? parent->m_kept.rect.Size() : Vector2::Zero());
    // True only with rectangles all the way to the root; one plain transform in between turns it
    // off for everything below, because that transform's pose is not part of the record.
    k.scaleKept = !k.parentTransform || (parent && parent->m_kept.scaleKept);
    k.lossyScale = k.parentTransform && k.scaleKept ? Vector3::Scale(parent->m_kept.lossyScale, k.localScale) : k.localScale;
    k.pointKept = false;
    k.generation = g_lastGeneration.fetch_add(1, std::memory_order_relaxed) + 1;
    k.recorded = true;
    // A record made outside a scope is stamped 0 and is checked again at the next ApplyLayout.
    k.scope = t_reads.depth > 0 ? t_reads.scope : 0;
}

void RectTransform::ApplyLayout() const {
    const bool reading = t_reads.depth > 0;
    // Most chains are short: they stay on the stack.
    constexpr std::size_t kShort = 32;
    const RectTransform* shortChain[kShort];
    std::vector<const RectTransform*> longChain;
    std::size_t count = 0;
    // Inside a read scope a rectangle confirmed once has its ancestors confirmed too.
    for (const RectTransform* r = this; r && !(reading && r->m_kept.scope == t_reads.scope); r = r->ParentRect()) {
        if (count < kShort) {
            shortChain[count++] = r;
            continue;
        }
        // The 33rd rectangle moves the chain to the heap, taking the first 32 along so the order
        // is unbroken.
        if (longChain.empty()) longChain.assign(shortChain, shortChain + kShort);
        longChain.push_back(r);
        ++count;
    }
    const RectTransform* const* chain = longChain.empty() ? shortChain : longChain.data();
    // From the top down: a rectangle whose record holds is where layout would put it; the first
    // one that moved and everything below it are laid out and recorded again.
    for (std::size_t i = count; i-- > 0;) {
        const RectTransform* r = chain[i];
        if (r->LayoutKept()) {
            if (reading) r->m_kept.scope = t_reads.scope;
            continue;
        }
        r->WriteLocalPosition();
        r->KeepLayout();
    }
}

Vector2 RectTransform::GetAnchoredPosition() const {
    AdoptTransformPosition();
    return m_anchoredPosition;
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    // Must run before the anchor changes: a position written directly to the transform has to be
    // measured from the old anchor point, not the new one.
    AdoptTransformPosition();
    m_anchorMin = v;
    WriteLocalPosition();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    AdoptTransformPosition();
    m_anchorMax = v;
    WriteLocalPosition();
}

void RectTransform::SetPivot(const Vector2& v) {
    AdoptTransformPosition();
    m_pivot = v;
    WriteLocalPosition();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    // The adopted position is overwritten next, but the call also updates m_writtenLocal;
    // otherwise WriteLocalPosition would adopt the transform's position and lose `v`.
    AdoptTransformPosition();
    m_anchoredPosition = v;
    WriteLocalPosition();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    AdoptTransformPosition();
    m_sizeDelta = v;
    WriteLocalPosition();
}

Vector2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

// Moves the lower-left corner and keeps the upper-right one. With size delta 100, pivot 0.5 and
// position 0 the offsets are -50 and 50; setting -70 gives `offset` -20, size delta 120 and
// position -10, so the upper offset is still -10 + 60 = 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - GetOffsetMin();
    m_sizeDelta = m_sizeDelta - offset;
    m_anchoredPosition = m_anchoredPosition + Vector2::Scale(offset, Vector2::One() - m_pivot);
    WriteLocalPosition();
}

// The mirror case: the position shifts by the pivot's share. From the same start, setting 80 gives
// `offset` 30, size delta 130 and position 15, and the lower offset stays at 15 - 65 = -50.
void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - GetOffsetMax();
    m_sizeDelta = m_sizeDelta + offset;
    m_anchoredPosition = m_anchoredPosition + Vector2::Scale(offset, m_pivot);
    WriteLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = ParentSize();
    Vector2 delta = m_sizeDelta;
    // The part of the size the anchors already give. With a parent 800 wide, anchors 0 and 1 and a
    // wanted size of 300, the delta becomes 300 - 800 = -500.
    float span = i == 0 ? parentSize.x * (m_anchorMax.x - m_anchorMin.x) : parentSize.y * (m_anchorMax.y - m_anchorMin.y);
    (i == 0 ? delta.x : delta.y) = size - span;
    SetSizeDelta(delta);
}

// Needs no ApplyLayout, because the result depends on sizes and the pivot, not on positions.
// Outside a scope each call computes afresh, going up through the parent rectangles.
Rect RectTransform::GetRect() const {
    if (t_reads.depth > 0) {
        if (m_kept.scope == t_reads.scope) return m_kept.rect;
        if (m_rectScope == t_reads.scope) return m_scopeRect;
        const Rect r = ComputeRect(*this, OwnCanvas());
        m_scopeRect = r;
        m_rectScope = t_reads.scope;
        return r;
    }
    return ComputeRect(*this, OwnCanvas());
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The corners go through the transform, so its position must be laid out first.
    ApplyLayout();
    Rect r = GetRect();
    Transform* t = GetTransform();
    std::array<Vector3, 4> local{Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0},
                                 Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.YMin(), 0}};
    for (auto& c : local) c = t->TransformPoint(c);
    return local;
}

// Both compute what Transform does, level by level, so the answers are the same to the bit.
// Only a rectangle whose ancestors are all rectangles keeps its answer: the layout of the scope
// has placed them before the first read, and nothing moves them after it.
Vector3 RectTransform::LossyScale() const {
    const Transform* t = GetTransform();
    const bool reading = t_reads.depth > 0;
    if (reading && m_kept.scope == t_reads.scope && m_kept.scaleKept) return m_kept.lossyScale;
    if (reading && m_scaleScope == t_reads.scope) return m_scopeScale;
    const Transform* p = t->GetParent();
    const RectTransform* pr = p ? ParentRect() : nullptr;
    Vector3 scale = t->GetLocalScale();
    if (p) scale = Vector3::Scale(pr ? pr->LossyScale() : p->GetLossyScale(), scale);
    // Kept only when the parent kept its own in this scope, so a plain transform above prevents
    // it.
    if (reading && (!p || (pr && pr->m_scaleScope == t_reads.scope))) {
        m_scopeScale = scale;
        m_scaleScope = t_reads.scope;
    }
    return scale;
}

// Recurses up through the parent rectangles, then converts the point one level at a time on the
// way back down.
Vector3 RectTransform::WorldToLocal(const Vector3& world) const {
    const Transform* t = GetTransform();
    const bool reading = t_reads.depth > 0;
    // A record that holds, with rectangles all the way up, keeps its last point across scopes:
    // no pose it was computed from has changed.
    const bool held = reading && m_kept.scope == t_reads.scope && m_kept.scaleKept;
    if (held && m_kept.pointKept && SameBits(m_kept.world, world)) return m_kept.local;
    if (reading && m_localScope == t_reads.scope && m_scopeWorld == world) return m_scopeLocal;
    const Transform* p = t->GetParent();
    const RectTransform* pr = p ? ParentRect() : nullptr;
    Vector3 inParent = world;
    if (p) inParent = pr ? pr->WorldToLocal(world) : p->InverseTransformPoint(world);
    const bool parentKept = !p || (pr && pr->m_localScope == t_reads.scope && pr->m_scopeWorld == world);
    const Vector3 local = ParentToLocalPoint(*t, inParent);
    // With scaleKept set, a parent transform implies a parent rectangle, so `pr` is not null here.
    if (held && (!p || (pr->m_kept.pointKept && SameBits(pr->m_kept.world, world)))) {
        m_kept.world = world;
        m_kept.local = local;
        m_kept.pointKept = true;
    }
    if (reading && parentKept) {
        m_scopeWorld = world;
        m_scopeLocal = local;
        m_localScope = t_reads.scope;
    }
    return local;
}

bool RectTransform::ContainsWorldPoint(const Vector2& worldPoint) const {
    ApplyLayout();
    // A rectangle scaled to nothing (how hidden UI is kept) covers no point.
    const Vector3 scale = LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vector3 local = WorldToLocal({worldPoint.x, worldPoint.y, 0});
    // A negative size puts XMin above XMax, which the comparisons below could never satisfy, hence
    // the ordering. Points exactly on an edge count as inside.
    Rect r = GetRect().Ordered();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

} // namespace engine
