/*
 * Accumulates frame time into a step and fires a callback when the step is reached. AddTimes must
 * run before Check in a frame for that frame to count. The constructor overload, int or float,
 * fixes which callback Check and GamePause use.
 */
#include "framework/kernel/LoopTimer.h"

#include "framework/kernel/TimeMath.h"
#include "framework/kernel/TimeModule.h"

#include <utility>

namespace GameFramework {

LoopTimer::LoopTimer(int timerId, int step, bool useGamePause, bool useTimeScale, std::function<void(int)> callback)
    : id(timerId), LoopSteepTime(step), UseGamePause(useGamePause), UseTimeScale(useTimeScale), onStepInt(std::move(callback)) {}

LoopTimer::LoopTimer(int timerId, float step, bool useGamePause, bool useTimeScale, std::function<void(float)> callback)
    : id(timerId),
      LoopSteepTimeFloat(step),
      isFloatStep(true),
      UseGamePause(useGamePause),
      UseTimeScale(useTimeScale),
      onStepFloat(std::move(callback)) {}

// Only real time has the hitch limit: a 1.5 s frame adds nothing, while a scaled frame is added
// whatever its length.
void LoopTimer::AddTimes(float elapseSeconds, float realElapseSeconds) {
    if (isPaused || !TimeModule::HasFocus()) return;
    float d = elapseSeconds;
    if (!UseTimeScale) {
        // A hitch or a return from the background must not count as play time.
        if (realElapseSeconds > 1.0f) return;
        d = realElapseSeconds;
    }
    elapsed += d;
    TotalTime += d;
}

// Reports the nominal step, not the measured time: with a step of 2 and `elapsed` at 2.3, the
// callback gets 2 and counting restarts at 0. A step of 0 or less fires on each call.
void LoopTimer::Check() {
    if (isFloatStep) {
        if (elapsed < LoopSteepTimeFloat) return;
        elapsed = 0;
        if (onStepFloat) onStepFloat(LoopSteepTimeFloat);
    } else {
        if (elapsed < static_cast<float>(LoopSteepTime)) return;
        elapsed = 0;
        if (onStepInt) onStepInt(LoopSteepTime);
    }
}

void LoopTimer::GamePause() {
    if (!UseGamePause) return;
    if (isFloatStep) {
        if (onStepFloat) onStepFloat(elapsed);
    } else {
        if (onStepInt) onStepInt(TruncateSaturating<int>(elapsed));
    }
    // Cleared after the callback, which therefore still sees the partial step in `elapsed`;
    // `TotalTime` is kept.
    elapsed = 0;
}

void LoopTimer::ResetTimer(bool resetTotal) {
    elapsed = 0;
    if (resetTotal) TotalTime = 0;
}

// Later calls stay harmless because Check and GamePause test the callback before calling it.
void LoopTimer::Destroy() {
    onStepInt = nullptr;
    onStepFloat = nullptr;
}

} // namespace GameFramework
