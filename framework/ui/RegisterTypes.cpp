#include "framework/ui/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/LangModule.h"

namespace GameFramework {

void RegisterUITypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Modules
    r.Register<UIModule>().Base<GameFrameModule>();
    r.Register<LangModule>().Base<GameFrameModule>();
}

} // namespace GameFramework
