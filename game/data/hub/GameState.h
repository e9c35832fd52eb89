#pragma once

namespace Proj_ylm {

/// The game-wide state kept by the game data and switched by the state manager.
enum class GameState : int { None = 0, Hall = 1, Ready = 2, Start = 3, Pause = 4, Continue = 5, Victory = 6, Fail = 7, Quit = 8, Skip = 9 };

/// The name of a state ("Hall", ...).
inline const char* NameOf(GameState state) {
    static constexpr const char* names[] = {"None", "Hall", "Ready", "Start", "Pause", "Continue", "Victory", "Fail", "Quit", "Skip"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < 10 ? names[i] : "Unknown";
}

} // namespace Proj_ylm
