#pragma once

#include "game/data/hub/GameState.h"
#include "game/support/IMVRReference.h"

#include <functional>
#include <memory>

namespace Proj_ylm {

/// Switches the game-wide state kept by the game data, pausing and resuming the framework on
/// `Pause` and `Continue`. Reached as `MVRModule::GameState()`; main thread.
class MVRGameStateMananger {
public:
    /// Asks the game data to change to `state`; a refused change does nothing more. An accepted
    /// `Quit` is submitted again as `Hall`; `Continue` resumes and `Pause` pauses the framework.
    void SetGameState(GameState state, std::shared_ptr<IMVRReference> data = nullptr);
    /// `SetGameState(Ready)` with the level and difficulty.
    void EnterLevel(int levelId, int difficulty);
    /// Once, when the game is entered: the tester overlay, the mode-start report, then `Hall`.
    void OnInit();
    void Updata() {}

    /// Creates the testers' GM overlay; set by the program that carries the tester tools.
    static inline std::function<void()> TesterOverlayInit;
};

} // namespace Proj_ylm
