#include "debug/debugger/RegisterTypes.h"

#include "debug/debugger/DebuggerSystem.h"
#include "engine/core/TypeRegistry.h"

namespace CommonGameModule::Debugger {

void RegisterDebuggerTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // The overlay host, placed on an object of the first scene
    if (!r.Find("CommonGameModule.Debugger.DebuggerSystem")) r.Register<DebuggerSystem>().Base<engine::Behaviour>();
}

} // namespace CommonGameModule::Debugger
