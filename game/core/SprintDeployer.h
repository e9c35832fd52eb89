#pragma once

#include "game/core/SkillDeployer.h"

namespace Proj_ylm {

/// Forward dash of `parm1` metres per second for the skill's duration.
class SprintDeployer : public SkillDeployer {
    ENGINE_TYPE("Proj_ylm.SprintDeployer")

public:
    void DeploySkill() override;
    void OnDurationEnd() override;

protected:
    void Step(float dt) override;
    float _sprintSpeed = 0;
};

} // namespace Proj_ylm
