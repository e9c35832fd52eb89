#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

namespace GameFramework {

/// Framework module of the UI layer. Stand-in: initialises at once and does nothing else yet.
class UIModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.UIModule")

public:
    int Priority() const override { return ModulePriority::UIModule; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}
};

} // namespace GameFramework
