/*
 * Advance is the per-frame entry: it checks the target, picks scaled or unscaled time and calls
 * Step, which uses up the delay, counts loops and moves the value through Seek. Seek captures the
 * start value lazily, then eases and applies. Finishing goes through Complete, which kills the
 * tween unless auto-kill is off.
 */
#include "platform/tween/Tween.h"

namespace platform::tween {

Tween& Tween::Play() {
    if (!m_killed) m_playing = true;
    return *this;
}

void Tween::Restart() {
    if (m_killed) return;
    m_elapsed = 0.0f;
    m_delayElapsed = 0.0f;
    m_completedLoops = 0;
    m_complete = false;
    m_captured = false;
    m_playing = true;
}

void Tween::Seek(float seconds) {
    if (!m_captured) {
        Capture();
        m_captured = true;
    }
    float t = m_duration > 0 ? seconds / m_duration : 1.0f;
    // Odd plays of a Yoyo run mirrored: 0.25 is eased as 0.75.
    bool backwards = m_loopType == LoopType::Yoyo && (m_completedLoops % 2) == 1;
    Apply(Evaluate(m_ease, backwards ? 1.0f - t : t));
}

void Tween::Goto(float seconds) {
    if (m_killed) return;
    m_elapsed = seconds < 0 ? 0 : (seconds > m_duration ? m_duration : seconds);
    Seek(m_elapsed);
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    // Callbacks may release the last outside reference, so the tween holds itself until it
    // returns.
    auto keep = shared_from_this();
    if (complete && !m_complete) {
        m_elapsed = m_duration;
        if (!TargetGone()) Seek(m_duration);
        m_complete = true;
        if (m_onComplete) m_onComplete();
    }
    m_killed = true;
    m_playing = false;
    if (m_onKill) m_onKill();
}

void Tween::Complete() {
    // Set before the callback, because a Restart inside it clears the flag, which the check below
    // relies on.
    m_complete = true;
    m_playing = false;
    auto keep = shared_from_this();
    if (m_onComplete) m_onComplete();
    if (!m_complete) return;  // restarted by its own callback
    if (m_autoKill) Kill(false);
}

void Tween::Step(float delta) {
    if (m_delayElapsed < m_delay) {
        m_delayElapsed += delta;
        if (m_delayElapsed < m_delay) return;
        // Time beyond the delay is not lost: delay 0.5 with two steps of 0.3 leaves 0.1 to play.
        delta = m_delayElapsed - m_delay;
    }
    m_elapsed += delta;
    while (true) {
        if (m_elapsed < m_duration) {
            Seek(m_elapsed);
            if (m_onUpdate) m_onUpdate();
            return;
        }
        // Reaches the end before the loop is counted, so Yoyo still uses the finished play's
        // direction.
        Seek(m_duration);
        ++m_completedLoops;
        if (m_loops >= 0 && m_completedLoops >= m_loops) {
            if (m_onUpdate) m_onUpdate();
            Complete();
            return;
        }
        m_elapsed -= m_duration;
        if (m_duration <= 0.0f) m_elapsed = 0.0f;
        // An endless tween of zero length would otherwise spin here forever.
        if (m_duration <= 0.0f) return;
    }
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (m_killed || !m_playing) return;
    if (TargetGone()) {
        Kill(false);
        return;
    }
    auto keep = shared_from_this();
    Step(m_unscaled ? unscaledDelta : scaledDelta);
}

} // namespace platform::tween
