#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the object pools. Stand-in: initialises at once and does nothing else yet.
class ObjectPoolManager : public GameFrameModule {
    ENGINE_TYPE("GameFramework.ObjectPoolManager")

public:
    int Priority() const override { return ModulePriority::ObjectPoolPriority; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}
};

} // namespace GameFramework
