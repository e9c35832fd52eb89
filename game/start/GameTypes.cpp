/*
 * Fills the shared type registry for the game layer: the support, core, data and screens groups go
 * in first, then the two start-up classes with their bases.
 */
#include "game/start/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/startup/IGameStart.h"
#include "game/core/RegisterTypes.h"
#include "game/data/RegisterTypes.h"
#include "game/screens/RegisterTypes.h"
#include "game/start/GameStart.h"
#include "game/start/MineGameMain.h"
#include "game/support/RegisterTypes.h"

namespace Proj_ylm {

void RegisterGameTypes() {
    RegisterSupportTypes();
    RegisterCoreTypes();
    RegisterDataTypes();
    RegisterScreensTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<GameStart>().Base<GameFramework::IGameStart>();
    // Just these three fields are registered by name; langLibrary and appDefaultLangType are left
    // out.
    r.Register<MineGameMain>()
        .Base<engine::Behaviour>()
        .Field("isShowInitGameLog", &MineGameMain::isShowInitGameLog)
        .Field("AppName", &MineGameMain::AppName)
        .Field("gameId", &MineGameMain::gameId);
}

} // namespace Proj_ylm
