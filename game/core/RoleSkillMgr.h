#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/SkillData.h"

#include <memory>
#include <vector>

namespace Proj_ylm {

class CRole;
class SkillDeployer;

/// The skills of one role: builds the records from the skill table and attaches the deployer
/// of each kind to the role's object.
class RoleSkillMgr : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.RoleSkillMgr")

public:
    void InitSkill(int skillId, bool isAI);
    /// Appends the record of `skillId` with its deployer. A missing row adds nothing; a bad kind
    /// throws std::invalid_argument.
    void AddSkill(int skillId);
    /// The record of `skillId` when it may run now (cool-down over or uses left).
    std::shared_ptr<SkillData> PrepareSkill(int skillId) const;
    /// Runs the record's deployer. Uses are counted per cool-down: only the end of the
    /// cool-down refills them, so a row allowing two uses gives two, then waits.
    void GererateSkill(const std::shared_ptr<SkillData>& data);
    const std::vector<std::shared_ptr<SkillData>>& Skills() const { return _skills; }
    SkillDeployer* DeployerOf(SkillType type) const;

protected:
    SkillDeployer* AttachDeployer(SkillType type);

    bool _isAI = false;
    std::vector<std::shared_ptr<SkillData>> _skills;
    engine::Ref<CRole> _role;
};

} // namespace Proj_ylm
