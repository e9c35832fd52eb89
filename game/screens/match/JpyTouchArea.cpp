/*
 * Passes each pointer event straight on to the callback set for it; an event whose callback is
 * unset is dropped.
 */
#include "game/screens/match/JpyTouchArea.h"

#include "engine/ui/PointerEventData.h"

namespace Proj_ylm {

void JpyTouchArea::OnPointerDown(engine::PointerEventData& eventData) {
    if (onDown) onDown(eventData);
}

void JpyTouchArea::OnDrag(engine::PointerEventData& eventData) {
    if (onDrag) onDrag(eventData);
}

void JpyTouchArea::OnPointerUp(engine::PointerEventData& eventData) {
    if (onUp) onUp(eventData);
}

} // namespace Proj_ylm
