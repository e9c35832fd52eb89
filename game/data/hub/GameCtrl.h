#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/IControl.h"
#include "game/data/config/ChangeNetworkCtr.h"
#include "game/data/hub/GameTempData.h"

#include <memory>

namespace Proj_ylm {

class LimitedPackCtr;

/// Meta hub controller: starts and stops the meta controllers in a fixed order, owns the
/// counters of the running app and stores the pause time on "GamePause".
class GameCtrl : public GameFramework::ControlBase<GameCtrl> {
public:
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;
    /// Restarts the meta controllers that took their state from the saved record at start, so
    /// a record replaced while the game runs (a download from the save-data server) is what they
    /// show; nothing happens while they are not running.
    void ReloadSavedRecord();

    /// The counters; made by OnInit.
    std::shared_ptr<GameTempData> TempData = std::make_shared<GameTempData>();

private:
    void OnGamePause(const GameFramework::ObjectArray* args);
    void OnAdsPlayCallBack(const GameFramework::ObjectArray* args);

    LimitedPackCtr* m_limitedPack = nullptr;
    /// Between OnInit and OnDispose.
    bool m_running = false;
};

} // namespace Proj_ylm
