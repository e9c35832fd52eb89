#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the package-backed resource back end. Stand-in: initialises at once and does nothing else yet.
class YOResourcesModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.YOResourcesModule")

public:
    int Priority() const override { return 0; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}
};

} // namespace GameFramework
