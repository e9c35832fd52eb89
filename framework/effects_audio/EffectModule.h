#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the visual effects. Stand-in: initialises at once and does nothing else yet.
class EffectModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.EffectModule")

public:
    int Priority() const override { return ModulePriority::EffectModule; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}
};

} // namespace GameFramework
