#pragma once

#include "framework/ui/LongPressEventTrigger.h"

namespace GameFramework {

/// A long-press trigger that also raises onClick for a press that did not become a long press.
class LongPressOrClickEventTrigger : public LongPressEventTrigger {
    ENGINE_TYPE("GameFramework.LongPressOrClickEventTrigger")

public:
    /// Raised by a click that follows no long press.
    engine::UIEvent<> onClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

} // namespace GameFramework
