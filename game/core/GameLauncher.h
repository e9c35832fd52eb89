#pragma once

#include "framework/kernel/IControl.h"
#include "game/data/hub/IGameLauncher.h"

namespace Proj_ylm {

/// Opens the first screen and starts the match controller once the game has booted.
class GameLauncher : public GameFramework::ControlBase<GameLauncher>, public IGameLauncher {
public:
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
    void StartGame() override;
};

} // namespace Proj_ylm
