/*
 * Moves a content rectangle behind a viewport. Pointer drags, the wheel and SetNormalizedPosition
 * each turn their input into a delta and hand it to MoveContent, which measures the content in the
 * viewport's local space, clamps the delta, shifts the anchored position and raises
 * onValueChanged. A drag keeps its state in m_dragging and m_lastPointer: OnBeginDrag has to set
 * both before OnDrag moves anything.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

namespace {
/// Normalised position of one axis: how far the view has moved over the hidden part.
float AxisPosition(float viewMin, float viewSize, float contentMin, float contentSize) {
    const float hidden = contentSize - viewSize;
    // Content that fits has nothing hidden, so the division below would be by zero or a negative
    // size; the axis reads as one of its two ends instead.
    if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    // With a view of 100 at 0 and content of 300 at -50, 200 is hidden and the result is 50 / 200
    // = 0.25.
    return (viewMin - contentMin) / hidden;
}
/// How far the content may move along one axis: it keeps covering the view.
float ClampAxisMove(float delta, float viewMin, float viewSize, float contentMin, float contentSize) {
    const float hidden = contentSize - viewSize;
    if (hidden <= 0) return 0.0f;
    // At the upper bound the low edges of content and view meet, at the lower bound the high edges
    // do. With viewMin 0, hidden 200 and contentMin -50, a delta of 80 would reach 30, is held at
    // 0, and 50 is returned.
    const float next = std::clamp(contentMin + delta, viewMin - hidden, viewMin);
    return next - contentMin;
}
} // namespace

RectTransform* ScrollRect::GetViewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return GetGameObject()->GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* content = m_content.Get();
    RectTransform* viewport = GetViewport();
    if (!content || !viewport) return {};
    const auto corners = content->GetWorldCorners();
    const Vector3 lo = viewport->GetTransform()->InverseTransformPoint(corners[0]);
    const Vector3 hi = viewport->GetTransform()->InverseTransformPoint(corners[2]);
    // Sorting the two corners per axis keeps the size positive when the content is mirrored
    // against the viewport.
    return Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    RectTransform* viewport = GetViewport();
    if (!m_content || !viewport) return {};
    const Rect view = viewport->GetRect();
    const Rect content = ContentBounds();
    return {AxisPosition(view.x, view.width, content.x, content.width), AxisPosition(view.y, view.height, content.y, content.height)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    RectTransform* viewport = GetViewport();
    if (!m_content || !viewport) return;
    const Rect view = viewport->GetRect();
    const Rect content = ContentBounds();
    const float nx = std::clamp(position.x, 0.0f, 1.0f);
    const float ny = std::clamp(position.y, 0.0f, 1.0f);
    // AxisPosition solved for the content's low edge: with the view at 0, 200 hidden and nx 0.25,
    // the target is -50.
    const Vector2 target{view.x - nx * (content.width - view.width), view.y - ny * (content.height - view.height)};
    Vector2 delta{target.x - content.x, target.y - content.y};
    // An axis on which the content fits has no position to go to, so it stays where it is.
    if (content.width <= view.width) delta.x = 0;
    if (content.height <= view.height) delta.y = 0;
    // The move obeys the axis switches too, so a position set for an axis that is off changes
    // nothing there.
    MoveContent(delta);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = m_content.Get();
    RectTransform* viewport = GetViewport();
    if (!content || !viewport) return;
    const Rect view = viewport->GetRect();
    const Rect bounds = ContentBounds();
    // Read before the content moves, because the position is computed from the live rectangles and
    // could not be recovered afterwards.
    const Vector2 before = GetNormalizedPosition();
    Vector2 move{m_horizontal ? ClampAxisMove(delta.x, view.x, view.width, bounds.x, bounds.width) : 0.0f,
                 m_vertical ? ClampAxisMove(delta.y, view.y, view.height, bounds.y, bounds.height) : 0.0f};
    // A drag against the edge is clamped to nothing and ends here, without touching the content or
    // calling listeners.
    if (move.x == 0 && move.y == 0) return;
    content->SetAnchoredPosition(content->GetAnchoredPosition() + move);
    const Vector2 after = GetNormalizedPosition();
    // Listeners run after the content has moved, so GetNormalizedPosition gives them the same
    // value as the argument.
    if (after.x != before.x || after.y != before.y) onValueChanged.Invoke(after);
}

Vector2 ScrollRect::PointerInViewport(const Vector2& screenPoint) const {
    RectTransform* viewport = GetViewport();
    return viewport ? RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, screenPoint, nullptr) : Vector2{};
}

// Drops a drag left over from an earlier press, so OnDrag does nothing until OnBeginDrag accepts
// the new one.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { m_dragging = false; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled()) return;
    m_dragging = true;
    // From the press, so the content follows the finger over the drag threshold too.
    m_lastPointer = PointerInViewport(eventData.pressPosition);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // Tests the button and the active state again, since either may differ from what OnBeginDrag
    // saw.
    if (!m_dragging || eventData.button != InputButton::Left || !IsActiveAndEnabled()) return;
    const Vector2 now = PointerInViewport(eventData.position);
    MoveContent(now - m_lastPointer);
    // Stored even when the move was clamped. If the pointer goes 80 and the content only 50,
    // turning back moves the content at once instead of first making up the missing 30.
    m_lastPointer = now;
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { m_dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    // The wheel scrolls the vertical axis, or the horizontal one when only that is on; up moves
    // the content down, showing what lies above.
    const float amount = eventData.scrollDelta.y * m_scrollSensitivity;
    // With a sensitivity of 20 and a scroll delta of 1 the content goes down 20 units, or less
    // where MoveContent clamps it.
    if (m_vertical) MoveContent({0, -amount});
    else if (m_horizontal) MoveContent({amount, 0});
}

} // namespace engine
