/*
 * Plays child tweens and callbacks from a single play head. Adding a tween takes it from the
 * manager and pauses it, so from then on it moves only through Goto calls made by Seek. The
 * sequence itself is stepped like any other tween.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenManager.h"

namespace platform::tween {

void Sequence::Extend(float end) {
    if (end > m_length) m_length = end;
    // The base class steps against its own duration, so it must follow m_length.
    SetDuration(m_length);
}

Sequence& Sequence::Append(TweenPtr tween) {
    if (!tween) return *this;
    TweenManager::Instance().Detach(tween);
    tween->Pause();
    m_lastStart = m_length;
    m_items.push_back({m_length, tween, {}});
    Extend(m_length + tween->Duration());
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    if (!tween) return *this;
    TweenManager::Instance().Detach(tween);
    tween->Pause();
    // Appending 1 s and 2 s, then joining 3 s, gives starts 0, 1, 1 and length 4.
    m_items.push_back({m_lastStart, tween, {}});
    Extend(m_lastStart + tween->Duration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Extend(m_length + (seconds > 0 ? seconds : 0));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    m_items.push_back({m_length, nullptr, std::move(fn)});
    return *this;
}

void Sequence::Apply(float /*eased*/) {}

void Sequence::Seek(float seconds) {
    // A play head that moved back (a restart or a new loop) plays every part again.
    if (seconds < m_played)
        for (Item& item : m_items) item.fired = false;
    for (Item& item : m_items) {
        float local = seconds - item.at;
        if (local < 0) continue;
        if (item.tween) {
            if (item.fired) continue;
            item.tween->Goto(local);
            if (local >= item.tween->Duration()) {
                item.fired = true;
                // Goto alone never completes a tween; this runs the part's completion and kill
                // callbacks.
                item.tween->Kill(true);
            }
        } else if (!item.fired) {
            item.fired = true;
            if (item.callback) item.callback();
        }
    }
    m_played = seconds;
}

} // namespace platform::tween
