#include "game/screens/GameUI.h"

#include "engine/time/Time.h"
#include "engine/routine/Waits.h"

namespace Proj_ylm {

bool GameScreen::IsLoaded() const { return engine::Time::FrameCount() > m_openFrame; }

void GameScreen::CloseSelf() { GameUI::Close(this); }

engine::GameObject* GameUI::Root() {
    if (engine::GameObject* root = engine::GameObject::Find("UIRoot")) return root;
    return engine::GameObject::Create("UIRoot");
}

void GameUI::MarkOpened(GameScreen* screen) { screen->m_openFrame = engine::Time::FrameCount(); }

void GameUI::Close(GameScreen* screen) {
    if (!screen || screen->GetGameObject()->IsDestroyRequested()) return;
    screen->OnClose();
    // Renamed at once, so a new open in the same frame makes a fresh screen.
    screen->GetGameObject()->SetName("closed");
    engine::Object::Destroy(screen->GetGameObject());
}

engine::Task<> GameUI::WaitLoaded(GameScreen* screen) {
    if (!screen || screen->IsLoaded()) co_return;
    engine::Ref<GameScreen> ref(screen);
    // Named first: GCC 12 destroys a capturing lambda written inside co_await twice.
    std::function<bool()> loaded = [ref] { return !ref || ref->IsLoaded(); };
    co_await engine::WaitUntil(loaded);
}

} // namespace Proj_ylm
