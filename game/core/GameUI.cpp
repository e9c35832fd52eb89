#include "game/core/GameUI.h"

#include "engine/routine/Waits.h"
#include "game/data/hub/MVRModule.h"

#include <functional>
#include <memory>

namespace Proj_ylm {

GameFramework::UIModule* GameUI::Module() { return MVRModule::UI(); }

bool GameUI::IsReady() { return Module()->isInit; }

GameFramework::BaseUI* GameUI::OpenUI(const std::string& className, GameFramework::ObjectArray args) {
    return Module()->Open("Proj_ylm", className, std::move(args));
}

GameFramework::BaseUI* GameUI::Get(const std::string& className) { return Module()->GetUI(className); }

void GameUI::CloseUI(const std::string& className) { Module()->CloseForName(className); }

void GameUI::Close(GameFramework::BaseUI* screen) {
    if (screen) Module()->CloseForName(screen->ClassName());
}

engine::Task<> GameUI::WaitLoaded(GameFramework::BaseUI* screen) {
    if (!screen) co_return;
    // Held while waiting: a screen closed meanwhile stays readable until it reports disposed.
    auto keep = std::static_pointer_cast<GameFramework::BaseUI>(screen->shared_from_this());
    // Named first: GCC 12 destroys a capturing lambda written inside co_await twice.
    std::function<bool()> loaded = [keep] { return keep->IsLoadedOrDisposed(); };
    co_await engine::WaitUntil(loaded);
}

} // namespace Proj_ylm
