/*
 * Builds a role's skill records from the config table and pairs each with a deployer component on
 * the role's object. A record is shared between the list here, which judges readiness, and the
 * deployer, which is handed the same pointer. For an AI role, the start broadcast begins a chain:
 * a timer fires, a random skill is tried, the next timer is set. InitSkill has to run first, since
 * it supplies the role and the AI flag this chain depends on.
 */
#include "game/core/RoleSkillMgr.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/CRole.h"
#include "game/core/FastDeployer.h"
#include "game/core/FourHopDeployer.h"
#include "game/core/GhostDeployer.h"
#include "game/core/RazudGameState.h"
#include "game/core/ThirdSprintDeployer.h"
#include "game/core/TimerExtender.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/GameRandom.h"
#include "game/data/hub/MVRModule.h"

#include <memory>
#include <stdexcept>

namespace Proj_ylm {

namespace {

// Reuses a component of kind T when the object already has one, so repeated calls do not stack
// deployers.
template <class T>
SkillDeployer* GetOrAdd(engine::GameObject* go) {
    if (T* d = go->GetComponent<T>()) return d;
    return go->AddComponent<T>();
}

} // namespace

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

void RoleSkillMgr::Awake() {
    MsgDispatcher::AddEventListener("RazudGameState", EventHandler::From(this, &RoleSkillMgr::OnGameState));
    _listening = true;
}

void RoleSkillMgr::OnDestroy() {
    if (_listening) MsgDispatcher::RemoveEventListener("RazudGameState", EventHandler::From(this, &RoleSkillMgr::OnGameState));
    _listening = false;
    TimerExtender::RemoveFrameTimer(_aiSkillTimer);
}

void RoleSkillMgr::OnGameState(const ObjectArray* args) {
    if (!_isAI || !args || args->empty()) return;
    const auto* s = (*args)[0].As<RazudGameState>();
    if (s && *s == RazudGameState::Start) ScheduleAISkill();
}

void RoleSkillMgr::ScheduleAISkill() {
    // A revive broadcasts the start again: the running chain is replaced, never doubled. A timer
    // that fires after it was replaced (one added and cancelled in the same frame) does nothing.
    TimerExtender::RemoveFrameTimer(_aiSkillTimer);
    engine::Ref<RoleSkillMgr> self(this);
    // The timer's id is known only once AddFrameTimer has returned, so the callback reads it
    // through this shared box and compares it with the id current when it fires.
    auto id = std::make_shared<int>(-1);
    *id = _aiSkillTimer = MVRModule::Time()->AddFrameTimer(static_cast<float>(GameRandom::Range(5, 10)), false, [self, id] {
        RoleSkillMgr* mgr = self.Get();
        if (!mgr || mgr->_aiSkillTimer != *id) return;
        mgr->_aiSkillTimer = -1;
        mgr->AISkillTick();
    });
}

void RoleSkillMgr::AISkillTick() {
    engine::GameObject* go = GetGameObject();
    CRole* role = _role.Get();
    // Returning here sets no new timer, so the chain ends for an inactive or dead role until
    // ScheduleAISkill is called again.
    if (!go || !go->ActiveInHierarchy() || !role || role->CurStateId() == StateId::Dead) return;
    if (!_skills.empty()) {
        const auto& pick = _skills[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(_skills.size())))];
        // A skill that is still cooling down with no uses left gives null: this turn is skipped
        // and the chain goes on below.
        if (auto ready = PrepareSkill(pick->skillId)) GererateSkill(ready);
    }
    ScheduleAISkill();
}

void RoleSkillMgr::InitSkill(int skillId, bool isAI) {
    _role = GetGameObject()->GetComponent<CRole>();
    _isAI = isAI;
    _skills.clear();
    AddSkill(skillId);
}

SkillDeployer* RoleSkillMgr::AttachDeployer(SkillType type) {
    engine::GameObject* go = GetGameObject();
    switch (type) {
    case SkillType::DoubleHop: return GetOrAdd<DoubleHopDeployer>(go);
    case SkillType::FourHop: return GetOrAdd<FourHopDeployer>(go);
    case SkillType::Sprint: return GetOrAdd<SprintDeployer>(go);
    case SkillType::ThirdSprint: return GetOrAdd<ThirdSprintDeployer>(go);
    case SkillType::Fast: return GetOrAdd<FastDeployer>(go);
    case SkillType::Ghost: return GetOrAdd<GhostDeployer>(go);
    }
    throw std::invalid_argument("技能类型不存在 " + std::to_string(static_cast<int>(type)));
}

SkillDeployer* RoleSkillMgr::DeployerOf(SkillType type) const {
    // Matches on the record a deployer holds at the moment, so one without a record is passed
    // over.
    for (auto* d : GetGameObject()->GetComponents<SkillDeployer>())
        if (d->GetSkillData() && d->GetSkillData()->skillType == type) return d;
    return nullptr;
}

void RoleSkillMgr::AddSkill(int skillId) {
    auto row = ConfigMgr::I()->GetSkillcfg(skillId);
    if (!row) return;
    auto data = std::make_shared<SkillData>(SkillData::FromConfig(*row));
    _skills.push_back(data);
    SkillDeployer* deployer = AttachDeployer(data->skillType);
    deployer->SetSkillData(data);
    // FromConfig leaves this counter at 0; the first uses are filled in here, and the list sees
    // them through the shared pointer.
    data->continuousRemain = data->skillContinuousCount;
}

// The first record with the id decides. With 2 uses and a cool-down of 8 s, the first use leaves
// 1, so a second may follow at once; that leaves 0, and a third gets null until the cool-down has
// run out.
std::shared_ptr<SkillData> RoleSkillMgr::PrepareSkill(int skillId) const {
    for (auto& s : _skills)
        if (s->skillId == skillId) return s->coolRemain <= 0 || s->continuousRemain > 0 ? s : nullptr;
    return nullptr;
}

void RoleSkillMgr::GererateSkill(const std::shared_ptr<SkillData>& data) {
    if (!data) return;
    SkillDeployer* deployer = AttachDeployer(data->skillType);
    deployer->SetSkillData(data);
    deployer->DeploySkill();
}

} // namespace Proj_ylm
