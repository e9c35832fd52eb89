#include "debug/gm/RegisterTypes.h"

#include "debug/gm/DebugMenu.h"
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/DebugWidgets.h"
#include "engine/core/TypeRegistry.h"

namespace CommonGameModule::GM {

void RegisterGmTypes() {
    auto& r = engine::TypeRegistry::Instance();
    if (r.Find<DebugMenu>()) return;
    r.Register<DebugMenu>();
    r.Register<DebugMenuData>().Field("Height", &DebugMenuData::Height).Field("Width", &DebugMenuData::Width).Field("ElementHeight", &DebugMenuData::ElementHeight);
    r.Register<DebugSettingsController>().Base<engine::Behaviour>();
    r.Register<DebugToggle>().Base<engine::Toggle>();
    r.Register<DebugSlider>().Base<engine::Slider>();
    r.Register<UI::DebugButton>().Base<engine::Button>();
    r.Register<UI::DebugUILabel>().Base<engine::Text>();
}

} // namespace CommonGameModule::GM
