/*
 * Advances one timer by the engine's frame time, reports the new total, then fires completion and
 * either ends or begins the next period.
 */
#include "framework/kernel/FrameTimer.h"

#include "engine/time/Time.h"
#include "framework/kernel/TimeModule.h"

#include <utility>

namespace GameFramework {

FrameTimer::FrameTimer(int timerId, float durationSeconds, bool scaled, bool repeat, std::function<void()> done,
                       std::function<void(float)> progress)
    : id(timerId),
      duration(durationSeconds),
      useTimeScale(scaled),
      isRepeat(repeat),
      onDone(std::move(done)),
      onProgress(std::move(progress)) {}

void FrameTimer::AddTimer() {
    if (isComplete || !TimeModule::HasFocus()) return;
    float x = 0;
    if (useTimeScale) {
        x = elapsed + engine::Time::DeltaTime();
    } else {
        const float u = engine::Time::UnscaledDeltaTime();
        if (u > 1.0f) return;
        x = u + elapsed;
    }
    elapsed = x;
    if (onProgress) onProgress(elapsed);
    if (elapsed < duration) return;
    if (onDone) onDone();
    // One period is used up per call: with duration 0.5 and elapsed 1.2, 0.7 remains and the next
    // advancing frame fires again.
    if (isRepeat) elapsed -= duration;
    else isComplete = true;
}

} // namespace GameFramework
