/*
 * A click raises onClick unless Update has already fired the long press.
 */
#include "framework/ui/LongPressOrClickEventTrigger.h"

namespace GameFramework {

void LongPressOrClickEventTrigger::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (longPressTriggered) return;
    onClick.Invoke();
    isPointerDown = false;
}

} // namespace GameFramework
