#pragma once

#include "framework/kernel/IControl.h"

namespace Proj_ylm {

/// Meta controller of the match rewards (shown by the game-over screen).
class RewardCtr : public GameFramework::ControlBase<RewardCtr> {
public:
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
};

} // namespace Proj_ylm
