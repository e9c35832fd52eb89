#pragma once

namespace Proj_ylm {

/// What the start gate starts once every start step is done. The match's launcher implements it
/// and the game's start-up installs it.
class IGameLauncher {
public:
    virtual ~IGameLauncher() = default;
    virtual void StartGame() = 0;

    static void Install(IGameLauncher* launcher) { s_current = launcher; }
    static IGameLauncher* Current() { return s_current; }

private:
    static inline IGameLauncher* s_current = nullptr;
};

} // namespace Proj_ylm
