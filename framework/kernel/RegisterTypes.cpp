#include "framework/kernel/RegisterTypes.h"

#include "engine/core/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "framework/data/RegisterTypes.h"
#include "framework/effects_audio/RegisterTypes.h"
#include "framework/kernel/FsmManager.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/GameFrameWorkMono.h"
#include "framework/kernel/GameStartEntry.h"
#include "framework/kernel/IGameStart.h"
#include "framework/kernel/InputManager.h"
#include "framework/kernel/MineGameLogicModule.h"
#include "framework/kernel/ProcedureManager.h"
#include "framework/kernel/ReleaseVerSwitch.h"
#include "framework/kernel/TimeModule.h"
#include "framework/kernel/TimerHelper.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/RegisterTypes.h"
#include "framework/ui/RegisterTypes.h"

namespace GameFramework {

void RegisterKernelTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Module base and kernel modules
    r.Register<GameFrameModule>();
    r.Register<ProcedureManager>().Base<GameFrameModule>();
    r.Register<FsmManager>().Base<GameFrameModule>();
    r.Register<TimeModule>().Base<GameFrameModule>();
    r.Register<MineGameLogicModule>().Base<GameFrameModule>();
    // Boot components
    r.Register<GameStartEntry>()
        .Base<engine::Behaviour>()
        .Field("isShowInitGameLog", &GameStartEntry::isShowInitGameLog)
        .Field("AppName", &GameStartEntry::AppName)
        .Field("gameId", &GameStartEntry::gameId)
        .Field("langLibrary", &GameStartEntry::langLibrary)
        .Field("appDefaultLangType", &GameStartEntry::appDefaultLangType)
        .Field("m_Fastmode", &GameStartEntry::m_Fastmode);
    r.Register<IGameStart>().Base<engine::Behaviour>();
    // Focus and pause arbiter
    r.Register<GameFrameWorkMono>().Base<engine::Behaviour>();
    // Input
    r.Register<InputManager>().Base<engine::Behaviour>();
    // Logging
    r.Register<ReleaseVerSwitch>().Base<engine::Behaviour>();
    // Update hub and scene helpers
    r.Register<UpdateManager>().Base<engine::Behaviour>();
    r.Register<TimerHelper>().Base<engine::Behaviour>();
}

void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterKernelTypes();
    RegisterDataTypes();
    RegisterResourcesTypes();
    RegisterUITypes();
    RegisterEffectsAudioTypes();
}

} // namespace GameFramework
