/*
 * Answers time queries from one attached State through an atomic pointer it does not own. Each
 * getter loads the pointer once, so the test and the read use the same clock; with none attached
 * it returns what a fresh State holds. A setter called with no clock attached has no effect.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<Time::State*> g_clock{nullptr};

Time::State* ClockState() { return g_clock.load(); }
} // namespace

void Time::Attach(State* clock) { g_clock = clock; }

float Time::DeltaTime() { auto* s = ClockState(); return s ? s->deltaTime : 0.0f; }
float Time::UnscaledDeltaTime() { auto* s = ClockState(); return s ? s->unscaledDeltaTime : 0.0f; }
float Time::TimeScale() { auto* s = ClockState(); return s ? s->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
    // A scale of -0.5 is stored as 0, and so is NaN, because max keeps its first argument when the
    // comparison fails.
    if (auto* s = ClockState()) s->timeScale = std::max(0.0f, scale);
}
double Time::TimeSinceStart() { auto* s = ClockState(); return s ? s->time : 0.0; }
double Time::UnscaledTime() { auto* s = ClockState(); return s ? s->unscaledTime : 0.0; }
double Time::RealtimeSinceStartup() { auto* s = ClockState(); return s ? s->realtime : 0.0; }
int Time::FrameCount() { auto* s = ClockState(); return s ? s->frameCount : 0; }
float Time::FixedDeltaTime() { auto* s = ClockState(); return s ? s->fixedDeltaTime : 0.02f; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored, so the previous step stays in force.
    if (auto* s = ClockState(); s && seconds > 0.0f) s->fixedDeltaTime = seconds;
}
float Time::MaximumDeltaTime() { auto* s = ClockState(); return s ? s->maximumDeltaTime : 0.3333333f; }

} // namespace engine
