#pragma once

#include <cstdint>
#include <random>

namespace Arena {

/// Plays the hero the way a player's touches would: only through the joystick screen (drags,
/// release, jump and guard buttons). It wanders, jumps now and then, and opens the guard when
/// the ball comes close, missing a share of the approaches so that matches are won and lost.
class ArenaBot {
public:
    explicit ArenaBot(std::uint32_t seed, float missChance = 0.3f);

    /// One frame of decisions; nothing outside a started match or without the joystick screen.
    void Tick();

    int Guards() const { return m_guards; }
    int Misses() const { return m_misses; }

private:
    std::mt19937 m_rng;
    float m_missChance;
    int m_moveFrames = 0;      ///< frames left on the current heading
    bool m_approachSeen = false;  ///< the guard was decided for the current approach
    float m_lastDistance = 1e9f;
    int m_guards = 0;
    int m_misses = 0;
};

} // namespace Arena
