#include "game/data/meta/GameOverTipLogicCtr.h"

#include "game/data/save/MVRGameDataManage.h"
#include "game/data/hub/MVRModule.h"
#include "framework/ui/UIModule.h"

namespace Proj_ylm {

void GameOverTipLogicCtr::GameOver(const DeadUIData& data) {
    m_last = data;
    // A finished match counts towards the revive and pick-up offers.
    MVRModule::GameData()->FinishGameNum += 1;
    // The result screen sits above the game data: opened by its class name.
    MVRModule::UI()->Open("Proj_ylm", "GameOverUI", GameFramework::ObjectArray{data});
}

} // namespace Proj_ylm
