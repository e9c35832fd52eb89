#include "framework/ui/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/TextLookup.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/TransitionAnima.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIOutlet.h"

namespace GameFramework {

void RegisterUITypes() {
    auto& r = engine::TypeRegistry::Instance();
    // The folders below read the framework's own texts through this lookup.
    TextLookup::Install([](std::string_view key) { return GameFrameWorkLang::Get(key); });
    // Modules
    r.Register<UIModule>().Base<GameFrameModule>();
    r.Register<LangModule>().Base<GameFrameModule>();
    // Screens
    r.Register<UIObject>();
    r.Register<BaseUI>().Base<UIObject>();
    // Components
    r.Register<UIOutletEntry>()
        .Field("Name", &UIOutletEntry::Name)
        .Field("ComponentType", &UIOutletEntry::ComponentType)
        .Field("Path", &UIOutletEntry::Path);
    r.Register<UIOutlet>().Base<engine::Behaviour>().Field("entries", &UIOutlet::entries);
    r.Register<TransitionAnima>().Base<engine::Behaviour>();
}

} // namespace GameFramework
