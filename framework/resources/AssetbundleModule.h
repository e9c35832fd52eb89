#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the classic asset-bundle back end. Stand-in: initialises at once and does nothing else yet.
class AssetbundleModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.AssetbundleModule")

public:
    int Priority() const override { return ModulePriority::AssetbundleModule; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}
};

} // namespace GameFramework
