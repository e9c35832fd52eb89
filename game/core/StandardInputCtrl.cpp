/*
 * Polls the mouse once per frame and turns it into click, drag and zoom callbacks. A press opens a
 * drag at once, later frames report its movement, and the release closes it. The m_Is flags carry
 * this state between frames, while the shared touch record carries positions and times to the
 * callbacks. Refused input skips the whole frame.
 */
#include "game/core/StandardInputCtrl.h"

#include "engine/input/Input.h"

namespace Proj_ylm {

using engine::Input;

engine::Vector2 StandardInputCtrl::Mouse() {
    engine::Vector3 p = Input::MousePosition();
    return {p.x, p.y};
}

void StandardInputCtrl::OnUpdate() {
    if (Refused(Mouse())) return;
    // The click test must come before the drag step: on the release frame m_IsDraging still tells
    // a real drag from a plain press, and CheckEndDrag then clears it.
    if (CheckClick()) Invoke(OnClick);
    if (m_IsBeginDrag) CheckDrag();
    else CheckBeginDrag();
    CheckZoom();
}

bool StandardInputCtrl::CheckClick() {
    if (!Input::GetMouseButtonUp(0) || m_IsDraging) return false;
    TouchEventData& data = TouchData();
    data.PressPosition = data.LastPosition = Mouse();
    data.TouchTime = GameTime();
    return true;
}

bool StandardInputCtrl::CheckBeginDrag() {
    if (!Input::GetMouseButtonDown(0)) return false;
    TouchEventData& data = TouchData();
    data.PressPosition = data.StartPosition = data.LastPosition = Mouse();
    data.TouchTime = GameTime();
    m_IsBeginDrag = true;
    m_IsEndDrag = false;
    Invoke(OnBeginDrag);
    return true;
}

bool StandardInputCtrl::CheckDrag() {
    if (!m_IsBeginDrag) return false;
    if (!Input::GetMouseButton(0)) {
        if (Input::GetMouseButtonUp(0)) CheckEndDrag();
        return false;
    }
    TouchEventData& data = TouchData();
    data.Delta = Mouse() - data.LastPosition;
    // Uses the position before this frame's update: from a start at x 0, a last x of 10 and a
    // mouse at 15, Delta is 5 and TotalDelta 10.
    data.TotalDelta = data.LastPosition - data.StartPosition;
    TouchDirection direction = TouchDirection::MoveNone;
    if (data.Delta.Magnitude() > 0.0f) {
        m_IsDraging = true;
        direction = DirectionOf(data.Delta);
    }
    DispatchDrag(direction, data);
    data.LastPosition = Mouse();
    return true;
}

bool StandardInputCtrl::CheckEndDrag() {
    if (!m_IsBeginDrag) return false;
    TouchEventData& data = TouchData();
    data.LastPosition = Mouse();
    data.TouchTime = GameTime() - data.TouchTime;
    m_IsBeginDrag = false;
    m_IsEndDrag = true;
    m_IsDraging = false;
    Invoke(OnEndDrag);
    return true;
}

bool StandardInputCtrl::CheckZoom() {
    float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0.0f) return false;
    if (OnZoom) OnZoom(wheel < 0.0f ? ZoomType::Out : ZoomType::In, Mouse(), Mouse());
    return true;
}

} // namespace Proj_ylm
