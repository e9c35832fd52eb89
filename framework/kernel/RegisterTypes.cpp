/*
 * Enters the kernel's module and component classes in the engine's type registry, naming the base
 * class of each except GameFrameModule.
 */
#include "framework/kernel/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/FsmManager.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/InputManager.h"
#include "framework/kernel/ProcedureManager.h"
#include "framework/kernel/TimeModule.h"
#include "framework/kernel/TimerHelper.h"
#include "framework/kernel/UpdateManager.h"

namespace GameFramework {

void RegisterKernelTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Module base and kernel modules
    r.Register<GameFrameModule>();
    // The module base is entered before the three classes that name it.
    r.Register<ProcedureManager>().Base<GameFrameModule>();
    r.Register<FsmManager>().Base<GameFrameModule>();
    r.Register<TimeModule>().Base<GameFrameModule>();
    // Input
    r.Register<InputManager>().Base<engine::Behaviour>();
    // Update hub and scene helpers
    r.Register<UpdateManager>().Base<engine::Behaviour>();
    // The engine::Behaviour base is only named here, not registered.
    r.Register<TimerHelper>().Base<engine::Behaviour>();
}

} // namespace GameFramework
