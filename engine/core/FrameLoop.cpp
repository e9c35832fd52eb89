/*
 * Makes one frame loop current and lets routines read its clock. SetCurrent points the static
 * facades at the loop's state, and the clock methods read the time back through the Time facade.
 */
#include "engine/core/FrameLoop.h"

namespace engine {

// Only a frame loop takes the current place (RoutineHost::SetCurrent is its friend's alone).
FrameLoop* FrameLoop::Current() { return static_cast<FrameLoop*>(RoutineHost::Current()); }

double FrameLoop::ScaledNow() const { return Time::TimeSinceStart(); }
double FrameLoop::RealNow() const { return Time::RealtimeSinceStartup(); }
int FrameLoop::FrameNow() const { return Time::FrameCount(); }

std::mutex& FrameLoop::CurrentMutex() { return RoutineHost::CurrentMutex(); }

void FrameLoop::SetCurrent(FrameLoop* loop) {
    Time::Attach(loop ? &loop->GetTimeState() : nullptr);
    Input::Attach(loop ? &loop->GetInputState() : nullptr);
    Application::Attach(loop ? &loop->GetApplicationState() : nullptr);
    Screen::Attach(loop ? &loop->GetScreenState() : nullptr);
    // Comes last, so the facades are already attached when Current starts to answer this loop.
    RoutineHost::SetCurrent(loop);
}

} // namespace engine
