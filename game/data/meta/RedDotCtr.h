#pragma once

#include "framework/kernel/IControl.h"

namespace Proj_ylm {

/// Meta controller of the game's red-dot badges.
class RedDotCtr : public GameFramework::ControlBase<RedDotCtr> {
public:
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
};

} // namespace Proj_ylm
