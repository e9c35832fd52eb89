/*
 * Runs a timed pack offer whose remaining seconds live in the save, so it survives a restart.
 * Enough failed purchases start an offer through AllowOpenLimitedUI, a routine takes off one
 * second at a time, and LimitedPackEnd clears the state and announces the end. Init resumes a
 * saved offer after deducting the time away, and the same deduction follows each return from a
 * pause. A second routine renews the daily allowance when the date moves on.
 */
#include "game/data/meta/LimitedPackCtr.h"

#include "engine/player/Player.h"
#include "engine/routine/Waits.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "game/data/meta/MetaScreens.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/PackOfferClock.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/support/TimeUtils.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {

void SubtractOffline() {
    MVRGameDataManage* game = MVRModule::GameData();
    const int left = game->LimitedPackRemainingTime();
    if (left > 0)
        game->LimitedPackRemainingTime(PackOfferClock::SubtractOffline(left, MVR::TimeUtils::GetUTCTimeZone(), game->OfflineTime()));
}

void StopRoutine(std::optional<engine::RoutineHandle>& handle) {
    // The manager is asked to stop a routine only while a player exists; the handle is dropped in
    // either case, so a repeated call does nothing.
    if (handle && handle->IsRunning() && engine::Player::Current()) GameFramework::UpdateManager::Instance()->StopRoutine(*handle);
    handle.reset();
}

} // namespace

void LimitedPackCtr::Init() {
    // A threshold of 0 or less switches the feature off: no listener, no day check, and a saved
    // offer is not resumed.
    if (OnlineDataConfig::I()->onlineLimitedOpen <= 0) return;
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, EventHandler::From(this, &LimitedPackCtr::OnGamePause));
    m_listening = true;
    if (MVRModule::GameData()->LimitedPackRemainingTime() > 0) {
        // The deduction comes before the resume. If it uses up the whole time, the offer still
        // starts at 0 and the first countdown tick ends it.
        SubtractOffline();
        StartOffer(true);
    }
    StopRoutine(m_dayCheck);
    m_dayCheck = GameFramework::UpdateManager::Instance()->StartRoutine(DayCheck());
}

void LimitedPackCtr::Dispose() {
    StopCountdown();
    StopRoutine(m_dayCheck);
    if (m_listening)
        MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, EventHandler::From(this, &LimitedPackCtr::OnGamePause));
    m_listening = false;
}

void LimitedPackCtr::OnGamePause(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    const bool* lost = (*args)[0].As<bool>();
    // Only a payload of false, meaning the game is back, deducts time. The running countdown picks
    // up the lower value on its next tick.
    if (lost && !*lost) SubtractOffline();
}

engine::Routine LimitedPackCtr::DayCheck() {
    while (true) {
        co_await engine::WaitForSeconds(10.0f);
        CheckDay();
    }
}

void LimitedPackCtr::CheckDay() {
    MVRGameDataManage* game = MVRModule::GameData();
    const std::int64_t now = MVR::TimeUtils::GetUTCTimeZone();
    const std::optional<std::string> saved = game->DayLimitedPackFirstOpenTime();
    // With no stored date the day starts now, and the offer count is left as it is.
    if (!saved || saved->empty()) {
        game->DayLimitedPackFirstOpenTime(std::to_string(now));
        return;
    }
    std::int64_t first = 0;
    if (!PackOfferClock::ParseMs(*saved, first)) {
        GameFramework::CLog::Error("DayLimitedPackFirstOpenTime 存档损坏: " + *saved);
        game->DayLimitedPackFirstOpenTime(std::to_string(now));
        return;
    }
    // The whole calendar date counts (the same day of another month is another day); a clock
    // set back to an earlier date does not give the day's offers again.
    if (PackOfferClock::IsLaterDate(first, now)) game->DaytTriggerLimitedPackNum(0);
}

void LimitedPackCtr::AllowOpenLimitedUI() {
    // One offer runs at a time, and the failure count must have reached the threshold.
    OnlineDataConfig* online = OnlineDataConfig::I();
    if (m_isAllowOpen || online->onlineLimitedOpen <= 0) return;
    if (GameCtrl::I()->TempData->IapFailNumber < online->onlineLimitedOpen) return;
    MVRGameDataManage* game = MVRModule::GameData();
    if (game->DaytTriggerLimitedPackNum() >= online->onlineLimitedNum) return;
    game->DaytTriggerLimitedPackNum(game->DaytTriggerLimitedPackNum() + 1);
    // The day's first offer stamps the date that CheckDay compares with. Until then a later date
    // keeps resetting the count to 0, which changes nothing. With a limit of 2, the count goes 0,
    // 1, 2 and the next request is refused.
    if (game->DaytTriggerLimitedPackNum() == 1) game->DayLimitedPackFirstOpenTime(std::to_string(MVR::TimeUtils::GetUTCTimeZone()));
    StartOffer(false);
}

void LimitedPackCtr::StartOffer(bool resume) {
    MVRGameDataManage* game = MVRModule::GameData();
    // The pack id must already be in the save; without a matching row nothing starts and no
    // message goes out.
    packConfig = ConfigMgr::I()->GetPackConfig(game->LimitedPackID());
    if (!packConfig) return;
    m_isAllowOpen = true;
    if (!resume) game->LimitedPackRemainingTime(packConfig->time);
    // Any earlier countdown is stopped first, as two running together would take off two seconds
    // per second.
    StopCountdown();
    m_countdown = GameFramework::UpdateManager::Instance()->StartRoutine(Countdown());
    MsgDispatcher::SendMessage(GlobalEventType::TimelimitPackState, GameFramework::ObjectArray{true});
}

engine::Routine LimitedPackCtr::Countdown() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        MVRGameDataManage* game = MVRModule::GameData();
        // The time is read from the save on every tick, so a deduction made in between counts: 300
        // less a 120-second pause is 180, and the next tick stores 179.
        const int left = game->LimitedPackRemainingTime() - 1;
        game->LimitedPackRemainingTime(std::max(0, left));
        if (left <= 0) {
            // The handle is dropped first because LimitedPackEnd calls StopCountdown, which would
            // otherwise stop the very routine that is executing.
            m_countdown.reset();
            LimitedPackEnd();
            co_return;
        }
    }
}

void LimitedPackCtr::StopCountdown() { StopRoutine(m_countdown); }

void LimitedPackCtr::OpenLimitedPackUI() {
    MVRGameDataManage* game = MVRModule::GameData();
    if (!m_isAllowOpen || game->IsLimitedPackAutoOpen()) return;
    // The flag is saved, so an offer resumed after a restart does not open the screen again;
    // LimitedPackEnd clears it for the next offer.
    game->IsLimitedPackAutoOpen(true);
    MetaScreens::Open(OfferScreen);
}

void LimitedPackCtr::LimitedPackEnd() {
    StopCountdown();
    // Zeroing the failures means the next offer has to be earned again from the start.
    GameCtrl::I()->TempData->IapFailNumber = 0;
    m_isAllowOpen = false;
    MVRGameDataManage* game = MVRModule::GameData();
    game->LimitedPackID(0);
    game->IsLimitedPackAutoOpen(false);
    game->LimitedPackRemainingTime(0);
    // Sent last, when IsAllowOpen already answers false and the saved offer is cleared.
    MsgDispatcher::SendMessage(GlobalEventType::TimelimitPackState, GameFramework::ObjectArray{false});
}

} // namespace Proj_ylm
