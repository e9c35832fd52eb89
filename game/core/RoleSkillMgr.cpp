#include "game/core/RoleSkillMgr.h"

#include "engine/core/GameObject.h"
#include "game/core/CRole.h"
#include "game/core/FastDeployer.h"
#include "game/core/FourHopDeployer.h"
#include "game/core/GhostDeployer.h"
#include "game/core/ThirdSprintDeployer.h"
#include "game/data/ConfigMgr.h"

#include <stdexcept>

namespace Proj_ylm {

namespace {

template <class T>
SkillDeployer* GetOrAdd(engine::GameObject* go) {
    if (T* d = go->GetComponent<T>()) return d;
    return go->AddComponent<T>();
}

} // namespace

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
    data->continuousRemain = data->skillContinuousCount;
}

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
