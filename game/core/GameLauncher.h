#pragma once

#include "framework/kernel/IControl.h"

namespace Proj_ylm {

/// Opens the first screen and starts the match controller once the game has booted.
class GameLauncher : public GameFramework::ControlBase<GameLauncher> {
public:
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
    void StartGame();
};

} // namespace Proj_ylm
