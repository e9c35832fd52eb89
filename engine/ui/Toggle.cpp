/*
 * Keeps an on/off state and enables the linked graphic to match; a click takes the same path as
 * SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn) return;
    // State and graphic change before the listeners run, so a listener reading the toggle sees the
    // new state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

} // namespace engine
