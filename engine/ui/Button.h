#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A control that runs its click listeners when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE("engine.Button")

public:
    using ButtonClickedEvent = UIEvent<>;
    /// Listeners of a click.
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
