#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {

/// A single-line text the user edits: a click focuses it, then typed keys (letters, digits,
/// space) append, Backspace removes the last character and Return ends the edit. The text
/// component shows the text.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
    ENGINE_TYPE("engine.InputField")

public:
    using OnChangeEvent = UIEvent<std::string>;
    using SubmitEvent = UIEvent<std::string>;
    /// Listeners of a change of the text, with the new text.
    OnChangeEvent onValueChanged;
    /// Listeners of the end of an edit (Return or losing focus), with the text.
    SubmitEvent onEndEdit;

    const std::string& GetText() const { return m_text; }
    /// Sets the text (cut to the character limit); the listeners hear of a real change only.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    /// Most characters (code points) kept; 0 for no limit.
    int GetCharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    Text* GetTextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

private:
    friend void RegisterUiTypes();
    void Set(std::string text, bool notify);

    std::string m_text;
    int m_characterLimit = 0;
    Ref<Text> m_textComponent;
    bool m_focused = false;
};

} // namespace engine
