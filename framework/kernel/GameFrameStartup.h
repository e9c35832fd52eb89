#pragma once

#include <functional>
#include <string>

namespace GameFramework {

/// The parts of GameFrameEntry's operations that reach the subsystems above the kernel (resources,
/// data, UI). The boot installs them (InstallGameFrameStartup, framework/startup); an entry left
/// empty is skipped, so a program of the kernel alone runs the kernel's part of each operation.
struct GameFrameStartup {
    /// Ticks the classic resource module; called only after Start.
    std::function<void(float elapseSeconds, float realElapseSeconds)> resourcesModuleUpdate;
    /// Resets the services above the kernel; called after the modules, input and permissions are
    /// shut down, before the disposable actions.
    std::function<void()> shutdown;
    std::function<void()> commonSettings;
    std::function<void(const std::string& appName, const std::string& menuSceneName)> startGame;
    /// Called only for another engine's game (the kernel refuses the same engine).
    std::function<void(int engineType, const std::string& gameName)> startOtherEngineGame;
    std::function<void()> backToGameGameMenu;

    /// The installed operations (one table for the process).
    static GameFrameStartup& Installed();
};

} // namespace GameFramework
