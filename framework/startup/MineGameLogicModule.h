#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/IControl.h"
#include "framework/kernel/ModulePriority.h"

#include <vector>

namespace GameFramework {

/// Owns the game's logic controllers: initialises them together, ticks them in registration
/// order and disposes them at shutdown.
class MineGameLogicModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.MineGameLogicModule")

public:
    int Priority() const override { return ModulePriority::GameModuleLogicModule; }
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    /// Adds a controller (once); with `initNow` its OnInit runs at once.
    void RegisterLogicCtr(IControl* control, bool initNow);
    /// Initialises the data-manager pool and, when `initControllers`, every controller.
    void InitCtrl(bool initControllers);
    const std::vector<IControl*>& Controls() const { return controls; }

private:
    std::vector<IControl*> controls;
};

} // namespace GameFramework
