/*
 * Adds to the shared deployer what each skill kind does: more jump height, a dash, a speed boost
 * or a trail of afterimages. A deploy runs the base class first and then takes its numbers from
 * the skill record. The dash and the afterimages work in the frame step while effect time remains.
 * Speed bonuses are kept in _speedGiven so that the same amount can be cut again later.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "game/core/CRole.h"
#include "game/core/DoubleHopDeployer.h"
#include "game/core/FastDeployer.h"
#include "game/core/GameFx.h"
#include "game/core/GhostDeployer.h"
#include "game/core/GhostModel.h"
#include "game/core/RoleCtrl.h"
#include "game/core/ThirdSprintDeployer.h"

#include <algorithm>

namespace Proj_ylm {

// ---- Jump boosts ----------------------------------------------------------------------------

void DoubleHopDeployer::OnEnable() {
    if (CRole* role = _cRole.Get()) role->AddJumpHandler(this);
}

void DoubleHopDeployer::OnDisable() {
    if (CRole* role = _cRole.Get()) role->RemoveJumpHandler(this);
    SkillDeployer::OnDisable();
}

// The bonus does not depend on a deploy, only on the handler being registered: with parm1 at 1.5 a
// height of 2 becomes 3.5. Without a record the height passes unchanged.
float DoubleHopDeployer::JumpHand(float height, int) { return height + (_skillData ? _skillData->parm1 : 0); }

// ---- Dashes ---------------------------------------------------------------------------------

void SprintDeployer::DeploySkill() {
    SkillDeployer::DeploySkill();
    if (CRole* role = _cRole.Get()) {
        role->SetSkillState(5);
        _baseEffect = GameFx::ShowEffect(1002, role->GetTransform());
    }
    _sprintSpeed = _skillData ? _skillData->parm1 : 0;
}

void SprintDeployer::Step(float dt) {
    // The base step goes first, so the test below reads the effect time as that step leaves it. A
    // speed of 10 and a dt of 0.02 move the role 0.2 forward.
    SkillDeployer::Step(dt);
    auto* cc = _cc.Get();
    if (_skillData && _skillData->durationRemain > 0 && cc && cc->IsEnabled())
        cc->Move(GetTransform()->Forward() * (_sprintSpeed * dt));
}

void SprintDeployer::OnDurationEnd() {
    SkillDeployer::OnDurationEnd();
    if (CRole* role = _cRole.Get()) role->SetSkillState(0);
}

void ThirdSprintDeployer::DeploySkill() {
    SprintDeployer::DeploySkill();
    _skillEnd = false;
}

// Lets the first call after a deploy through and ignores the rest until DeploySkill clears the
// flag. Setting it before the base call also stops a nested call.
void ThirdSprintDeployer::OnCoolEnd() {
    if (_skillEnd) return;
    _skillEnd = true;
    SprintDeployer::OnCoolEnd();
}

// ---- Speed boost ----------------------------------------------------------------------------

void FastDeployer::OnEnable() {
    if (CRole* role = _cRole.Get()) role->AddJumpHandler(this);
}

void FastDeployer::OnDisable() {
    if (CRole* role = _cRole.Get()) role->RemoveJumpHandler(this);
    EndFast();
    SkillDeployer::OnDisable();
}

void FastDeployer::DeploySkill() {
    SkillDeployer::DeploySkill();
    CRole* role = _cRole.Get();
    if (!role || !_skillData) return;
    if (_effectId != -1) GameFx::CloseEffect(_effectId);
    _effectId = GameFx::ShowEffect(1050, role->GetTransform());
    // The old bonus is cut before the new one is added, so a redeploy during the boost does not
    // stack: with 2 given and parm1 at 3, the role ends 3 up, not 5.
    role->MoveSpeedCut(_speedGiven);
    _speedGiven = _skillData->parm1;
    role->MoveSpeedAdd(_speedGiven);
}

float FastDeployer::JumpHand(float height, int) {
    return _isDeployer && _skillData ? height + _skillData->parm2 : height;
}

void FastDeployer::OnDurationEnd() {
    SkillDeployer::OnDurationEnd();
    EndFast();
}

void FastDeployer::OnRoleState(const GameFramework::ObjectArray* args) {
    SkillDeployer::OnRoleState(args);
    if (_curStateId == StateId::Dead) EndFast();
}

// Can run more than once: the first call leaves the effect id at -1 and the given speed at 0, so a
// death followed by a disable cuts the bonus once.
void FastDeployer::EndFast() {
    _baseEffect = _effectId;
    if (_baseEffect != -1) GameFx::CloseEffect(_baseEffect);
    _baseEffect = _effectId = -1;
    if (CRole* role = _cRole.Get()) role->MoveSpeedCut(_speedGiven);
    _speedGiven = 0;
}

// ---- Afterimages ----------------------------------------------------------------------------

void GhostDeployer::Awake() {
    SkillDeployer::Awake();
    for (auto* mesh : GetGameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) _meshes.emplace_back(mesh);
}

void GhostDeployer::DeploySkill() {
    SkillDeployer::DeploySkill();
    CRole* role = _cRole.Get();
    if (!role || !_skillData) return;
    _ghosts.clear();
    _ghostMat = RoleCtrl::I()->m_ghostMat.Get();
    // Each mesh gets its own afterimage, so the limit grows with the mesh count: parm1 of 4 on 3
    // meshes gives 12.
    _maxGhosts = _skillData->parm1 * static_cast<float>(_meshes.size());
    _onceTime = 0.05f;
    _curTime = 0;
    _lastGhostPos = role->GetTransform()->GetPosition();
    _minGhostDistance = 0;
    role->MoveSpeedCut(_speedGiven);
    _speedGiven = _skillData->parm2;
    role->MoveSpeedAdd(_speedGiven);
}

void GhostDeployer::Step(float dt) {
    SkillDeployer::Step(dt);
    if (!_skillData || _skillData->durationRemain <= 0) return;
    _curTime += dt;
    if (_curTime >= _onceTime) {
        SpawnGhosts();
        // The excess is dropped, not carried over: with steps of 0.02 s a spawn is due on every
        // third step, at 0.06 s.
        _curTime = 0;
    }
}

void GhostDeployer::SpawnGhosts() {
    const engine::Vector3 p = GetTransform()->GetPosition();
    // With the minimum at 0 this skips a role that has not moved since the last spawn.
    if (engine::Vector3::Distance(p, _lastGhostPos) <= _minGhostDistance) return;
    _lastGhostPos = p;
    for (auto& ref : _meshes) {
        engine::SkinnedMeshRenderer* mesh = ref.Get();
        if (!mesh) continue;
        engine::GameObject* ghost = RoleCtrl::I()->GetGhostFromPool();
        if (!ghost) continue;
        TrackGhost(ghost);
        // A reused afterimage bakes the new pose into the mesh it already has.
        auto* filter = ghost->GetOrAddComponent<engine::MeshFilter>();
        if (!filter->GetMesh()) filter->SetMesh(std::make_shared<engine::Mesh>());
        mesh->BakeMesh(*filter->GetMesh());
        auto* renderer = ghost->GetOrAddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(_ghostMat.Get());  // drops the copy of the last use
        renderer->GetMaterial();
        renderer->SetCastShadows(false);
        renderer->SetReceiveShadows(false);
        ghost->SetActive(true);
        ghost->GetOrAddComponent<GhostModel>()->Init();
        engine::Transform* from = mesh->GetTransform();
        ghost->GetTransform()->SetPosition(from->GetPosition());
        ghost->GetTransform()->SetRotation(from->GetRotation());
        ghost->GetTransform()->SetLocalScale(from->GetLocalScale());
    }
}

// A pooled object can come round again while still listed, and must not count twice. At the limit
// the oldest entry leaves the list, but its object is not touched here.
void GhostDeployer::TrackGhost(engine::GameObject* ghost) {
    for (auto& g : _ghosts)
        if (g.Get() == ghost) return;
    _ghosts.emplace_back(ghost);
    if (static_cast<float>(_ghosts.size()) >= _maxGhosts) _ghosts.erase(_ghosts.begin());
}

void GhostDeployer::OnDurationEnd() {
    SkillDeployer::OnDurationEnd();
    if (CRole* role = _cRole.Get()) role->MoveSpeedCut(_speedGiven);
    _speedGiven = 0;
}

void GhostModel::Awake() {
    _renderer = GetGameObject()->GetComponent<engine::Renderer>();
    if (engine::Renderer* r = _renderer.Get()) r->GetPropertyBlock(_block);
}

// Alpha is half the remaining life, so 0.4 s left gives 0.2, and the clamp keeps the last frame
// from going negative. Once _life is used up the early return prevents a second hand-back to the
// pool.
void GhostModel::Update() {
    if (_life <= 0) return;
    _life -= engine::Time::DeltaTime();
    if (engine::Renderer* r = _renderer.Get()) {
        _block.SetColor("_MainColor", engine::Color{0, 0, 0, std::max(0.0f, _life) * 0.5f});
        r->SetPropertyBlock(_block);
    }
    if (_life <= 0) RoleCtrl::I()->RetrunGhostToPool(GetGameObject());
}

} // namespace Proj_ylm
