/*
 * Moves, animates and resolves hits for a role in the match. Init prepares the animations with the
 * controller off, GameStart turns it on, and Update then runs Step each frame while the match
 * state is Start. Step integrates gravity, moves the controller and detects landings, while Jump
 * and ChangeState only set the speeds and states that Step acts on. Weapon choice comes first,
 * since the clips depend on m_weaponCfg. A strike is a routine followed by a timer, and _atkTimer
 * links the two; -1 means no timer is pending.
 */
#include "game/core/CRole.h"

#include "engine/app/PhysicsSettings.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/AnimatorModel.h"
#include "game/core/BallModel.h"
#include "game/core/CHero.h"
#include "game/core/GameFx.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RazudHUDModel.h"
#include "game/core/RoleCtrl.h"
#include "game/core/WeaponModel.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/GameRandom.h"
#include "game/data/hub/MVRModule.h"
#include "game/core/IJpyStickTips.h"

#include <algorithm>

namespace Proj_ylm {

using GameFramework::ObjectArray;

// ---- Life cycle ----------------------------------------------------------------------------

void CRole::Awake() {
    _controller = GetGameObject()->GetComponent<engine::CharacterController>();
    if (auto* cc = _controller.Get()) cc->enableOverlapRecovery = true;
    _curJumps = _maxJumps;
    if (engine::Transform* t = GetTransform()->Find("RoleCanvas/Group/nametxt")) _nameText = t->GetGameObject()->GetComponent<engine::Text>();
    if (engine::Transform* t = GetTransform()->Find("RoleCanvas")) _hud = t->GetGameObject()->GetComponent<RazudHUDModel>();
    _weaponModel = GetGameObject()->GetComponent<WeaponModel>();
    _animatorModel = GetGameObject()->GetOrAddComponent<AnimatorModel>();
}

void CRole::OnEnable() {
    m_beatRoles.clear();
    SetRoleName();
    if (engine::Text* label = _nameText.Get()) label->SetText(_roleName);
}

void CRole::SetRoleName() {
    _roleName = ConfigMgr::I()->GetRandomName();
    // When no name is available the object keeps its own name and the label shows an empty text.
    if (!_roleName.empty()) GetGameObject()->SetName(_roleName);
}

void CRole::OnDestroy() {
    if (_atkTimer != -1) MVRModule::Time()->RemoveFrameTimer(_atkTimer);
    _atkTimer = -1;
    _animatorModel.Reset();
}

AnimatorModel* CRole::GetAnimatorModel() const { return _animatorModel.Get(); }
RazudHUDModel* CRole::Hud() const { return _hud.Get(); }
WeaponModel* CRole::GetWeaponModel() const { return _weaponModel.Get(); }

// Reads 0 when there is no animator, so checks such as "fall" == 1 simply fail for a role without
// one.
int CRole::AnimInt(const std::string& name) const {
    const AnimatorModel* model = _animatorModel.Get();
    return model && model->m_Animator() ? model->GetInteger(name) : 0;
}

void CRole::SetAnimInt(const std::string& name, int value) {
    if (AnimatorModel* model = _animatorModel.Get(); model && model->m_Animator()) model->SetInteger(name, value);
}

void CRole::ShowWeaponSet(bool attack) {
    if (WeaponModel* weapon = _weaponModel.Get()) weapon->RoleState(attack);
}

void CRole::DrawClipPair() {
    if (AnimatorModel* model = _animatorModel.Get()) model->RandomAnimationClip(m_weaponCfg ? m_weaponCfg->id : 0);
}

bool CRole::IsGroundedNow() const {
    auto* cc = _controller.Get();
    return cc && cc->IsGrounded();
}

void CRole::EquipWeapon(int weaponId) {
    if (!_weaponModel) _weaponModel = GetGameObject()->GetComponentInChildren<WeaponModel>(true);
    if (auto* weapon = _weaponModel.Get()) {
        if (weaponId == -1) weapon->GenerateRandomWeapon();
        else weapon->GenerateCurrentWeapon(weaponId, false);
        // The id is read back from the model because a random pick is made there; the caller only
        // passed -1.
        m_weaponCfg = ConfigMgr::I()->GetWeaponcfg(weapon->m_curWeaponId());
    } else {
        const int total = ConfigMgr::I()->GetWeaponTotal();
        m_weaponCfg = ConfigMgr::I()->GetWeaponcfg(weaponId == -1 ? GameRandom::Range(1, total + 1) : weaponId);
    }
}

// ---- Match ---------------------------------------------------------------------------------

void CRole::Init() {
    // Handlers do not survive into the next match, so they have to be added after Init.
    _jumpHandlers.clear();
    _speedAdd = 0;
    CurAttackBallCount = 0;
    if (auto* cc = _controller.Get()) cc->SetEnabled(false);
    if (!_animatorModel) _animatorModel = GetGameObject()->GetOrAddComponent<AnimatorModel>();
    if (AnimatorModel* model = _animatorModel.Get()) {
        model->Init();
        model->GererateShieldNames(m_weaponCfg ? m_weaponCfg->Shield : std::string());
        model->GererateAttackNames(m_weaponCfg ? m_weaponCfg->attack : std::string());
        model->RandomAnimationClip(m_weaponCfg ? m_weaponCfg->id : 0);
        model->RandomJumpClip();
    }
    // Set explicitly, since the change to Idle below touches this value only when the controller
    // reports ground, and the controller has just been disabled.
    SetAnimInt("state", 0);
    if (AnimInt("fall") == 1) SetAnimInt("fall", 0);
    SetAnimInt("skillState", 0);
    ChangeState(StateId::Idle);
}

void CRole::GameStart() {
    auto* cc = _controller.Get();
    if (!cc) return;
    cc->SetEnabled(true);
    cc->Move(engine::Vector3::Zero());
    // Gives the first Step a current ground state to compare with; a stale false would count as a
    // landing and play its effect.
    isGrounded = cc->IsGrounded();
}

void CRole::ChangeState(StateId state) {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    // Sent before _curStateId changes, so a listener that asks the role still sees the state being
    // left.
    GameFramework::MsgDispatcher::SendMessage("RoleState", ObjectArray{GetGameObject(), state});
    _curStateId = state;
    switch (state) {
    case StateId::Move:
    case StateId::Run:
        // In mid-jump the jump animation stays, and _lastStateId, the state resumed on landing, is
        // not updated.
        if (m_isJump) break;
        SetAnimInt("state", 2);
        _lastStateId = StateId::Run;
        break;
    case StateId::Idle:
        // Only the planar part stops; the fall goes on through _verticalSpeed, so Idle can be set
        // in mid-air.
        _velocity.x = _velocity.z = 0;
        _lastStateId = StateId::Idle;
        if (IsGroundedNow()) SetAnimInt("state", 0);
        break;
    // Dead is virtual, so a derived role's own ending runs here, with _curStateId already Dead.
    case StateId::Dead: Dead(); break;
    default: break;
    }
}

void CRole::Update() {
    if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start) return;
    Step(engine::Time::DeltaTime());
}

void CRole::Step(float dt) {
    auto* cc = _controller.Get();
    if (AnimatorModel* model = _animatorModel.Get()) model->HandAttackAnimUpdate(m_weaponCfg ? m_weaponCfg->hand : 1);
    if (IsGroundedNow()) {
        if (AnimInt("fall") == 1) SetAnimInt("fall", 0);
    } else {
        // Added only in the air. On the ground the last value is kept, so a landed role goes on
        // pressing downwards until Jump or Dead zeroes it.
        _verticalSpeed += dt * engine::PhysicsSettings::gravity.y;
        // The threshold keeps small drops from starting the fall animation: from rest with a
        // gravity of -10, it begins after a little over 0.1 s.
        if (_verticalSpeed < -1) SetAnimInt("fall", 1);
        else if (AnimInt("fall") == 1) SetAnimInt("fall", 0);
    }
    if (cc && cc->IsEnabled())
        cc->Move((_velocity * (MoveSpeed() + _speedAdd) + engine::Vector3::Up() * _verticalSpeed * _gravityMultiplier) * dt);
    if (IsGroundedNow()) {
        if (_curStateId != StateId::Dead) {
            // isGrounded still holds the result of the previous step, so false here means the role
            // has just touched down.
            if (!isGrounded) {
                if (dynamic_cast<CHero*>(this)) GameFx::PlaySound(108);
                GameFx::ShowEffect(3001, GetTransform()->GetPosition());
            }
            if (m_isJump) {
                // Cleared before ChangeState, which would otherwise leave Run early and keep the
                // jump animation.
                m_isJump = false;
                _curJumps = _maxJumps;
                ChangeState(_lastStateId == StateId::Idle || _lastStateId == StateId::Run ? _lastStateId : StateId::Idle);
                if (AnimatorModel* model = _animatorModel.Get()) model->RandomJumpClip();
            }
        }
        // Also refills when no jump was made, so a role that walks off a ledge starts its fall
        // with all its jumps.
        _curJumps = _maxJumps;
    }
    isGrounded = IsGroundedNow();
}

void CRole::Run() {
    const float dt = engine::Time::DeltaTime();
    engine::Vector3 v = _velocity;
    // v is a copy, so this pull does not build up from call to call as _verticalSpeed does in
    // Step. The speed bonus is not applied here either.
    if (!IsGroundedNow()) v.y += -10 * dt;
    if (auto* cc = _controller.Get()) cc->Move(v * MoveSpeed() * dt);
}

// ---- Jump, guard and strike ----------------------------------------------------------------

void CRole::Jump() {
    if (_curJumps < 1) return;
    if (!m_isJump) {
        // Drops whatever downward speed was left from standing or falling, so the first jump
        // begins from zero.
        _verticalSpeed = 0;
        ChangeState(StateId::Jump);
        GameFx::ShowEffect(3001, GetTransform()->GetPosition());
        m_isJump = true;
    }
    auto setting = ConfigMgr::I()->settingConfig;
    // Two jumps left means the first of a double jump. The second one replaces the speed instead
    // of adding to it: falling at -3 with a jumpHeightTwo of 6 gives 6, not 3.
    if (_curJumps == 2) {
        _verticalSpeed += setting ? setting->jumpHeightOne : 0;
        SetAnimInt("state", 1);
    } else {
        _verticalSpeed = setting ? setting->jumpHeightTwo : 0;
        SetAnimInt("state", 5);
    }
    // Handlers form a chain in the order they were added, each receiving the speed returned by the
    // one before it.
    for (IJumpHandler* h : _jumpHandlers) _verticalSpeed = h->JumpHand(_verticalSpeed, 1);
    _curJumps -= 1;
}

void CRole::Shield() {
    SetAnimInt("attackState", 1);
    ShowWeaponSet(true);
}

void CRole::OverShield() {
    SetAnimInt("attackState", 0);
    ShowWeaponSet(false);
}

void CRole::Attack() {
    // A new strike replaces one that is still waiting for the end of its frame, so that only the
    // later one plays.
    if (m_strike.IsRunning()) StopRoutine(m_strike);
    m_strike = StartRoutine(Strike());
}

engine::Routine CRole::Strike() {
    // Waiting lets the rest of the frame finish first, so guard changes made after Attack in the
    // same frame do not overwrite the strike's look.
    co_await engine::WaitForEndOfFrame();
    ShowWeaponSet(true);
    SetAnimInt("attackState", 2);
    // A strike within 0.5 s of the previous one finishes that one now. Its timer must go, or it
    // would end the new strike too early.
    if (_atkTimer != -1) {
        MVRModule::Time()->RemoveFrameTimer(_atkTimer);
        _atkTimer = -1;
        AttackEnd();
        // The fresh strike keeps its look.
        ShowWeaponSet(true);
        SetAnimInt("attackState", 2);
    }
    engine::Ref<CRole> self(this);
    _atkTimer = MVRModule::Time()->AddFrameTimer(0.5f, true, [self] {
        if (CRole* r = self.Get()) r->AttackEnd();
    });
    DrawClipPair();
}

void CRole::AttackEnd() {
    // A strike that runs out after death must not change the weapon or the animation of the dead
    // role.
    if (_curStateId == StateId::Dead || !GetGameObject()) return;
    _atkTimer = -1;
    ShowWeaponSet(false);
    SetAnimInt("attackState", 0);
    // Draws the clips for the next guard and strike in advance.
    DrawClipPair();
}

void CRole::BeAttack(BallModel* ball, const HitCallback& callback) {
    if (!ball || !callback) return;
    const float d = engine::Vector3::Distance(ball->GetTransform()->GetPosition(), GetTransform()->GetPosition());
    // With the limit of 2, a ball at 2.0 is still undecided and one at 1.9 is settled at once:
    // deflected if guarding, deadly if not.
    if (d >= 2) {
        callback(2);
        return;
    }
    if (m_isAttack) {
        Attack();
        callback(0);
    } else {
        // The callback runs while the role is not yet Dead; the change of state and the report to
        // RoleCtrl follow it.
        callback(1);
        ChangeState(StateId::Dead);
    }
}

void CRole::Dead() {
    SetAnimInt("state", 4);
    _velocity = engine::Vector3::Zero();
    _verticalSpeed = 0;
    RoleCtrl::I()->RoleDead(this);
    if (auto* cc = _controller.Get()) cc->SetEnabled(false);
}

// ---- Kills ---------------------------------------------------------------------------------

void CRole::BeRole(CRole* killer) {
    m_beRole = killer;
    // With only two active roles left no tip is shown; from three on, the victim's name is.
    if (killer && RoleCtrl::I()->m_activeRoles.size() > 2 && !_roleName.empty())
        if (IJpyStickTips* stick = IJpyStickTips::Open()) stick->ShowKillTip(_roleName);
}

void CRole::BeatRole(const std::string& victimName) {
    // Every kill is appended, repeated names included, so the size is the kill count shown by the
    // icon.
    m_beatRoles.push_back(victimName);
    if (dynamic_cast<CHero*>(this))
        if (RazudHUDModel* hud = _hud.Get()) hud->ShowKillIcon(static_cast<int>(m_beatRoles.size()));
}

// ---- Small calls ---------------------------------------------------------------------------

void CRole::MoveSpeedAdd(float x) {
    if (x > 0) _speedAdd += x;
}

// The bonus cannot drop below zero: cutting 3 from a bonus of 2 leaves the base speed, not a
// slower role.
void CRole::MoveSpeedCut(float x) { _speedAdd = std::max(_speedAdd - x, 0.0f); }

void CRole::AddJumpHandler(IJumpHandler* h) {
    // Null and repeated handlers are ignored, so each one acts once per jump. The list does not
    // own them: a handler must be removed before it is destroyed, because Jump calls through these
    // pointers.
    if (h && std::find(_jumpHandlers.begin(), _jumpHandlers.end(), h) == _jumpHandlers.end()) _jumpHandlers.push_back(h);
}

void CRole::RemoveJumpHandler(IJumpHandler* h) { std::erase(_jumpHandlers, h); }

void CRole::Dance(bool force) {
    if (AnimatorModel* model = _animatorModel.Get(); model && model->m_Animator()) model->PlayDanceAnim(force);
}

void CRole::SetIdle() { SetAnimInt("state", 0); }

void CRole::ShowGoldSceneUI(int goodsId, int count) {
    if (RazudHUDModel* hud = _hud.Get()) hud->ShowGoldSceneUI(goodsId, count);
}

float CRole::MoveSpeed() const {
    auto s = ConfigMgr::I()->settingConfig;
    // Without settings the base speed is 0, and only a bonus from MoveSpeedAdd would move the role
    // in Step.
    return s ? s->roleMoveSpeed : 0.0f;
}

} // namespace Proj_ylm
