#pragma once

#include "debug/gm/DebugMembers.h"
#include "engine/core/Reflectable.h"

#include <string>
#include <typeindex>
#include <vector>

namespace CommonGameModule::GM {

class DebugSettingsController;
class DebugSettings;

/// One entry of a page's slider list; kept for page authors, the menu does not read it.
struct SliderField {
    std::string Id;
    std::string Text;
    std::type_index PropertyType = typeid(void);
    DebugValue Value;
};

/// The GM menu's stored layout, JSON under "GM.LocalData".
struct DebugMenuData : engine::Reflectable {
    ENGINE_TYPE("CommonGameModule.GM.DebugMenuData")

public:
    float Height = 0;
    float Width = 0;
    int ElementHeight = 50;
};

/// Base of every GM page. A page is a registered type of the game's module carrying a
/// DebugClass attribute, with a DebugMemberTable naming its marked members.
class DebugMenu : public engine::Reflectable {
    ENGINE_TYPE("CommonGameModule.GM.DebugMenu")

public:
    /// Set by the controller after the page's Init.
    GM::DebugSettingsController* DebugSettingsController = nullptr;
    GM::DebugSettings* DebugSettings = nullptr;
    /// Shown as plain labels after the marked ones, without refresh.
    std::vector<std::string> Labels;
    std::vector<SliderField> Slider;
    /// Copied from DebugClass::Sequence at discovery; the tabs follow it.
    int Sequence = 0;

    virtual void Init() {}
    virtual void OnUpdate() {}
    virtual void OnDispose() {}

    /// The text of the controller's main input field; empty without a controller or field.
    std::string string_TextValue() const;
    /// string_TextValue as a decimal int; the smallest int when empty or not a number.
    int int_TextValue() const;
};

/// A text as a decimal int: optional sign, white space around allowed; nothing else.
std::optional<int> ParseDebugInt(std::string_view text);

} // namespace CommonGameModule::GM
