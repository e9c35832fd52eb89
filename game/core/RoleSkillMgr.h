#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/kernel/Any.h"
#include "game/core/SkillData.h"

#include <memory>
#include <vector>

namespace Proj_ylm {

class CRole;
class SkillDeployer;

/// The skills of one role: builds the records from the skill table and attaches the deployer
/// of each kind to the role's object. An AI role uses its skills on a timer of its own from the
/// start of the match: one chain per role, whatever the number of starts broadcast.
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

    bool IsAI() const { return _isAI; }
    /// Starts the AI use timer (5 to 9 s, unscaled), replacing a running one.
    void ScheduleAISkill();
    /// Id of the pending AI use timer, -1 when none.
    int AISkillTimer() const { return _aiSkillTimer; }

protected:
    void Awake() override;
    void OnDestroy() override;
    SkillDeployer* AttachDeployer(SkillType type);
    void OnGameState(const GameFramework::ObjectArray* args);
    void AISkillTick();

    bool _isAI = false;
    int _aiSkillTimer = -1;
    bool _listening = false;
    std::vector<std::shared_ptr<SkillData>> _skills;
    engine::Ref<CRole> _role;
};

} // namespace Proj_ylm
