#pragma once

#include "platform/tween/Ease.h"

#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace platform::tween {

enum class LoopType { Restart = 0, Yoyo };

/// One running animation of a value over a duration, driven once per frame by the tween
/// manager on the engine's frame loop (scaled time unless set to unscaled). A tween plays as
/// soon as it is made unless paused; when it completes it runs its completion callback and
/// is killed, unless auto-kill is off (then it can be restarted). A tween whose engine target
/// is destroyed is killed without completing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Settings (chainable)
    Tween& SetEase(Ease ease) { m_ease = ease; return *this; }
    /// `unscaled`: runs on unscaled time, also while the game's time is paused.
    Tween& SetUpdate(bool unscaled) { m_unscaled = unscaled; return *this; }
    /// `loops` plays (-1 for ever); Restart jumps back to the start, Yoyo plays backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { m_loops = loops; m_loopType = type; return *this; }
    Tween& SetAutoKill(bool autoKill) { m_autoKill = autoKill; return *this; }
    Tween& SetDelay(float seconds) { m_delay = seconds; return *this; }
    /// Any key; Kill by target finds the tween by it.
    Tween& SetTarget(const void* target) { m_target = target; return *this; }
    Tween& OnComplete(std::function<void()> fn) { m_onComplete = std::move(fn); return *this; }
    Tween& OnUpdate(std::function<void()> fn) { m_onUpdate = std::move(fn); return *this; }
    Tween& OnKill(std::function<void()> fn) { m_onKill = std::move(fn); return *this; }

    // Control
    Tween& Pause() { m_playing = false; return *this; }
    Tween& Play();
    /// Back to the start (start value read again unless given) and playing.
    void Restart();
    /// Ends the tween; with `complete` it first jumps to its end and runs the completion callback.
    void Kill(bool complete = false);
    /// Moves to `seconds` of the current play and applies the value there.
    void Goto(float seconds);

    // State
    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return m_playing && !m_killed; }
    bool IsComplete() const { return m_complete; }
    float Duration() const { return m_duration; }
    float Elapsed() const { return m_elapsed; }
    int CompletedLoops() const { return m_completedLoops; }
    bool IsUnscaled() const { return m_unscaled; }
    const void* Target() const { return m_target; }

    /// Advances by a frame's time (manager and sequences only).
    void Advance(float scaledDelta, float unscaledDelta);

protected:
    explicit Tween(float duration) : m_duration(duration < 0 ? 0 : duration) {}
    /// Reads the start value from the target.
    virtual void Capture() = 0;
    /// Writes the value at eased progress `eased`.
    virtual void Apply(float eased) = 0;
    /// Whether the engine object the tween writes to is gone.
    virtual bool TargetGone() const { return false; }
    /// Moves the play head of a single play to `seconds` and applies.
    virtual void Seek(float seconds);
    void SetDuration(float seconds) { m_duration = seconds < 0 ? 0 : seconds; }
    bool m_captured = false;

private:
    void Complete();
    void Step(float delta);

    float m_duration;
    float m_elapsed = 0.0f;
    float m_delay = 0.0f;
    float m_delayElapsed = 0.0f;
    Ease m_ease = Ease::Default;
    bool m_unscaled = false;
    int m_loops = 1;
    int m_completedLoops = 0;
    LoopType m_loopType = LoopType::Restart;
    bool m_autoKill = true;
    bool m_playing = true;
    bool m_killed = false;
    bool m_complete = false;
    const void* m_target = nullptr;
    std::function<void()> m_onComplete;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace platform::tween
