/*
 * Enters the framework's types in the engine's type registry, with their base types and scene-set
 * fields, one registration function per layer.
 */
#include "framework/startup/RegisterTypes.h"

#include "engine/player/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "framework/data/RegisterTypes.h"
#include "framework/effects_audio/RegisterTypes.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/RegisterTypes.h"
#include "framework/net/RegisterTypes.h"
#include "framework/resources/RegisterTypes.h"
#include "framework/startup/GameFrameEntryProcess.h"
#include "framework/startup/GameFrameWorkMono.h"
#include "framework/startup/GameStartEntry.h"
#include "framework/startup/IGameStart.h"
#include "framework/startup/MineGameLogicModule.h"
#include "framework/ui/RegisterTypes.h"

namespace GameFramework {

// Registers the start-up types. The six fields of GameStartEntry are its boot scene settings; the
// runtime flags are left out, and so is gameStartScript, which Awake can find on the object. A new
// scene setting needs a Field line here as well as its member.
void RegisterStartupTypes() {
    auto& r = engine::TypeRegistry::Instance();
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
    // The chain's parts of the module host's operations
    InstallGameFrameStartup();
}

// Goes from the bottom layer up. The start-up types come last because they name engine::Behaviour
// and the kernel's GameFrameModule as bases, which the engine and kernel calls cover first.
void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterKernelTypes();
    RegisterDataTypes();
    RegisterResourcesTypes();
    RegisterUITypes();
    RegisterEffectsAudioTypes();
    RegisterNetTypes();
    RegisterStartupTypes();
}

} // namespace GameFramework
