#pragma once

#include "framework/kernel/IControl.h"
#include "game/data/config/ChangeNetworkCtr.h"
#include "game/data/hub/GameTempData.h"

namespace Proj_ylm {

/// Meta controller holding the counters of the match in progress.
class GameCtrl : public GameFramework::ControlBase<GameCtrl> {
public:
    void OnInit() override { ChangeNetworkCtr::I()->Init(); }
    void Updata(float, float) override {}
    void OnDispose() override { ChangeNetworkCtr::I()->Dispose(); }

    GameTempData m_tempData;
};

} // namespace Proj_ylm
