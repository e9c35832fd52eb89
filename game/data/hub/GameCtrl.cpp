/*
 * Runs the meta controllers over one app session. OnInit initialises them and then subscribes to
 * two messages; OnDispose unsubscribes and shuts down the controllers it names. In between,
 * ReloadSavedRecord restarts the four that read the saved record, and the two handlers write to
 * the game data reached through MVRModule. The m_running flag ties these together: a reload
 * outside that span does nothing.
 */
#include "game/data/hub/GameCtrl.h"

#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/AutoOpenRemoveAdsTipCtr.h"
#include "game/data/config/ChangeNetworkCtr.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/GameOverTipLogicCtr.h"
#include "game/data/meta/KillMoveGoldCtr.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/meta/WinPackCtr.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/support/TimeUtils.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

void GameCtrl::OnInit() {
    ActiveUpdate(false);
    // A new object gives zeroed counters; whoever still holds the earlier shared pointer keeps
    // counting on the old one.
    TempData = std::make_shared<GameTempData>();
    ChangeSkinCtr::I()->Init();
    ChangeNetworkCtr::I()->Init();
    KillMoveGoldCtr::I()->Init();
    TipCtr::I()->Init();
    KillRankCtr::I()->Init();
    AutoOpenRemoveAdsTipCtr::I()->Init();
    m_limitedPack = LimitedPackCtr::I();
    m_limitedPack->Init();
    GameOverTipLogicCtr::I()->Init();
    WinPackCtr::I()->Init();
    // Set after the last Init, so a reload requested while the controllers are still starting
    // returns at once.
    m_running = true;
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, EventHandler::From(this, &GameCtrl::OnGamePause));
    MsgDispatcher::AddEventListener(GameFramework::GlobalEventType::AdsPlayCallBack, EventHandler::From(this, &GameCtrl::OnAdsPlayCallBack));
}

void GameCtrl::OnDispose() {
    m_running = false;
    // Removal names the same object and method as the registration in OnInit; keep the two pairs
    // in step.
    MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, EventHandler::From(this, &GameCtrl::OnGamePause));
    MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::AdsPlayCallBack, EventHandler::From(this, &GameCtrl::OnAdsPlayCallBack));
    ChangeSkinCtr::I()->Dispose();
    ChangeNetworkCtr::I()->Dispose();
    KillRankCtr::I()->Dispose();
    LimitedPackCtr::I()->Dispose();
    WinPackCtr::I()->Dispose();
    KillMoveGoldCtr::I()->Rest();
    GameOverTipLogicCtr::I()->StopChain();
    m_limitedPack = nullptr;
}

void GameCtrl::ReloadSavedRecord() {
    if (!m_running) return;
    // Dispose comes before Init so that each controller drops the state of the replaced record
    // before it reads the new one. The messages below wait until all four have restarted, so
    // listeners see the new state.
    ChangeSkinCtr::I()->Dispose();
    ChangeSkinCtr::I()->Init();
    KillRankCtr::I()->Dispose();
    KillRankCtr::I()->Init();
    LimitedPackCtr::I()->Dispose();
    LimitedPackCtr::I()->Init();
    WinPackCtr::I()->Dispose();
    WinPackCtr::I()->Init();
    // The hall's kill board and offer buttons follow their controllers.
    MsgDispatcher::SendMessage(GlobalEventType::KillRankOpenState, GameFramework::ObjectArray{KillRankCtr::I()->IsOpen()});
    MsgDispatcher::SendMessage(GlobalEventType::RefreshKillRank);
    MsgDispatcher::SendMessage(GlobalEventType::WinPackState, GameFramework::ObjectArray{WinPackCtr::I()->isWinPackOpen()});
}

void GameCtrl::OnGamePause(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    // As yields a pointer, tested before use; a false value stores nothing.
    const bool* lost = (*args)[0].As<bool>();
    if (lost && *lost) MVRModule::GameData()->OfflineTime(MVR::TimeUtils::GetUTCTimeZone());
}

void GameCtrl::OnAdsPlayCallBack(const GameFramework::ObjectArray*) {
    MVRGameDataManage* game = MVRModule::GameData();
    game->DevilAngelTotalAllVideoNum(game->DevilAngelTotalAllVideoNum() + 1);
}

} // namespace Proj_ylm
