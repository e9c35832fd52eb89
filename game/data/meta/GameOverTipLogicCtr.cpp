#include "game/data/meta/GameOverTipLogicCtr.h"

#include "game/data/save/MVRGameDataManage.h"
#include "game/data/hub/MVRModule.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/match/GameUI.h"

namespace Proj_ylm {

void GameOverTipLogicCtr::GameOver(const DeadUIData& data) {
    m_last = data;
    // A finished match counts towards the revive and pick-up offers.
    MVRModule::GameData()->FinishGameNum += 1;
    GameUI::OpenUI<GameOverUI>(GameFramework::ObjectArray{data});
}

} // namespace Proj_ylm
