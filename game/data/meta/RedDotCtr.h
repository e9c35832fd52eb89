#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/IControl.h"
#include "game/data/meta/RedDotType.h"

namespace Proj_ylm {

/// Meta controller of the game's red-dot badges.
class RedDotCtr : public GameFramework::ControlBase<RedDotCtr> {
public:
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
    /// Refreshes the badges watching `type`.
    void NotifyAll(RedDotType, const GameFramework::ObjectArray* = nullptr) {}
};

} // namespace Proj_ylm
