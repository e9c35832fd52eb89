#include "game/screens/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/ui/BaseUI.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/JpyTouchArea.h"
#include "game/screens/boot/LoadingUI.h"
#include "game/screens/match/MatchUI.h"
#include "game/screens/widgets/IAPButton.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "game/screens/widgets/ModelVideoBtn.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/screens/match/ReviveUI.h"

namespace Proj_ylm {

void RegisterScreensTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Screens (opened by class through the UI module)
    r.Register<LoadingUI>().Base<GameFramework::BaseUI>();
    r.Register<HallUI>().Base<GameFramework::BaseUI>();
    r.Register<GuideSoloUI>().Base<GameFramework::BaseUI>();
    r.Register<JpyStickUI>().Base<GameFramework::BaseUI>();
    r.Register<MatchUI>().Base<GameFramework::BaseUI>();
    r.Register<ReviveUI>().Base<GameFramework::BaseUI>();
    r.Register<GameOverUI>().Base<GameFramework::BaseUI>();
    // Widgets
    r.Register<ModelVideoBtn>().Base<engine::Behaviour>();
    r.Register<JpyTouchArea>().Base<engine::Behaviour>();
    r.Register<UIVideoBtn>()
        .Base<engine::Button>()
        .Field("videoID", &UIVideoBtn::videoID)
        .Field("AutoCallBtnShow", &UIVideoBtn::AutoCallBtnShow);
    r.Register<MVRVideoBtn>().Base<UIVideoBtn>();
    r.Register<IAPButton>()
        .Base<engine::Behaviour>()
        .Field("m_GameKey", &IAPButton::m_GameKey)
        .Field("m_AudioId", &IAPButton::m_AudioId)
        .Field("m_DefaultPrice", &IAPButton::m_DefaultPrice);
}

} // namespace Proj_ylm
