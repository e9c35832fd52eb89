/*
 * Turns the polled touch list into drag, click and zoom events, one step per OnUpdate. A press
 * goes through CheckBeginDrag, then CheckDrag on each accepted frame with a finger down, and
 * CheckEndDrag once no touch is left. m_ClickState carries the click across these steps, and
 * m_IsBeginDrag stays set from press to release and picks the branch. Zoom is checked in the same
 * frame, after the drag step.
 */
#include "game/core/MobileInputCtrl.h"

namespace Proj_ylm {

using engine::Input;
using engine::TouchPhase;

void MobileInputCtrl::OnUpdate() {
    const int count = Input::TouchCount();
    engine::Vector2 pointer = count > 0 ? Input::GetTouch(0).position
                                        : engine::Vector2{Input::MousePosition().x, Input::MousePosition().y};
    // A refused position skips the whole step, so a running drag or a pending click keeps its
    // state until a later frame is accepted.
    if (Refused(pointer)) return;
    if (count > 0) {
        if (m_IsBeginDrag) CheckDrag();
        else CheckBeginDrag();
        CheckZoom();
        return;
    }
    ResetTouch();
    if (m_IsBeginDrag) {
        CheckEndDrag();
    } else if (m_ClickState == 3) {
        // CheckEndDrag set 3 in an earlier frame; clearing it before the call makes one press give
        // one click.
        m_ClickState = -1;
        Invoke(OnClick);
    }
}

void MobileInputCtrl::ResetTouch() {
    m_TouchMode = 0;
    m_FingerId = -1;
    m_Pinching = false;
}

bool MobileInputCtrl::CheckBeginDrag() {
    if (Input::TouchCount() < 1) return false;
    m_Touch = Input::GetTouch(0);
    m_FingerId = m_Touch.fingerId;
    TouchEventData& data = TouchData();
    data.PressPosition = data.StartPosition = data.LastPosition = m_Touch.position;
    // Holds the start time until CheckEndDrag turns it into a duration: pressed at 12.0 and
    // released at 12.3 gives 0.3.
    data.TouchTime = GameTime();
    m_ClickState = 1;
    m_IsBeginDrag = true;
    m_IsEndDrag = false;
    Invoke(OnBeginDrag);
    return true;
}

bool MobileInputCtrl::CheckDrag() {
    const int count = Input::TouchCount();
    if (count == 0) {
        ResetTouch();
        if (m_IsBeginDrag) CheckEndDrag();
        return false;
    }
    TouchEventData& data = TouchData();
    if (count == 1 && m_TouchMode == 2) {
        // The second finger was just lifted: go on with the remaining one from where it is.
        engine::Touch rest = Input::GetTouch(0);
        data.LastPosition = rest.position;
        m_FingerId = rest.fingerId;
        m_TouchMode = 1;
    } else if (count == 2 && m_TouchMode < 2) {
        m_TouchMode = 2;
    }
    for (int i = 0; i < count; ++i)
        if (engine::Touch t = Input::GetTouch(i); t.fingerId == m_FingerId) m_Touch = t;
    // The end is not handled here: OnUpdate calls CheckEndDrag when the touch count falls to zero.
    if (m_Touch.phase == TouchPhase::Ended || m_Touch.phase == TouchPhase::Canceled) return false;
    data.Delta = m_Touch.position - data.LastPosition;
    // Uses LastPosition before it moves on, so this frame's Delta is not included: start 100, last
    // 110, now 125 give Delta 15 and TotalDelta 10.
    data.TotalDelta = data.LastPosition - data.StartPosition;
    TouchDirection direction = TouchDirection::MoveNone;
    if (data.Delta.Magnitude() > 0.0f) {
        m_IsDraging = true;
        m_ClickState = 2;
        direction = DirectionOf(data.Delta);
    }
    DispatchDrag(direction, data);
    data.LastPosition = m_Touch.position;
    return true;
}

bool MobileInputCtrl::CheckEndDrag() {
    if (!m_IsBeginDrag) return false;
    TouchEventData& data = TouchData();
    data.LastPosition = m_Touch.position;
    data.TouchTime = GameTime() - data.TouchTime;
    m_IsBeginDrag = false;
    m_IsEndDrag = true;
    m_IsDraging = false;
    Invoke(OnEndDrag);
    // Only a press that never moved is still 1 here; after a move it is 2 and no click follows.
    if (m_ClickState == 1) m_ClickState = 3;
    return true;
}

bool MobileInputCtrl::CheckZoom() {
    if (Input::TouchCount() < 2) {
        m_Pinching = false;
        return false;
    }
    engine::Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    if (!m_Pinching) {
        // A new pinch is measured from its own first positions, not from the previous pinch.
        m_Pinching = true;
        m_LastZoomPos0 = t0.position;
        m_LastZoomPos1 = t1.position;
        return false;
    }
    if (t0.phase != TouchPhase::Moved && t1.phase != TouchPhase::Moved) return false;
    m_ZoomPos0 = t0.position;
    m_ZoomPos1 = t1.position;
    float before = engine::Vector2::Distance(m_LastZoomPos0, m_LastZoomPos1);
    float now = engine::Vector2::Distance(m_ZoomPos0, m_ZoomPos1);
    // A distance going from 200 to 220 is In; a shorter or equal distance is Out.
    if (OnZoom) OnZoom(before < now ? ZoomType::In : ZoomType::Out, m_ZoomPos0, m_ZoomPos1);
    m_LastZoomPos0 = m_ZoomPos0;
    m_LastZoomPos1 = m_ZoomPos1;
    return true;
}

} // namespace Proj_ylm
