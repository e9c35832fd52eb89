#pragma once

#include <string>

namespace Arena {

/// Settings of the boot scene's boot component.
struct BootSettings {
    std::string appName = "Arena";
    int gameId = 3001;
    bool fastMode = false;
};

/// Name of the first scene.
inline constexpr const char* kBootSceneName = "Boot";

/// Registers every type the game needs and the boot scene: one object carrying the boot
/// component and the start script.
void RegisterBootScene(const BootSettings& settings);

/// Name of the first scene that boots through the game's own boot component.
inline constexpr const char* kMineBootSceneName = "MineBoot";

/// Registers the types and a first scene like the boot scene whose object carries the game's
/// self-contained boot component (`MineGameMain`) instead of the framework's.
void RegisterMineBootScene(const BootSettings& settings);

} // namespace Arena
