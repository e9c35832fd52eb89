#pragma once

#include "framework/kernel/IControl.h"
#include "framework/startup/IGameStart.h"

#include <functional>

namespace Proj_ylm {

/// The game's start script, found by the framework's boot component: opens the loading
/// screen, reads the configuration, sets the project settings, registers the procedures and
/// logic controllers and starts the first procedure.
class GameStart : public GameFramework::IGameStart {
    ENGINE_TYPE("Proj_ylm.GameStart")

public:
    void InitPatchManager() override;
    void InitConfig(std::shared_ptr<GameFramework::ResourcesInfo> configRes) override;
    /// Package resources: the tables come from the resource package (without this the boot
    /// would stop here on that back end).
    void InitConfig_newRes() override;
    void MnieGameProjectSetting() override;
    void RegisterProcedure() override;
    void RegisterLogicCtr() override;
    void StartGame() override;
    /// The boot chain reached StartGame.
    bool HasStarted() const { return m_started; }
    /// Every process-wide part of the game back to a fresh launch (a new boot in the same process).
    /// Waits for the UI module's root, opens the loading screen, waits until it has loaded,
    /// then calls `loadOver` (both boots run it).
    static engine::Routine OpenLoadingUI(std::function<void()> loadOver);
    /// The game's project settings (report type, build type, frame rate).
    static void ApplyProjectSetting();
    /// The game's three procedures, registered in their order.
    static void RegisterGameProcedures();

protected:
    void OnDestroy() override;

private:
    bool m_started = false;
};

} // namespace Proj_ylm
