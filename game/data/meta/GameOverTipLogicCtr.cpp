#include "game/data/meta/GameOverTipLogicCtr.h"

#include "game/data/hub/MVRModule.h"
#include "framework/ui/UIModule.h"

#include <functional>

namespace Proj_ylm {

void GameOverTipLogicCtr::GameOver(const DeadUIData& data) {
    m_last = data;
    // The result screen sits above the game data: opened by its class name. It saves the
    // match's progress itself and calls back once it has shown itself.
    std::function<void()> shown = [] { GameOverTipLogicCtr::I()->CheckOpenUI(); };
    MVRModule::UI()->Open("Proj_ylm", "GameOverUI", GameFramework::ObjectArray{data, shown});
}

} // namespace Proj_ylm
