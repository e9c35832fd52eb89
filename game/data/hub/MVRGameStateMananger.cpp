/*
 * Drives the game-wide state: each request goes to the game data first, and only an accepted
 * change affects the framework's pause.
 */
#include "game/data/hub/MVRGameStateMananger.h"

#include "framework/kernel/GameFrameEntry.h"
#include "game/data/hub/GameStateReadyData.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"

namespace Proj_ylm {

void MVRGameStateMananger::SetGameState(Proj_ylm::GameState state, std::shared_ptr<IMVRReference> data) {
    if (!MVRModule::GameData()->SetGameStateChange(state, data)) return;
    switch (state) {
    // Hall is a second full request, made after Quit was accepted and without the caller's data,
    // and the game data may refuse it separately.
    case Proj_ylm::GameState::Quit: SetGameState(Proj_ylm::GameState::Hall, nullptr); break;
    case Proj_ylm::GameState::Continue: GameFramework::GameFrameEntry::PauseGame(false, false); break;
    case Proj_ylm::GameState::Pause: GameFramework::GameFrameEntry::PauseGame(true, false); break;
    default: break;
    }
}

void MVRGameStateMananger::EnterLevel(int levelId, int difficulty) {
    SetGameState(Proj_ylm::GameState::Ready, GameStateReadyData::Create(levelId, difficulty));
}

void MVRGameStateMananger::OnInit() {
    MVRADHelper::ReportModeStart();
    // The hook is empty unless a program set it, and calling an empty std::function throws.
    if (TesterOverlayInit) TesterOverlayInit();
    SetGameState(Proj_ylm::GameState::Hall, nullptr);
}

} // namespace Proj_ylm
