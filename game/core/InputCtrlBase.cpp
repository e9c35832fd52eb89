/*
 * Holds the callbacks and shared touch record for input handlers, leaving the per-frame checks to
 * derived classes.
 */
#include "game/core/InputCtrlBase.h"

#include "engine/time/Time.h"

namespace Proj_ylm {

InputCtrlBase::InputCtrlBase(TouchHandler onClick, TouchHandler onBeginDrag, TouchHandler onEndDrag, DragHandler onDrag,
                             ZoomHandler onZoom)
    : OnClick(std::move(onClick)),
      OnBeginDrag(std::move(onBeginDrag)),
      OnEndDrag(std::move(onEndDrag)),
      OnDrag(std::move(onDrag)),
      OnZoom(std::move(onZoom)) {}

TouchEventData& InputCtrlBase::TouchData() {
    if (!m_TouchData) m_TouchData = std::make_unique<TouchEventData>();
    return *m_TouchData;
}

// Compares against both diagonals: (3,1) lies below dy = dx and above dy = -dx, giving MoveRight,
// while (2,2) fails each strict test and gives MoveNone.
TouchDirection InputCtrlBase::DirectionOf(engine::Vector2 delta) {
    const float dx = delta.x, dy = delta.y;
    if (delta.Magnitude() <= 0.0f) return TouchDirection::MoveNone;
    if (dy > dx && dy > -dx) return TouchDirection::MoveUp;
    if (dy < dx && dy < -dx) return TouchDirection::MoveDown;
    if (dy < dx && dy > -dx) return TouchDirection::MoveRight;
    if (dy > dx && dy < -dx) return TouchDirection::MoveLeft;
    return TouchDirection::MoveNone;
}

// Answers true even with no OnDrag set: the drag counts as handled.
bool InputCtrlBase::DispatchDrag(TouchDirection direction, TouchEventData& data) {
    if (OnDrag) OnDrag(direction, data);
    return true;
}

float InputCtrlBase::GameTime() { return static_cast<float>(engine::Time::TimeSinceStart()); }

// The record is created only if a handler is set, since TouchData runs inside the test.
void InputCtrlBase::Invoke(const TouchHandler& handler) {
    if (handler) handler(TouchData());
}

} // namespace Proj_ylm
