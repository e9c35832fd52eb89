/*
 * Keeps a chosen index into an option list and mirrors that option's text in the caption. Changes
 * of choice run through Set, which clamps, stores, refreshes the caption and only then notifies.
 * ClearOptions instead resets the index directly, so listeners do not hear of it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) m_options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    m_captionText = text;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0, as std::clamp needs
    // low <= high.
    const int next = m_options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
    if (next == m_value) return;
    m_value = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue() {
    Text* caption = m_captionText.Get();
    if (!caption) return;
    const bool has = m_value >= 0 && m_value < static_cast<int>(m_options.size());
    caption->SetText(has ? m_options[static_cast<std::size_t>(m_value)].text : std::string());
}

void Dropdown::Show() {
    if (IsInteractable()) m_expanded = true;
}

void Dropdown::Hide() { m_expanded = false; }

void Dropdown::Choose(int index) {
    if (!m_expanded) return;
    // Closed before the value changes, so listeners already see the list collapsed.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (m_expanded) Hide();
    else Show();
}

} // namespace engine
