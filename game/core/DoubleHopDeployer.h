#pragma once

#include "game/core/IJumpHandler.h"
#include "game/core/SkillDeployer.h"

namespace Proj_ylm {

/// Passive jump boost: every jump of the role starts `parm1` faster; the button does nothing.
class DoubleHopDeployer : public SkillDeployer, public IJumpHandler {
    ENGINE_TYPE("Proj_ylm.DoubleHopDeployer")

public:
    void DeploySkill() override {}
    float JumpHand(float height, int jumpIndex) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Proj_ylm
