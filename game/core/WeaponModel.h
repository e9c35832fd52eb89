#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Proj_ylm {

struct WeaponConfig;

/// Weapon model objects with the mount path each hangs at, in hierarchy order.
using WeaponDict = std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>>;

/// On the role template: the index of every weapon model with its mount path. On a role or
/// preview model: builds copies of one weapon's models at the matching mount points and shows
/// its idle or its attack set.
class WeaponModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.WeaponModel")

public:
    // Template index
    /// Indexes every active "YLM_wuqi" model below this object and the highest weapon number.
    void GenerateWeaponInfo();
    const WeaponDict& m_WeaponDict() const { return _weaponDict; }
    int m_WeaponCount() const { return _weaponCount; }

    // Building on a role
    void GenerateCurrentWeapon(int weaponId, bool attackState);
    /// A weapon from 1 to the smaller of the template's weapon total and the weapon rows.
    void GenerateRandomWeapon();
    /// Shows the attack set (true) or the idle set (false).
    void RoleState(bool attack);
    /// Sound 112 for a non-zero flag, 111 for zero, on the hero's model only.
    void PlayMoveSound(int flag);
    /// The same, as the message a clip event sends (the flag as decimal text; other text counts as 0).
    void PlayMoveSoundMessage(const std::string& flag);

    int m_curWeaponId() const { return _curWeaponId; }
    const std::vector<engine::Ref<engine::GameObject>>& m_IdleWeapons() const { return _idleWeapons; }
    const std::vector<engine::Ref<engine::GameObject>>& m_AttackWeapons() const { return _attackWeapons; }
    /// Row of the current weapon; null before the first build.
    const std::shared_ptr<WeaponConfig>& WeaponCfg() const { return _weaponCfg; }

    /// Names of the ancestors of `node` strictly between `root` and it, top down, joined by "/".
    static std::string GetMountPath(const engine::Transform* node, const engine::Transform* root);

private:
    void BuildWeapon(int weaponId, bool attackState);
    void ClearWeapons();

    WeaponDict _weaponDict;
    int _weaponCount = 0;
    int _curWeaponId = 0;
    std::vector<engine::Ref<engine::GameObject>> _idleWeapons;
    std::vector<engine::Ref<engine::GameObject>> _attackWeapons;
    std::shared_ptr<WeaponConfig> _weaponCfg;
};

} // namespace Proj_ylm
