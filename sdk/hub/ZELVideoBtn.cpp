/*
 * Chooses the listeners of a pointer click by the stored state, whereas OnSubmit goes by active
 * and interactable alone and logs even when nothing was invoked.
 */
#include "sdk/hub/ZELVideoBtn.h"

#include "engine/log/Debug.h"

namespace Sdk {

void ZELVideoBtn::OnPointerClick(engine::PointerEventData& eventData) {
    switch (m_state) {
    case BtnState::Active:
        Button::OnPointerClick(eventData);
        break;
    case BtnState::ActiveNotClick:
        m_tsOnClick.Invoke();
        break;
    case BtnState::Hide:
        break;
    }
}

void ZELVideoBtn::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
    engine::Debug::Log("ZELVideoBtn+OnSubmit");
}

} // namespace Sdk
