#include "game/data/meta/GameOverTipLogicCtr.h"

#include "game/screens/results/GameOverUI.h"
#include "game/screens/match/GameUI.h"

namespace Proj_ylm {

void GameOverTipLogicCtr::GameOver(const DeadUIData& data) {
    m_last = data;
    GameUI::OpenUI<GameOverUI>(GameFramework::ObjectArray{data});
}

} // namespace Proj_ylm
