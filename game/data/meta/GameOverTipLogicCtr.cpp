/*
 * Runs the sequence of screens after a match as one routine on the update manager. GameOver stores
 * the outcome and hands the result screen a callback; that callback starts the routine, which
 * opens a screen, waits until it is no longer open by name, and goes on to the next. The stored
 * handle is what lets a restart or Dispose stop a chain that is still waiting.
 */
#include "game/data/meta/GameOverTipLogicCtr.h"

#include "engine/player/Player.h"
#include "engine/routine/Waits.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/UpdateManager.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/MetaScreens.h"
#include "game/data/meta/RewardCtr.h"
#include "game/data/meta/WinPackCtr.h"
#include "game/data/save/MVRGameDataManage.h"

#include <functional>

namespace Proj_ylm {

namespace {

void Open(const char* name, GameFramework::ObjectArray args = {}) { MetaScreens::Open(name, std::move(args)); }
bool Closed(const char* name) { return !MetaScreens::IsOpen(name); }

} // namespace

void GameOverTipLogicCtr::GameOver(const DeadUIData& data) {
    m_last = data;
    const std::function<void()> shown = [] { GameOverTipLogicCtr::I()->CheckOpenUI(); };
    // The result screen sits above the game data: opened by its class name.
    Open(ResultScreen, GameFramework::ObjectArray{data, shown});
}

void GameOverTipLogicCtr::CheckOpenUI() {
    // Without this a second callback would leave two chains running, each opening its own screens.
    StopChain();
    m_chain = GameFramework::UpdateManager::Instance()->StartRoutine(OpenUI());
}

void GameOverTipLogicCtr::StopChain() {
    // With no current player the routine is not stopped through the update manager; only the
    // handle is dropped.
    if (m_chain && m_chain->IsRunning() && engine::Player::Current())
        GameFramework::UpdateManager::Instance()->StopRoutine(*m_chain);
    m_chain.reset();
}

bool GameOverTipLogicCtr::IsChainRunning() const { return m_chain && m_chain->IsRunning(); }

engine::Routine GameOverTipLogicCtr::OpenUI() {
    // A local copy, so a GameOver call that arrives while the chain waits does not change the
    // outcome this run works with.
    const DeadUIData data = m_last;
    KillRankCtr* rank = KillRankCtr::I();
    if (rank->IsOpen() && data.m_DeadCount > 0) {
        rank->SetPlayerRankInfo(data.m_DeadCount);
        // A contest that ended here opened its own screens: no wait for the board.
        if (rank->IsOpen()) {
            rank->OpenRankUI();
            co_await engine::WaitUntil([] { return Closed(KillRankCtr::BoardScreen); });
        }
    }
    if (const auto reward = RewardCtr::I()->GetRrewardConfig()) {
        Open(RewardDialog, GameFramework::ObjectArray{reward->id});
        co_await engine::WaitUntil([] { return Closed(RewardDialog); });
    }
    OnlineDataConfig* online = OnlineDataConfig::I();
    MVRGameDataManage* game = MVRModule::GameData();
    const int wins = game->WinCount();
    bool packOpened = false;
    // Equality, not a threshold: with 3 and 7 configured, the pack is tried at the third and the
    // seventh win. The win check keeps a loss at the same count from trying it again.
    if (data.m_IsWin && (wins == online->onlineWinPackFirstOpen || wins == online->onlineWinPackLastOpen)) {
        packOpened = WinPackCtr::I()->AllowOpenWinPackUI();
        if (packOpened) co_await engine::WaitUntil([] { return Closed(WinPackCtr::OfferScreen); });
    }
    const int finished = game->FinishGameNum();
    // Skipped when the pack opened, so at most one of the two offers appears per chain. A pack
    // that was refused still lets this one through.
    if (!packOpened && (finished == online->onlineAngleGiftFirstOpen || finished == online->onlineAngleGiftLastOpen)) {
        Open(AngelDemonScreen);
        co_await engine::WaitUntil([] { return Closed(AngelDemonScreen); });
    }
    m_chain.reset();
}

} // namespace Proj_ylm
