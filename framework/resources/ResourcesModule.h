#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the classic resource module (one below the asset-bundle module). Stand-in: initialises at once and does nothing else yet.
class ResourcesModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.ResourcesModule")

public:
    int Priority() const override { return ModulePriority::AssetbundleModule - 1; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}
};

} // namespace GameFramework
