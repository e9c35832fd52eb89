#pragma once

namespace Proj_ylm {

/// What the start gate asks of the game core's launcher once the game is entered; the core's
/// launcher implements it and hands itself to `MVRModule::SetGameLauncher` at start.
class IGameLauncher {
public:
    virtual ~IGameLauncher() = default;
    /// Shows the first screen and prepares the match controller.
    virtual void StartGame() = 0;
};

} // namespace Proj_ylm
