/*
 * Runs the counters of one skill for a role. DeploySkill starts the cool-down and the duration and
 * spends a use; Update then counts both down through Step, which calls OnCoolEnd to refill the
 * uses and OnDurationEnd to clear the deploy flag. Role-state broadcasts keep the known state
 * current, and death clears both counters.
 */
#include "game/core/SkillDeployer.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/CHero.h"
#include "game/core/CRole.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleSkillMgr.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

void SkillDeployer::Awake() {
    _cRole = GetGameObject()->GetComponent<CRole>();
    _cc = GetGameObject()->GetComponent<engine::CharacterController>();
    MsgDispatcher::AddEventListener("RoleState", EventHandler::From(this, &SkillDeployer::OnRoleState));
    _listening = true;
}

void SkillDeployer::OnDisable() {
    if (_skillData) _skillData->coolRemain = _skillData->durationRemain = 0;
    if (_listening) MsgDispatcher::RemoveEventListener("RoleState", EventHandler::From(this, &SkillDeployer::OnRoleState));
    // Clearing the flag keeps OnDestroy from removing the listener a second time.
    _listening = false;
}

void SkillDeployer::OnDestroy() {
    if (_listening) MsgDispatcher::RemoveEventListener("RoleState", EventHandler::From(this, &SkillDeployer::OnRoleState));
    _listening = false;
}

void SkillDeployer::OnRoleState(const ObjectArray* args) {
    if (!args || args->size() < 2) return;
    auto* const* go = (*args)[0].As<engine::GameObject*>();
    // The broadcast is not addressed to one role, so states of other objects are dropped here.
    if (!go || *go != GetGameObject()) return;
    const auto* state = (*args)[1].As<StateId>();
    if (!state) return;
    _curStateId = *state;
    if (_curStateId == StateId::Dead) {
        if (_skillData) _skillData->coolRemain = _skillData->durationRemain = 0;
        if (CRole* role = _cRole.Get()) role->SetSkillState(0);
    }
}

void SkillDeployer::DeploySkill() {
    if (!_skillData) return;
    // Each use restarts the full cool-down, even when uses remain from the last one.
    _skillData->coolRemain = _skillData->coolTime;
    _skillData->durationRemain = _skillData->duration;
    _isDeployer = true;
    _skillData->continuousRemain -= 1;
    // Sent last, so listeners that read the record see the counters of this use.
    MsgDispatcher::SendMessage("SkillCoolBegin", ObjectArray{this});
}

void SkillDeployer::OnCoolEnd() {
    if (_skillData) _skillData->continuousRemain = _skillData->skillContinuousCount;
    MsgDispatcher::SendMessage("SkillCoolEnd", ObjectArray{});
}

void SkillDeployer::OnDurationEnd() { _isDeployer = false; }

void SkillDeployer::Update() {
    CRole* role = _cRole.Get();
    // The counters stand still outside the Start state and for a dead role. The record check also
    // covers Step, which uses the record unguarded.
    if (!role || !_skillData || RazudGameCtrl::I()->m_GameState != RazudGameState::Start || role->CurStateId() == StateId::Dead) return;
    Step(engine::Time::DeltaTime());
}

bool SkillDeployer::DeployByKey() {
    // The cast gives null for a missing role as well as for one that is no CHero, so AI roles
    // cannot deploy this way.
    if (!_skillData || !dynamic_cast<CHero*>(_cRole.Get())) return false;
    auto* mgr = GetGameObject()->GetComponent<RoleSkillMgr>();
    auto ready = mgr ? mgr->PrepareSkill(_skillData->skillId) : nullptr;
    if (!ready) return false;
    mgr->GererateSkill(ready);
    return true;
}

void SkillDeployer::Step(float dt) {
#ifndef NDEBUG
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) DeployByKey();
#endif
    // Testing before subtracting makes the hook fire once per cool-down: 0.01 left with a dt of
    // 0.02 gives -0.01 and calls OnCoolEnd, and the next frame skips the line.
    if (_skillData->coolRemain > 0 && (_skillData->coolRemain -= dt) <= 0) OnCoolEnd();
    if (_skillData->durationRemain > 0 && (_skillData->durationRemain -= dt) <= 0) OnDurationEnd();
}

} // namespace Proj_ylm
