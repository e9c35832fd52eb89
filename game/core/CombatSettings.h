#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"

namespace Proj_ylm {

void RegisterCoreTypes();

/// Scene tuning the roles read: the hand scale over the attack state's normalised time.
class CombatSettings : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.CombatSettings")

public:
    ~CombatSettings() override;
    /// The live settings; null while none exists.
    static CombatSettings* Instance() { return s_instance.Get(); }

    engine::AnimationCurve handAnimCurve;

protected:
    void Awake() override { s_instance = this; }

private:
    friend void RegisterCoreTypes();
    static inline engine::Ref<CombatSettings> s_instance;
};

} // namespace Proj_ylm
