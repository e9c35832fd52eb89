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
    void MnieGameProjectSetting() override;
    void RegisterProcedure() override;
    void RegisterLogicCtr() override;
    void StartGame() override;

    /// The role-template controller, registered between GameCtrl and RewardCtr when given.
    static inline GameFramework::IControl* roleTemplateCtrl = nullptr;
    /// The camera manager's OnInit, run after the registrations.
    static inline std::function<void()> cameraOnInit;

protected:
    void OnDestroy() override;

private:
    engine::Routine OpenLoadingUI();
};

} // namespace Proj_ylm
