/*
 * Holds a number within a range and shows it through the anchors of a fill rectangle. Changes from
 * code, and from the pointer by way of UpdateFromPointer and SetNormalizedValue, meet in Set,
 * which clamps, rounds, stores, updates the fill and then notifies. Pointer input is handled as a
 * fraction of the control's rectangle along m_direction.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Finds the camera for converting screen points: the nearest canvas, from the component's own
// object upwards, decides. An overlay canvas, or no canvas at all, gives null.
const Camera* EventCamera(const Component& c) {
    for (Transform* t = c.GetTransform(); t; t = t->GetParent())
        if (Canvas* canvas = t->GetGameObject()->GetComponent<Canvas>())
            return canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->GetWorldCamera();
    return nullptr;
}
} // namespace

void Slider::SetMinValue(float v) {
    m_minValue = v;
    // Runs the stored value through the new limits; a value of 8 becomes 5 when the maximum drops
    // from 10 to 5, and listeners hear of it.
    Set(m_value, true);
}

void Slider::SetMaxValue(float v) {
    m_maxValue = v;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero.
    if (m_maxValue == m_minValue) return 0.0f;
    // Also works with the limits reversed: minimum 10, maximum 0 and value 2.5 give -7.5 / -10 =
    // 0.75.
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, and the minimum may be set above the maximum.
    const float lo = std::min(m_minValue, m_maxValue);
    const float hi = std::max(m_minValue, m_maxValue);
    float next = std::clamp(v, lo, hi);
    if (m_wholeNumbers) next = std::round(next);
    // Besides skipping needless work, this ends the recursion when a listener sets the same value
    // again, because m_value is stored before the call.
    if (next == m_value) return;
    m_value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

void Slider::UpdateVisuals() const {
    RectTransform* fill = m_fillRect.Get();
    if (!fill) return;
    const float n = GetNormalizedValue();
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    // Only one edge moves, the one facing the fill direction. For n = 0.25, LeftToRight spans x
    // from 0 to 0.25 and RightToLeft from 0.75 to 1.
    switch (m_direction) {
    case Direction::LeftToRight: max.x = n; break;
    case Direction::RightToLeft: min.x = 1 - n; break;
    case Direction::BottomToTop: max.y = n; break;
    case Direction::TopToBottom: min.y = 1 - n; break;
    }
    fill->SetAnchorMin(min);
    fill->SetAnchorMax(max);
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, eventData.position, EventCamera(*this));
    const Rect r = rt->GetRect();
    const bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const float span = horizontal ? r.width : r.height;
    if (span <= 0) return;
    // Measured from the rectangle's low edge, which need not be at 0: with r.x -50, width 100 and
    // local.x 0 the fraction is 0.5.
    float n = horizontal ? (local.x - r.x) / span : (local.y - r.y) / span;
    // The reversed directions count from the high edge. A pointer beyond either end gives a
    // fraction outside 0..1, which SetNormalizedValue clamps.
    if (m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call handles selection and the pressed flag but reports nothing back, so the button
    // and interactability are tested again below.
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Uses the pointer's absolute position, so no state has to be carried from one drag event to
    // the next.
    if (eventData.button == InputButton::Left && IsInteractable()) UpdateFromPointer(eventData);
}

// Lets the value follow small movements, which a drag threshold would hold back.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

} // namespace engine
