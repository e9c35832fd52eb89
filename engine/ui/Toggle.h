#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// An on/off control: a click flips it while interactable; its graphic (the check mark) is
/// shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE("engine.Toggle")

public:
    using ToggleEvent = UIEvent<bool>;
    /// Listeners of a change of state, with the new state.
    ToggleEvent onValueChanged;

    bool GetIsOn() const { return m_isOn; }
    /// Changes the state; the listeners hear of a real change only.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend void RegisterUiTypes();
    void ShowGraphic() const;

    bool m_isOn = true;
    Ref<Graphic> m_graphic;
};

} // namespace engine
