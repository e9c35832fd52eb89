/*
 * Indexes weapon models on a template and builds copies of one weapon on a role.
 * GenerateWeaponInfo records each model with its mount path. BuildWeapon later looks that path up
 * below its own object, hangs a copy there and sorts it by name into the idle or the attack list.
 * RoleState then switches between the two lists, so it relies on a build having filled them.
 */
#include "game/core/WeaponModel.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "framework/kernel/CLog.h"
#include "game/core/MatchSeams.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/config/WeaponConfig.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {
constexpr std::string_view kModelMark = "YLM_wuqi";
constexpr std::string_view kNumberMark = "YLM_wuqi_";

/// The weapon number of a model name; none when the two characters after "YLM_wuqi_" are no number.
std::optional<int> WeaponNumber(std::string name) {
    // With the mark removed, the number must lead the name: "YLM_wuqi_07_idle" becomes "07_idle",
    // then "07", then 7. Two characters such as "5a" give none.
    for (auto at = name.find(kNumberMark); at != std::string::npos; at = name.find(kNumberMark)) name.erase(at, kNumberMark.size());
    std::string digits = name.substr(0, 2);
    if (!digits.empty() && digits[0] == '0') digits = digits.substr(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(digits);
}


void SetShown(const std::vector<engine::Ref<engine::GameObject>>& list, bool shown) {
    for (const auto& go : list)
        if (go) go->SetActive(shown);
}
} // namespace

// Starts at the parent, so the node's own name is left out: a node under root/a/b gives "a/b". A
// direct child of the root gives an empty path, which BuildWeapon reads as the object itself.
std::string WeaponModel::GetMountPath(const engine::Transform* node, const engine::Transform* root) {
    std::string path;
    for (const engine::Transform* t = node; t && t->GetParent() && t->GetParent() != root; t = t->GetParent())
        path = t->GetParent()->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

void WeaponModel::GenerateWeaponInfo() {
    _weaponDict.clear();
    _weaponCount = 0;
    for (engine::MeshRenderer* renderer : GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::GameObject* go = renderer->GetGameObject();
        if (go->GetName().find(kModelMark) == std::string::npos) continue;
        // Keeps an object from being listed twice.
        if (std::any_of(_weaponDict.begin(), _weaponDict.end(), [go](const auto& e) { return e.first.Get() == go; })) continue;
        _weaponDict.emplace_back(go, GetMountPath(go->GetTransform(), GetTransform()));
        // A name without its two-digit number is content to fix, not a reason to stop the load.
        if (auto number = WeaponNumber(go->GetName())) _weaponCount = std::max(_weaponCount, *number);
        else CLog::Error("武器模型名称没有编号：" + go->GetName());
    }
}

void WeaponModel::GenerateCurrentWeapon(int weaponId, bool attackState) { BuildWeapon(weaponId, attackState); }

void WeaponModel::GenerateRandomWeapon() {
    // An id needs both a template model and a row: a total of 5 with 8 rows draws from 1 to 5.
    int highest = std::min(RoleTemplateCtrl::I()->WeaponTotal(), MatchSeams::GetData().WeaponRowCount());
    if (highest < 1) {
        CLog::Error("没有可用的武器");
        return;
    }
    BuildWeapon(engine::Random::Range(1, highest + 1), false);
}

void WeaponModel::BuildWeapon(int weaponId, bool attackState) {
    // The weapon already built is left as it is, including the set it shows; RoleState alone
    // switches sets.
    if (weaponId == _curWeaponId) return;
    // Without its row the weapon's models cannot be chosen: keep the weapon built so far.
    std::shared_ptr<WeaponConfig> row = MatchSeams::GetData().Weapon(weaponId);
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
        // The name is set from the model because the tests below sort the copy by it.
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

// Emptying the lists matters as much as destroying the copies, since the next build appends to
// them.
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
    // A weapon without idle models keeps its attack models on show, so the role is not left
    // empty-handed.
    if (!_idleWeapons.empty()) SetShown(_attackWeapons, false);
}

void WeaponModel::PlayMoveSound(int flag) {
    if (MatchSeams::GetController().IsHero(GetGameObject())) MatchSeams::GetDevice().PlaySound(flag != 0 ? 112 : 111);
}

void WeaponModel::PlayMoveSoundMessage(const std::string& flag) {
    // At most nine characters pass, which keeps std::stoi within the range of int. "1" plays sound
    // 112, while "0", "-" or "abc" play 111.
    bool number = !flag.empty() && flag.size() < 10 &&
                  std::all_of(flag.begin() + (flag[0] == '-' ? 1 : 0), flag.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                  flag != "-";
    PlayMoveSound(number ? std::stoi(flag) : 0);
}

} // namespace Proj_ylm
