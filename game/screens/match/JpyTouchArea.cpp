#include "game/screens/match/JpyTouchArea.h"

#include "engine/ui/PointerEventData.h"

namespace Proj_ylm {

void JpyTouchArea::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (onDown) onDown();
}

void JpyTouchArea::OnDrag(engine::PointerEventData& eventData) {
    if (onDrag) onDrag({eventData.position.x - eventData.pressPosition.x, eventData.position.y - eventData.pressPosition.y});
}

void JpyTouchArea::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (onUp) onUp();
}

} // namespace Proj_ylm
