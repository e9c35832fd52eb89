/*
 * Ties the menu's row widgets to callbacks that carry a row index. A toggle or slider forwards its
 * value changes through a listener it adds to its own event, while a button overrides the click
 * handler and adds none. Clear drops a toggle's or slider's listener, so such a row must be
 * cleared before it is bound again, or each change would be reported twice.
 */
#include "debug/gm/DebugWidgets.h"

#include "engine/ui/PointerEventData.h"

namespace CommonGameModule::GM {

void DebugToggle::AddAction(std::function<void(int, bool)> action, int index) {
    Action = std::move(action);
    Index = index;
    // Reads Action and Index when the event fires, not when it is bound.
    onValueChanged.AddListener([this](bool on) {
        if (Action) Action(Index, on);
    });
}

void DebugToggle::Clear() {
    Index = -1;
    Action = nullptr;
    onValueChanged.RemoveAllListeners();
}

void DebugSlider::AddAction(std::function<void(int, float)> action, int index, std::string sliderInfo) {
    Action = std::move(action);
    Index = index;
    SliderInfo = std::move(sliderInfo);
    onValueChanged.AddListener([this](float v) {
        Value = v;
        if (Action) Action(Index, v);
    });
}

void DebugSlider::Clear() {
    Action = nullptr;
    Index = -1;
    SliderInfo.clear();
    onValueChanged.RemoveAllListeners();
}

} // namespace CommonGameModule::GM

namespace CommonGameModule::GM::UI {

void DebugButton::AddAction(std::function<void(int)> action, int index) {
    Action = std::move(action);
    Index = index;
}

void DebugButton::AddAction(std::function<void(int, bool)> flagAction, int index, bool flag) {
    FlagAction = std::move(flagAction);
    Index = index;
    Flag = flag;
}

void DebugButton::Clear() {
    Index = -1;
    Action = nullptr;
    onClick.RemoveAllListeners();
}

void DebugButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (Action) Action(Index);
    else if (FlagAction) FlagAction(Index, Flag);
    else Button::OnPointerClick(eventData);
}

} // namespace CommonGameModule::GM::UI
