/*
 * Fills the engine's type registry with the GM menu's types, so that their bases and fields can be
 * found by name. The types go in as two groups, the menu page base with its row widgets and the
 * settings panel with its helpers, and each group is skipped when one of its types is already
 * known. The game's own pages follow last, once the page base they derive from is in place.
 */
#include "debug/gm/RegisterTypes.h"

#include "debug/gm/DebugMenu.h"
#include "debug/gm/DebugSettings.h"
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/DebugUIShowControl.h"
#include "debug/gm/DebugWidgets.h"
#include "debug/gm/GmPages.h"
#include "engine/core/TypeRegistry.h"

namespace CommonGameModule::GM {

// Calling this again leaves both groups as they are, because each check finds its type from the
// first call.
void RegisterGmTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // DebugMenu stands for the whole group: if it is known, the data and widget types below are
    // taken as known too. A type added to this block is therefore not registered where DebugMenu
    // already was.
    if (!r.Find<DebugMenu>()) {
        r.Register<DebugMenu>();
        r.Register<DebugMenuData>().Field("Height", &DebugMenuData::Height).Field("Width", &DebugMenuData::Width).Field("ElementHeight", &DebugMenuData::ElementHeight);
        r.Register<DebugToggle>().Base<engine::Toggle>();
        r.Register<DebugSlider>().Base<engine::Slider>();
        r.Register<UI::DebugButton>().Base<engine::Button>();
        r.Register<UI::DebugUILabel>().Base<engine::Text>();
    }
    // Checked apart from the first group, so either can be present without the other.
    if (!r.Find<DebugSettings>()) {
        using C = DebugSettingsController;
        r.Register<C>()
            .Base<engine::Behaviour>()
            .Field("DebugSettings", &C::DebugSettings)
            .Field("MiniPanel", &C::MiniPanel)
            .Field("DropDownPanel", &C::DropDownPanel)
            .Field("SidingPanel", &C::SidingPanel)
            .Field("textInputField", &C::textInputField)
            .Field("textMiniInputField", &C::textMiniInputField)
            .Field("MaxWinButton", &C::MaxWinButton)
            .Field("DropDownButton", &C::DropDownButton)
            .Field("btnClose", &C::btnClose)
            .Field("btnMinimize", &C::btnMinimize);
        using V = DebugSettings;
        r.Register<V>()
            .Base<engine::Behaviour>()
            .Field("TableParent", &V::TableParent)
            .Field("ContentLayoutGroup", &V::ContentLayoutGroup)
            .Field("ButtonsParent", &V::ButtonsParent)
            .Field("MiniButtonsParent", &V::MiniButtonsParent)
            .Field("LabelsParent", &V::LabelsParent)
            .Field("LeftLayoutGroup", &V::LeftLayoutGroup)
            .Field("RightLayoutGroup", &V::RightLayoutGroup)
            .Field("BtnTableTemplate", &V::BtnTableTemplate)
            .Field("BtnTemplate", &V::BtnTemplate)
            .Field("MiniBtnTemplate", &V::MiniBtnTemplate)
            .Field("LabelTemplate", &V::LabelTemplate)
            .Field("ToggleTemplate", &V::ToggleTemplate)
            .Field("SliderTemplate", &V::SliderTemplate);
        r.Register<DebugUIShowControl>().Base<engine::Behaviour>().Field("Content", &DebugUIShowControl::Content);
        r.Register<GMChangeLang>().Base<engine::Behaviour>().Field("Btn_Close", &GMChangeLang::Btn_Close).Field("langItem", &GMChangeLang::langItem);
        r.Register<Lang::DragBase>().Base<engine::Behaviour>();
    }
    // Stands outside both checks, so it runs on every call.
    Proj_ylm::RegisterGmPages();
}

} // namespace CommonGameModule::GM
