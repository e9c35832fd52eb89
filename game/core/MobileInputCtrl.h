#pragma once

#include "engine/input/Input.h"
#include "game/core/InputCtrlBase.h"

#include <cstdint>

namespace Proj_ylm {

/// Touch screens: one tracked finger for clicks and drags, two fingers for zoom. A click is
/// reported in the frame after the release of a press that never moved. Each pinch starts
/// from its own first positions.
class MobileInputCtrl : public InputCtrlBase {
public:
    using InputCtrlBase::InputCtrlBase;

    void OnUpdate() override;
    /// Always false: clicks come from the frame step.
    bool CheckClick() override { return false; }
    bool CheckBeginDrag() override;
    bool CheckEndDrag() override;
    bool CheckDrag() override;
    bool CheckZoom() override;

    std::int8_t m_ClickState = -1;  ///< -1 none, 1 pressed, 2 moved, 3 click pending
    std::uint8_t m_TouchMode = 0;   ///< 0 no touch, 1 back to one finger after two, 2 two fingers
    int m_FingerId = -1;
    engine::Touch m_Touch;
    engine::Vector2 m_ZoomPos0, m_ZoomPos1;
    engine::Vector2 m_LastZoomPos0, m_LastZoomPos1;

private:
    void ResetTouch();
    bool m_Pinching = false;  ///< the last zoom frame had two fingers
};

} // namespace Proj_ylm
