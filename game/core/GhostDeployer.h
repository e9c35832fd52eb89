#pragma once

#include "engine/math/Vector3.h"
#include "game/core/SkillDeployer.h"

#include <vector>

namespace Proj_ylm {

/// Speed boost of `parm2` that leaves fading afterimages while the role moves.
class GhostDeployer : public SkillDeployer {
    ENGINE_TYPE("Proj_ylm.GhostDeployer")

public:
    void DeploySkill() override;
    void OnDurationEnd() override;
    int GhostCount() const { return static_cast<int>(_ghosts.size()); }

protected:
    void Awake() override;
    void Step(float dt) override;
    void SpawnGhosts();
    void TrackGhost(engine::GameObject* ghost);

    int _meshCount = 1;
    std::vector<engine::Ref<engine::GameObject>> _ghosts;
    float _onceTime = 0.1f;
    float _curTime = 0;
    float _minGhostDistance = 0;
    float _maxGhosts = 3;
    engine::Vector3 _lastGhostPos;
    float _speedGiven = 0;
};

} // namespace Proj_ylm
