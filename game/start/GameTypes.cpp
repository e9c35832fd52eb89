#include "game/start/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/startup/IGameStart.h"
#include "game/core/RegisterTypes.h"
#include "game/data/RegisterTypes.h"
#include "game/screens/RegisterTypes.h"
#include "game/start/GameStart.h"
#include "game/support/RegisterTypes.h"

namespace Proj_ylm {

void RegisterGameTypes() {
    RegisterSupportTypes();
    RegisterCoreTypes();
    RegisterDataTypes();
    RegisterScreensTypes();
    engine::TypeRegistry::Instance().Register<GameStart>().Base<GameFramework::IGameStart>();
}

} // namespace Proj_ylm
