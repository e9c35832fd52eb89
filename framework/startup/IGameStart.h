#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <memory>

namespace GameFramework {

class GameStartEntry;
class ResourcesInfo;

/// Base of the game's start script, a component beside the boot component. The start-up chain
/// calls its hooks; the script moves the chain on with LoadingUIShow and InitConfigOver.
class IGameStart : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.IGameStart")

public:
    /// Link back to the boot component, set by it at creation.
    engine::Ref<GameStartEntry> startEntry;

    // Hooks, in the order of their slots
    /// Core modules are ready: prepare, open the loading screen, then call LoadingUIShow once.
    virtual void InitPatchManager() = 0;
    /// Package resources: read the tables, then call InitConfigOver once.
    virtual void InitConfig_newRes() {}
    /// Classic resources: the configuration bundle loaded; read it, then call InitConfigOver once.
    virtual void InitConfig(std::shared_ptr<ResourcesInfo> configRes) = 0;
    /// Last step of the chain: start the first procedure.
    virtual void StartGame() = 0;
    virtual void MnieGameProjectSetting() {}
    virtual void RegisterProcedure() {}
    virtual void RegisterLogicCtr() {}
    virtual void SetLayerCollisionMatrix() {}

    // Calls back into the chain
    /// The loading screen is up: the boot component loads the configuration.
    void LoadingUIShow();
    /// The configuration is read: the boot component prepares and enters the game.
    void InitConfigOver();
};

} // namespace GameFramework
