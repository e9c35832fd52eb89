#pragma once

#include <vector>

namespace engine {

/// Advances every live animator and legacy animation once per frame, in the player's animation
/// phase (after the updates and routines, before LateUpdate), so late code sees this frame's pose.
class AnimationSystem {
public:
    /// Something the system evaluates; it adds itself when it wakes and removes itself when it goes.
    class Client {
    public:
        virtual ~Client() = default;
        /// One frame: `deltaTime` scaled, `unscaledDeltaTime` real seconds.
        virtual void EvaluateAnimation(float deltaTime, float unscaledDeltaTime) = 0;
    };

    static void Add(Client* client);
    static void Remove(Client* client);
    /// Evaluates every client in the order they were added. Called by the player.
    static void Evaluate(float deltaTime, float unscaledDeltaTime);
    static int ClientCount();
};

} // namespace engine
