#pragma once
// Frames for tests whose work finishes on worker threads (file and web reads).

#include "engine/player/Player.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

/// Steps `player` until `done` answers true or `maxFrames` ran, with 1 ms of real time before
/// each frame so that worker threads can deliver; answers done(). `done` is checked before
/// every frame and once more at the end (Player::RunUntil).
inline bool StepUntil(engine::Player& player, const std::function<bool()>& done, int maxFrames = 5000) {
    return player.RunUntil(
        [&] {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        maxFrames);
}

} // namespace testsupport
