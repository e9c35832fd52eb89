#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace engine {

/// A choice of one option from a list: a click opens the list, choosing an option closes it.
/// The caption text shows the chosen option.
class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE("engine.Dropdown")

public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };
    using DropdownEvent = UIEvent<int>;
    /// Listeners of a change of the chosen index, with the new one.
    DropdownEvent onValueChanged;

    // Options
    const std::vector<OptionData>& GetOptions() const { return m_options; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    Text* GetCaptionText() const { return m_captionText.Get(); }
    void SetCaptionText(Text* text);

    // Choice
    int GetValue() const { return m_value; }
    /// Chooses an option (clamped to the list); the listeners hear of a real change only.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Shows the chosen option's text in the caption.
    void RefreshShownValue();

    // The list
    bool IsExpanded() const { return m_expanded; }
    void Show();
    void Hide();
    /// Chooses option `index` from the open list and closes it; ignored while it is closed.
    void Choose(int index);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend void RegisterUiTypes();
    void Set(int index, bool notify);

    std::vector<OptionData> m_options;
    Ref<Text> m_captionText;
    int m_value = 0;
    bool m_expanded = false;
};

} // namespace engine
