#include "game/core/WeaponModel.h"

#include "engine/core/Transform.h"
#include "framework/data/RandomHelper.h"
#include "framework/kernel/CLog.h"
#include "game/core/RoleTemplateCtrl.h"

#include <algorithm>
#include <cctype>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {
constexpr std::string_view kModelMark = "YLM_wuqi";
constexpr std::string_view kNumberMark = "YLM_wuqi_";

/// The weapon number of a model name; none when the two characters after "YLM_wuqi_" are no number.
std::optional<int> WeaponNumber(std::string name) {
    for (auto at = name.find(kNumberMark); at != std::string::npos; at = name.find(kNumberMark)) name.erase(at, kNumberMark.size());
    std::string digits = name.substr(0, 2);
    if (!digits.empty() && digits[0] == '0') digits = digits.substr(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(digits);
}

void CollectModels(engine::Transform* node, const engine::Transform* root, WeaponDict& dict, int& count) {
    engine::GameObject* go = node->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    bool listed = std::any_of(dict.begin(), dict.end(), [go](const auto& e) { return e.first.Get() == go; });
    if (!listed && go->GetName().find(kModelMark) != std::string::npos) {
        dict.emplace_back(go, WeaponModel::GetMountPath(node, root));
        if (auto number = WeaponNumber(go->GetName())) count = std::max(count, *number);
        else CLog::Error("武器模型名称没有编号：" + go->GetName());
    }
    for (int i = 0; i < node->GetChildCount(); ++i) CollectModels(node->GetChild(i), root, dict, count);
}

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& list, bool shown) {
    for (const auto& go : list)
        if (go) go->SetActive(shown);
}
} // namespace

std::string WeaponModel::GetMountPath(const engine::Transform* node, const engine::Transform* root) {
    std::string path;
    for (const engine::Transform* t = node; t && t->GetParent() && t->GetParent() != root; t = t->GetParent())
        path = t->GetParent()->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

void WeaponModel::GenerateWeaponInfo() {
    _weaponDict.clear();
    _weaponCount = 0;
    CollectModels(GetTransform(), GetTransform(), _weaponDict, _weaponCount);
}

void WeaponModel::GenerateCurrentWeapon(int weaponId, bool attackState) { BuildWeapon(weaponId, attackState); }

void WeaponModel::GenerateRandomWeapon() {
    int highest = std::min(RoleTemplateCtrl::I()->WeaponTotal(), MatchLinks::CallWeaponRowCount());
    if (highest < 1) {
        CLog::Error("没有可用的武器");
        return;
    }
    BuildWeapon(GameFramework::RandomHelper::Random(1, highest), false);
}

void WeaponModel::BuildWeapon(int weaponId, bool attackState) {
    if (weaponId == _curWeaponId) return;
    // Without its row the weapon's models cannot be chosen: keep the weapon built so far.
    std::optional<WeaponRow> row = MatchLinks::CallWeapon(weaponId);
    if (!row) return;
    ClearWeapons();
    _curWeaponId = weaponId;
    _weaponCfg = row;
    for (const auto& [model, path] : RoleTemplateCtrl::I()->GetWeapon(row->mod)) {
        if (!model) continue;
        engine::Transform* mount = path.empty() ? GetTransform() : GetTransform()->Find(path);
        if (!mount) {
            CLog::Error(GetGameObject()->GetName() + " 没有" + path + "武器挂点");
            continue;
        }
        engine::GameObject* copy = engine::GameObject::Instantiate(*model, mount);
        copy->SetName(model->GetName());
        engine::Transform* t = copy->GetTransform();
        const engine::Transform* from = model->GetTransform();
        t->SetParent(mount, false);
        t->SetLocalPosition(from->GetLocalPosition());
        t->SetLocalEulerAngles(from->GetLocalEulerAngles());
        t->SetLocalScale(from->GetLocalScale());
        if (copy->GetName().find(row->mod) == std::string::npos) continue;
        if (copy->GetName().find("idle") != std::string::npos) _idleWeapons.emplace_back(copy);
        else _attackWeapons.emplace_back(copy);
    }
    RoleState(attackState);
}

void WeaponModel::ClearWeapons() {
    for (auto* list : {&_idleWeapons, &_attackWeapons}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (*it) engine::Object::Destroy(it->Get());
        list->clear();
    }
}

void WeaponModel::RoleState(bool attack) {
    if (attack) {
        SetShown(_idleWeapons, false);
        SetShown(_attackWeapons, true);
        return;
    }
    SetShown(_idleWeapons, true);
    if (!_idleWeapons.empty()) SetShown(_attackWeapons, false);
}

void WeaponModel::PlayMoveSound(int flag) {
    if (MatchLinks::CallIsHero(GetGameObject())) MatchLinks::CallPlaySound(flag != 0 ? 112 : 111);
}

} // namespace Proj_ylm
