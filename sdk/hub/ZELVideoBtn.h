#pragma once

#include "engine/ui/Button.h"
#include "sdk/hub/BtnState.h"

namespace Sdk {

/// A plain video button whose click goes by its state: ready, the normal click; not ready, the
/// `TSonClick` listeners instead; hidden, nothing. The hub does not drive it.
class ZELVideoBtn : public engine::Button {
    ENGINE_TYPE("Sdk.ZELVideoBtn")

public:
    /// Stores the state; nothing else.
    void SetButtonState(BtnState state) { m_state = state; }
    BtnState GetButtonState() const { return m_state; }

    ButtonClickedEvent& TSonClick() { return m_tsOnClick; }
    void SetTSonClick(ButtonClickedEvent event) { m_tsOnClick = std::move(event); }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// The normal submit (the click listeners when interactable), then a log line.
    void OnSubmit();

private:
    BtnState m_state = BtnState::Active;
    ButtonClickedEvent m_tsOnClick;
};

} // namespace Sdk
