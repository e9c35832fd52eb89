/*
 * Sends the refresh messages once on entry and then on each timer tick, with the clock read anew
 * for every send. The two timer ids link OnEnter to OnDispose, which needs them to cancel the
 * timers.
 */
#include "game/core/TimeCtrl.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/TimerExtender.h"
#include "game/support/TimeUtils.h"

#include <cstdint>
#include <stdexcept>

namespace Proj_ylm {

using GameFramework::GameFrameEntry;
using GameFramework::TimeModule;

void TimeCtrl::Broadcast(std::string_view message) {
    GameFramework::MsgDispatcher::SendMessage(message, GameFramework::ObjectArray{std::int64_t{MVR::TimeUtils::GetCurrentTimeZone()}});
}

void TimeCtrl::OnEnter() {
    // Sent before the timers start, so listeners need not wait up to a minute for their first
    // value.
    Broadcast(EverySecondRefresh);
    Broadcast(EveryMinuteRefresh);
    auto* time = GameFrameEntry::GetModule<TimeModule>();
    m_secondTimerId = time->AddFrameEverySecondTimer(true, [] { Broadcast(EverySecondRefresh); });
    m_minuteTimerId = time->AddFrameEveryMinuteTimer(true, [] { Broadcast(EveryMinuteRefresh); });
}

void TimeCtrl::ActiveUpdate(bool /*value*/) { throw std::logic_error("TimeCtrl.ActiveUpdate: The method or operation is not implemented."); }

void TimeCtrl::OnDispose() {
    TimerExtender::RemoveFrameTimer(m_secondTimerId);
    TimerExtender::RemoveFrameTimer(m_minuteTimerId);
}

} // namespace Proj_ylm
