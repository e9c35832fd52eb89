#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

namespace Proj_ylm {

/// A touch area of the battle screen (the joystick pad, the camera-drag area): hands the
/// press, the drag offset from the press point (screen pixels) and the release to its owner.
class JpyTouchArea : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
    ENGINE_TYPE("Proj_ylm.JpyTouchArea")

public:
    std::function<void()> onDown;
    std::function<void(const engine::Vector2& offset)> onDrag;
    std::function<void()> onUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace Proj_ylm
