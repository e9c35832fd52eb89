#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the bundle index and version module. Stand-in: initialises at once and does nothing else yet.
class VersionMondule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.VersionMondule")

public:
    int Priority() const override { return ModulePriority::VersionMondule; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}
};

} // namespace GameFramework
