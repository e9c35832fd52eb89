/*
 * Pointer events arm or disarm a press, and Update compares its age with the threshold. A press at
 * 2.0 s with threshold 0.7 fires on the first update past 2.7 s.
 */
#include "framework/ui/LongPressEventTrigger.h"

#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"

namespace GameFramework {

namespace {
float Now() { return static_cast<float>(engine::Time::TimeSinceStart()); }
} // namespace

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    pressTime = Now();
    isPointerDown = true;
    // Clearing this lets the new press fire again.
    longPressTriggered = false;
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData& eventData) {
    if (eventData.delta.Magnitude() > moveDisCancel) isPointerDown = false;
}

void LongPressEventTrigger::OnPointerExit(engine::PointerEventData& /*eventData*/) { isPointerDown = false; }

void LongPressEventTrigger::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (!longPressTriggered) isPointerDown = false;
}

void LongPressEventTrigger::Update() {
    // The triggered flag limits a held press to one event.
    if (isPointerDown && !longPressTriggered && Now() - pressTime > durationThreshold) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}

} // namespace GameFramework
