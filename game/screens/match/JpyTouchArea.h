#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

namespace Proj_ylm {

/// A touch area of the battle screen (the joystick area, the camera area): hands the press, each
/// drag move and the release, with the pointer's event data, to its owner.
class JpyTouchArea : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
    ENGINE_TYPE("Proj_ylm.JpyTouchArea")

public:
    using Handler = std::function<void(engine::PointerEventData&)>;
    Handler onDown;
    Handler onDrag;
    Handler onUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace Proj_ylm
