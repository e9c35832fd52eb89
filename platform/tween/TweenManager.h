#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace engine {
class Player;
}

namespace platform::tween {

/// Owns the playing tweens and advances them once per frame, in the animation phase of the
/// current engine player (hooked in when the first tween of that player is added; all tweens
/// are dropped when the player shuts down). Tweens added or killed during a step take effect
/// from the next one.
class TweenManager {
public:
    static TweenManager& Instance();

    /// Starts driving `tween`.
    void Add(TweenPtr tween);
    /// Stops driving `tween` without killing it (a sequence takes it over).
    void Detach(const TweenPtr& tween);
    /// Kills every tween with that target; with `complete` they jump to their end first.
    /// Answers how many were killed.
    int Kill(const void* target, bool complete = false);
    /// Kills every tween.
    void KillAll(bool complete = false);
    /// Live tweens with that target (all when null).
    int Count(const void* target = nullptr) const;

    /// One step over all tweens (the frame hook calls it).
    void Update(float scaledDelta, float unscaledDelta);

private:
    void Hook();

    std::vector<TweenPtr> m_tweens;
    engine::Player* m_player = nullptr;
    int m_hookId = 0;
};

} // namespace platform::tween
