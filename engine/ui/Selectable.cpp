/*
 * Records hover, press and selection as the event handlers are called. A left press on an
 * interactable control also asks the current event system to select its object, but m_hasSelection
 * changes only through OnSelect, OnDeselect and OnDisable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { m_pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { m_pointerInside = false; }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable())
        if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(GetGameObject());
    // Set even when the control is not interactable, so IsPointerDown alone does not mean that the
    // press may act.
    m_pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    m_pointerDown = false;
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) { m_hasSelection = true; }
void Selectable::OnDeselect(BaseEventData& /*eventData*/) { m_hasSelection = false; }

void Selectable::OnDisable() {
    // Clears all three states together, so a control enabled again does not start out hovered,
    // pressed or selected.
    m_pointerInside = m_pointerDown = m_hasSelection = false;
}

} // namespace engine
