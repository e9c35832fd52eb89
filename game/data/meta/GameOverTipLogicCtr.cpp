#include "game/data/meta/GameOverTipLogicCtr.h"

#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "framework/ui/UIModule.h"

namespace Proj_ylm {

void GameOverTipLogicCtr::GameOver(const DeadUIData& data) {
    m_last = data;
    // The match's progress goes into the saved record before the game-over screen shows it.
    MVRGameDataManage* game = MVRModule::GameData();
    game->FinishGameNum(game->FinishGameNum() + 1);
    if (data.m_IsWin) {
        game->LevelID(game->LevelID() + 1);
        game->WinCount(game->WinCount() + 1);
    }
    if (data.m_GetGold > 0) game->SetGold(data.m_GetGold, GoodType::Game, "gold1");
    // The result screen sits above the game data: opened by its class name.
    MVRModule::UI()->Open("Proj_ylm", "GameOverUI", GameFramework::ObjectArray{data});
}

} // namespace Proj_ylm
