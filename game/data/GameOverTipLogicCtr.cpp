#include "game/data/GameOverTipLogicCtr.h"

#include "game/data/MVRGameDataManage.h"
#include "game/data/MVRModule.h"
#include "game/screens/GameOverUI.h"
#include "game/screens/GameUI.h"

namespace Proj_ylm {

void GameOverTipLogicCtr::GameOver(const DeadUIData& data) {
    m_last = data;
    // A finished match counts towards the revive and pick-up offers.
    MVRModule::GameData()->FinishGameNum += 1;
    GameUI::OpenUI<GameOverUI>(GameFramework::ObjectArray{data});
}

} // namespace Proj_ylm
