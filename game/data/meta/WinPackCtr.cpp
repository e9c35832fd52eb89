/*
 * Runs a timed offer of three skins whose remaining seconds and row ids sit in the saved game
 * data, which lets Init resume it. A routine takes off one second at a time, while Init and the
 * return from a pause take off the time spent away. At zero, or when an offered skin is gained,
 * EndWinPack resets the saved fields and announces the closed state. Dispose removes the listeners
 * and the routine that Init set up.
 */
#include "game/data/meta/WinPackCtr.h"

#include "engine/player/Player.h"
#include "engine/routine/Waits.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "game/data/meta/MetaScreens.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinEnum.h"
#include "game/data/meta/PackOfferClock.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/support/TimeUtils.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {

void SubtractOffline() {
    MVRGameDataManage* game = MVRModule::GameData();
    const int left = game->WinPackDuration();
    // Only a running offer is shortened; the -1 that EndWinPack stores must stay as it is.
    if (left > 0) game->WinPackDuration(PackOfferClock::SubtractOffline(left, MVR::TimeUtils::GetUTCTimeZone(), game->OfflineTime()));
}

} // namespace

void WinPackCtr::Init() {
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, EventHandler::From(this, &WinPackCtr::OnGamePause));
    MsgDispatcher::AddEventListener(GlobalEventType::AddSkinProp, EventHandler::From(this, &WinPackCtr::OnAddSkinProp));
    m_listening = true;
    MVRGameDataManage* game = MVRModule::GameData();
    if (game->WinPackDuration() > 0) SubtractOffline();
    // The time away may have used up the rest, so the duration is read again after the
    // subtraction.
    m_isOpen = game->WinPackDuration() > 0;
    if (m_isOpen) StartCountdown();
}

void WinPackCtr::Dispose() {
    if (m_listening) {
        MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, EventHandler::From(this, &WinPackCtr::OnGamePause));
        MsgDispatcher::RemoveEventListener(GlobalEventType::AddSkinProp, EventHandler::From(this, &WinPackCtr::OnAddSkinProp));
    }
    m_listening = false;
    StopCountdown();
}

bool WinPackCtr::AllowOpenWinPackUI() {
    ConfigMgr* config = ConfigMgr::I();
    MVRGameDataManage* game = MVRModule::GameData();
    const int role = config->GetRandomRoleId(2);
    const int weapon = config->GetRandomWeapon(2);
    const int ball = config->GetRandomBall(2);
    game->WinPackRoleCfgId(role);
    game->WinPackWeaponCfgId(weapon);
    game->WinPackBallCfgId(ball);
    // A draw of -1 leaves the set incomplete, and the offer needs a role, a weapon and a ball.
    if (role == -1 || weapon == -1 || ball == -1) return false;
    game->WinPackDuration(OnlineDataConfig::I()->onlineWinPackDuration);
    m_isOpen = true;
    MetaScreens::Open(OfferScreen);
    StartCountdown();
    return true;
}

void WinPackCtr::EndWinPack() {
    StopCountdown();
    m_isOpen = false;
    MVRGameDataManage* game = MVRModule::GameData();
    game->WinPackDuration(-1);
    game->WinPackRoleCfgId(-1);
    game->WinPackWeaponCfgId(-1);
    game->WinPackBallCfgId(-1);
    // Sent last, so a listener that asks for the state already finds the offer closed and its ids
    // reset.
    MsgDispatcher::SendMessage(GlobalEventType::WinPackState, GameFramework::ObjectArray{false});
}

void WinPackCtr::StartCountdown() {
    // At most one routine may run, since two would each take a second off the same saved value.
    StopCountdown();
    m_countdown = GameFramework::UpdateManager::Instance()->StartRoutine(Countdown());
}

void WinPackCtr::StopCountdown() {
    // Without a current player the stop call is skipped, but the handle is dropped either way.
    if (m_countdown && m_countdown->IsRunning() && engine::Player::Current())
        GameFramework::UpdateManager::Instance()->StopRoutine(*m_countdown);
    m_countdown.reset();
}

engine::Routine WinPackCtr::Countdown() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        MVRGameDataManage* game = MVRModule::GameData();
        const int left = game->WinPackDuration() - 1;
        // The stored value never falls below zero. With 1 second left, `left` is 0, so 0 is stored
        // and the offer ends in this tick; a duration already at 0 gives -1 and ends the same way.
        game->WinPackDuration(std::max(0, left));
        if (left <= 0) {
            // EndWinPack calls StopCountdown, so the handle is dropped first to keep the routine
            // from stopping itself while it is still executing.
            m_countdown.reset();
            EndWinPack();
            co_return;
        }
    }
}

void WinPackCtr::OnGamePause(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    const bool* lost = (*args)[0].As<bool>();
    // Only a false flag, the return to the game, takes time off. If nothing is left after that,
    // the next tick of the countdown closes the offer.
    if (lost && !*lost) SubtractOffline();
}

void WinPackCtr::OnAddSkinProp(const GameFramework::ObjectArray* args) {
    if (!m_isOpen || !args || args->size() < 2) return;
    const ChangeSkinEnum* kind = (*args)[0].As<ChangeSkinEnum>();
    const int* id = (*args)[1].As<int>();
    if (!kind || !id) return;
    MVRGameDataManage* game = MVRModule::GameData();
    // Ids are compared within their own kind, so a weapon that shares its number with the offered
    // role does not match. One match out of the three ends the whole offer.
    const bool offered = (*kind == ChangeSkinEnum::BallEffects && *id == game->WinPackBallCfgId()) ||
                         (*kind == ChangeSkinEnum::Arms && *id == game->WinPackWeaponCfgId()) ||
                         (*kind == ChangeSkinEnum::Exterio && *id == game->WinPackRoleCfgId());
    if (offered) EndWinPack();
}

} // namespace Proj_ylm
