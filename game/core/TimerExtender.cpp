/*
 * Cancels timers through the time module and resets the caller's id through the reference, so that
 * a repeated call finds -1 and does nothing.
 */
#include "game/core/TimerExtender.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"

namespace Proj_ylm {

using GameFramework::GameFrameEntry;
using GameFramework::TimeModule;

void TimerExtender::RemoveFrameTimer(int& id) {
    if (id == -1) return;
    GameFrameEntry::GetModule<TimeModule>()->RemoveFrameTimer(id);
    id = -1;
}

void TimerExtender::RemoveLoopTimer(int& id) {
    if (id == -1) return;
    GameFrameEntry::GetModule<TimeModule>()->RemoveLoopTimer(id);
    id = -1;
}

} // namespace Proj_ylm
