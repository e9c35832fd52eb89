#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace GameFramework {

/// Raises onLongPress once when a press lasts longer than durationThreshold seconds of game
/// time without being disarmed (pointer exit, a release that moved, or a click).
class LongPressEventTrigger : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler,
                              public engine::IPointerClickHandler {
    ENGINE_TYPE("GameFramework.LongPressEventTrigger")

public:
    /// Seconds a press must last before the long press fires.
    float durationThreshold = 0.7f;
    /// Pixels of the last pointer movement above which a release disarms the press.
    float moveDisCancel = 10.0f;
    /// Raised once per long press.
    engine::UIEvent<> onLongPress;
    /// A press is armed.
    bool isPointerDown = false;
    /// The long press of the current press has fired.
    bool longPressTriggered = false;
    /// Game-time clock at the press, seconds.
    float pressTime = 0.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
};

} // namespace GameFramework
