/*
 * Splits clicks by state: in Video they go to the base button, which has the registered callback,
 * and in Free the kept copy is called with true at once, which is why adding and removing act on
 * both copies.
 */
#include "game/screens/widgets/MVRVideoBtn.h"

#include "engine/core/GameObject.h"

namespace Proj_ylm {

void MVRVideoBtn::RefresState(VideoBtnState state) {
    m_state = state;
    if (engine::GameObject* mark = adImage.Get()) mark->SetActive(state == VideoBtnState::Video);
}

void MVRVideoBtn::AddVideoPlayCallBack(std::function<void(bool)> callback) {
    // Copied first, because the move below gives the parameter away.
    m_callback = callback;
    UIVideoBtn::AddVideoPlayCallBack(std::move(callback));
}

void MVRVideoBtn::RemoveVideoBtnListeners() {
    m_callback = nullptr;
    UIVideoBtn::RemoveVideoBtnListeners();
}

void MVRVideoBtn::OnPointerClick(engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (m_state == VideoBtnState::Video) {
        UIVideoBtn::OnPointerClick(eventData);
        return;
    }
    if (m_callback) m_callback(true);
}

} // namespace Proj_ylm
