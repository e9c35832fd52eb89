#pragma once

#include "debug/gm/DebugMembers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <string>

namespace CommonGameModule::GM {

/// A toggle row: reports its changes with its row index.
class DebugToggle : public engine::Toggle {
    ENGINE_TYPE("CommonGameModule.GM.DebugToggle")

public:
    const DebugMemberInfo* MemberInfo = nullptr;
    int Index = -1;
    std::function<void(int, bool)> Action;

    void AddAction(std::function<void(int, bool)> action, int index);
    void Clear();
};

/// A slider row's slider: keeps the last value it reported and reports changes with its index.
class DebugSlider : public engine::Slider {
    ENGINE_TYPE("CommonGameModule.GM.DebugSlider")

public:
    std::string SliderInfo;
    float Value = 0;
    int Index = -1;
    std::function<void(int, float)> Action;

    void AddAction(std::function<void(int, float)> action, int index, std::string sliderInfo);
    void Clear();
};

} // namespace CommonGameModule::GM

namespace CommonGameModule::GM::UI {

/// A button row: a click calls its one-argument callback with the row index, else its flag
/// callback, else the button's own click listeners.
class DebugButton : public engine::Button {
    ENGINE_TYPE("CommonGameModule.GM.UI.DebugButton")

public:
    int Index = -1;
    bool Flag = false;
    std::function<void(int)> Action;
    std::function<void(int, bool)> FlagAction;

    void AddAction(std::function<void(int)> action, int index);
    void AddAction(std::function<void(int, bool)> flagAction, int index, bool flag);
    /// Forgets the index, the one-argument callback and the click listeners; the flag callback stays.
    void Clear();

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

/// A label row's text; MemberInfo names the member it shows, none for a plain label.
class DebugUILabel : public engine::Text {
    ENGINE_TYPE("CommonGameModule.GM.UI.DebugUILabel")

public:
    const DebugMemberInfo* MemberInfo = nullptr;
};

} // namespace CommonGameModule::GM::UI
