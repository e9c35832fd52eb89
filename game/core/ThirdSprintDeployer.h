#pragma once

#include "game/core/SprintDeployer.h"

namespace Proj_ylm {

/// The dash whose cool-down end runs once per deploy.
class ThirdSprintDeployer : public SprintDeployer {
    ENGINE_TYPE("Proj_ylm.ThirdSprintDeployer")

public:
    void DeploySkill() override;
    void OnCoolEnd() override;

protected:
    bool _skillEnd = false;
};

} // namespace Proj_ylm
