/*
 * Edits a string from key events while the field is focused. Every text change after construction
 * passes through Set, which cuts to the limit, ignores an unchanged result, updates the text
 * component and only then notifies. Focus starts in ActivateInputField and ends in
 * DeactivateInputField, reached by Return or by losing the selection.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// In UTF-8 every byte after the first of a character has the top bits 10.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// `text` cut to at most `limit` code points (no cut at 0).
std::string CutToLimit(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // This is the first byte of the character past the limit: with limit 2, "aéb" is cut at
        // index 3, keeping both bytes of "é".
        if (count++ == limit) return text.substr(0, i);
    }
    return text;
}

/// The character a key types, or 0.
char Typed(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key == KeyCode::Space) return ' ';
    // The key code itself becomes the character, so these enum values must equal the character
    // codes.
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9)) return static_cast<char>(k);
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) return static_cast<char>(k);
    return 0;
}
} // namespace

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Set(std::string text, bool notify) {
    // Cutting before comparing means a key typed at the limit changes nothing and raises no event.
    text = CutToLimit(std::move(text), m_characterLimit);
    if (text == m_text) return;
    m_text = std::move(text);
    if (Text* t = m_textComponent.Get()) t->SetText(m_text);
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit;
    Set(m_text, true);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = text;
    if (text) text->SetText(m_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_focused = true;
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the listeners run, so a deselect that follows Return, or a listener calling
    // back in, does not end the same edit twice.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_focused) return;
    // The loop runs on a copy, so listeners reached through Set cannot disturb it by changing the
    // event list.
    for (const KeyEvent& e : std::vector<KeyEvent>(Input::KeyEvents())) {
        if (!e.down) continue;
        if (e.key == KeyCode::Return) {
            DeactivateInputField();
            // Keys after Return in the same batch are not typed.
            break;
        }
        if (e.key == KeyCode::Backspace) {
            std::string next = m_text;
            while (!next.empty() && IsContinuation(next.back())) next.pop_back();
            // The continuation bytes are gone by now; this removes the lead byte, so a whole
            // character disappears.
            if (!next.empty()) next.pop_back();
            Set(std::move(next), true);
        } else if (char c = Typed(e.key)) {
            Set(m_text + c, true);
        }
    }
    eventData.used = true;
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

} // namespace engine
