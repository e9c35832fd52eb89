#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/core/IJumpHandler.h"
#include "game/core/StateId.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Proj_ylm {

class AnimatorModel;
class BallModel;
class RazudHUDModel;
class WeaponModel;
struct WeaponConfig;

/// Base of the two role kinds (hero and enemy): state with its "RoleState" broadcast,
/// capsule-controller movement with the game's gravity, the double jump, guard and strike,
/// death, the name and the kill list. Its per-frame step runs only while the match is in Start.
class CRole : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.CRole")

public:
    using HitCallback = std::function<void(int)>;

    // Virtual operations
    virtual void AttackEnd();
    virtual void Shield();
    virtual void Jump();
    virtual void Run();
    virtual void ChangeState(StateId state);
    /// Prepares the role for a new match: controller off, Idle.
    virtual void Init();
    virtual void Idle() {}
    /// Controller on, grounded flag taken from one zero move.
    virtual void GameStart();
    virtual void Attack();
    virtual void BeLock() {}
    virtual void BeRole(CRole* killer);
    virtual void UnLock() {}
    virtual void BeatRole(const std::string& victimName);
    virtual void OverShield();
    /// The ball's hit test: 0 deflected, 1 dies, 2 no contact yet.
    virtual void BeAttack(BallModel* ball, const HitCallback& callback);
    virtual void Dead();
    /// Receivers of the strike clips' animation events; nothing to do on either.
    virtual void AttackBeginEvent() {}
    virtual void AttackEndEvent() {}
    /// The role's skin comes with its template; nothing is loaded here.
    virtual void LoadSkin() {}
    /// The animation events as the animator sends them (by name, with the event's text).
    void AttackBeginEventMessage(const std::string&) { AttackBeginEvent(); }
    void AttackEndEventMessage(const std::string&) { AttackEndEvent(); }

    // Skills and small calls
    void MoveSpeedAdd(float x);
    void MoveSpeedCut(float x);
    void AddJumpHandler(IJumpHandler* h);
    void RemoveJumpHandler(IJumpHandler* h);
    void Dance(bool force);
    void SetIdle();
    void ShowGoldSceneUI(int goodsId, int count);
    float MoveSpeed() const;
    /// Run speed added by skills on top of the base speed.
    float SpeedAdd() const { return _speedAdd; }
    /// Animator "skillState" of the running skill (0 none).
    void SetSkillState(int value) { SetAnimInt("skillState", value); }

    // Properties
    StateId GetStateId() const { return _curStateId; }
    StateId CurStateId() const { return _curStateId; }
    bool IsAttack() const { return m_isAttack; }
    void SetIsAttack(bool v) { m_isAttack = v; }
    bool IsJump() const { return m_isJump; }
    /// Jumps left before the role touches ground again.
    int JumpsLeft() const { return _curJumps; }
    float VerticalSpeed() const { return _verticalSpeed; }
    const std::string& RoleName() const { return _roleName; }
    engine::CharacterController* Controller() const { return _controller.Get(); }
    /// Animator parameter of the role's animator ("state", "fall", "attackState", "skillState");
    /// 0 without an animator.
    int AnimInt(const std::string& name) const;
    // Presentation parts found on the role object at creation
    AnimatorModel* GetAnimatorModel() const;
    RazudHUDModel* Hud() const;
    WeaponModel* GetWeaponModel() const;
    engine::Text* NameText() const { return _nameText.Get(); }

    int CurAttackBallCount = 0;
    std::vector<std::string> m_beatRoles;
    engine::Ref<CRole> m_beRole;
    int m_ballId = 0;
    bool isGrounded = false;
    std::shared_ptr<WeaponConfig> m_weaponCfg;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    /// The per-frame step of a started match, `dt` seconds of scaled time.
    virtual void Step(float dt);
    /// Hero: empty label; others: a random AI name for label and object.
    virtual void SetRoleName();
    void SetAnimInt(const std::string& name, int value);
    bool IsGroundedNow() const;
    /// Builds weapon `weaponId` (-1: a random one) on the role's weapon model and takes its row.
    void EquipWeapon(int weaponId);

    engine::Ref<engine::CharacterController> _controller;
    StateId _curStateId = StateId::Idle;
    StateId _lastStateId = StateId::Idle;
    engine::Vector3 _velocity;
    float _speedAdd = 0;
    float _verticalSpeed = 0;
    float _gravityMultiplier = 8;
    int _maxJumps = 2;
    int _curJumps = 2;
    bool m_isAttack = false;
    bool m_isJump = false;
    int _atkTimer = -1;
    std::vector<IJumpHandler*> _jumpHandlers;
    std::string _roleName;
    engine::RoutineHandle m_strike;
    engine::Ref<AnimatorModel> _animatorModel;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<RazudHUDModel> _hud;
    engine::Ref<WeaponModel> _weaponModel;

private:
    engine::Routine Strike();
    /// Shows the weapon's attack set (true) or idle set, when the role has a weapon model.
    void ShowWeaponSet(bool attack);
    /// A new shield and strike clip pair of the current weapon.
    void DrawClipPair();
};

} // namespace Proj_ylm
