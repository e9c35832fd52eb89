#include "game/screens/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/screens/GameOverUI.h"
#include "game/screens/GameScreen.h"
#include "game/screens/GuideSoloUI.h"
#include "game/screens/HallUI.h"
#include "game/screens/JpyStickUI.h"
#include "game/screens/LoadingUI.h"
#include "game/screens/MatchUI.h"
#include "game/screens/ModelVideoBtn.h"
#include "game/screens/ReviveUI.h"

namespace Proj_ylm {

void RegisterScreensTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Screens
    r.Register<GameScreen>().Base<engine::Behaviour>();
    r.Register<LoadingUI>().Base<GameScreen>();
    r.Register<HallUI>().Base<GameScreen>();
    r.Register<GuideSoloUI>().Base<GameScreen>();
    r.Register<JpyStickUI>().Base<GameScreen>();
    r.Register<MatchUI>().Base<GameScreen>();
    r.Register<ReviveUI>().Base<GameScreen>();
    r.Register<GameOverUI>().Base<GameScreen>();
    // Widgets
    r.Register<ModelVideoBtn>().Base<engine::Behaviour>();
}

} // namespace Proj_ylm
