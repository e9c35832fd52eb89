#pragma once

#include "engine/assets/Material.h"
#include "engine/math/Vector3.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/SkillDeployer.h"

#include <vector>

namespace Proj_ylm {

/// Speed boost of `parm2` that leaves fading afterimages while the role moves: every 0.05 s,
/// the current pose of each skinned mesh of the role is baked into a pooled object.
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

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _meshes;
    std::vector<engine::Ref<engine::GameObject>> _ghosts;
    engine::Ref<engine::Material> _ghostMat;
    float _onceTime = 0.1f;
    float _curTime = 0;
    float _minGhostDistance = 0;
    float _maxGhosts = 3;
    engine::Vector3 _lastGhostPos;
    float _speedGiven = 0;
};

} // namespace Proj_ylm
