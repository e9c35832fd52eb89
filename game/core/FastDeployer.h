#pragma once

#include "game/core/IJumpHandler.h"
#include "game/core/SkillDeployer.h"

namespace Proj_ylm {

/// Speed boost of `parm1` while the skill runs, jumps `parm2` faster meanwhile.
class FastDeployer : public SkillDeployer, public IJumpHandler {
    ENGINE_TYPE("Proj_ylm.FastDeployer")

public:
    void DeploySkill() override;
    void OnDurationEnd() override;
    float JumpHand(float height, int jumpIndex) override;
    /// Effect off and exactly the speed given taken back.
    void EndFast();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRoleState(const GameFramework::ObjectArray* args) override;
    int _effectId = -1;
    float _speedGiven = 0;
};

} // namespace Proj_ylm
