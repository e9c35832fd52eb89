#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"
#include "framework/kernel/Any.h"
#include "game/core/SkillData.h"
#include "game/core/StateId.h"

#include <memory>

namespace Proj_ylm {

class CRole;

/// Base of the six skill kinds: counts the cool-down and the effect time of its record while
/// the match runs, zeroes both on the role's death.
class SkillDeployer : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.SkillDeployer")

public:
    std::shared_ptr<SkillData> GetSkillData() const { return _skillData; }
    void SetSkillData(std::shared_ptr<SkillData> data) { _skillData = std::move(data); }
    /// Starts the cool-down and the effect and takes one use.
    virtual void DeploySkill();
    virtual void OnCoolEnd();
    virtual void OnDurationEnd();
    /// The debug key's use (read only in debug builds): the hero's skill alone, through the
    /// skill button's check. True when the skill ran.
    bool DeployByKey();
    bool IsDeployer() const { return _isDeployer; }
    CRole* Role() const { return _cRole.Get(); }
    /// Uid of the effect the skill showed last, GameFx::NoEffect (-1) when none.
    int BaseEffect() const { return _baseEffect; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    /// Frame step of a running match with a living role; `dt` seconds of scaled time.
    virtual void Step(float dt);
    virtual void OnRoleState(const GameFramework::ObjectArray* args);

    engine::Ref<CRole> _cRole;
    std::shared_ptr<SkillData> _skillData;
    engine::Ref<engine::CharacterController> _cc;
    StateId _curStateId = StateId::Idle;
    bool _isDeployer = false;
    int _baseEffect = -1;
    bool _listening = false;
};

} // namespace Proj_ylm
