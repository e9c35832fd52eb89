#pragma once

#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/IControl.h"
#include "game/core/FootDownCircle.h"
#include "game/data/config/EnemyConfig.h"
#include "game/data/config/GameAiConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Proj_ylm {

class CEnemy;
class CHero;
class CRole;
class RoleSkillMgr;

/// Owns the roles of a match: chooses the enemy line-up, loads the hero and the enemies,
/// reports to the match controller when all are ready, starts them, relays the joystick to the
/// hero, hears every death and decides win and loss, and clears the arena between matches.
class RoleCtrl : public GameFramework::ControlBase<RoleCtrl> {
public:
    enum class RoleLoadPart : int { GhostMat = 0, Player = 1, Enemy = 2 };

    // Controller hooks
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override;

    // Match calls
    void Init();
    void GameStart();
    void CreateReviveLightEff();
    void GameContinue();
    void PlayerDead();
    void GameEnd();
    void GameExit();
    void CloseReviveLight();

    // Calls of roles and screens
    void RoleDead(CRole* role);
    void CreateInvincibleBuffEff();
    void DestroyInvincibleBuffEff();
    engine::GameObject* GetGhostFromPool();
    void RetrunGhostToPool(engine::GameObject* ghost);
    void JpyPointerDown();
    void JpyPointerUp();
    void SetIdle();
    /// Removes the ring under the hero.
    void StopRot();

    // Properties
    CHero* Player() const;
    int GameAIid = 1;
    std::shared_ptr<GameAiConfig> CurGameAiConfig;
    int PlayerDeploySkill = 0;
    std::vector<engine::Ref<CRole>> m_roles;
    std::vector<engine::Ref<CRole>> m_activeRoles;
    std::vector<std::pair<int, std::shared_ptr<EnemyConfig>>> m_allEnemyCfgs;
    /// Afterimage material, loaded once (none when its asset did not load).
    engine::Ref<engine::Material> m_ghostMat;
    /// True while the camera has the joystick status.
    bool JoystickHeld() const { return m_jpyHeld; }
    /// The ring under the hero while a match runs; null before the first match.
    FootDownCircle* LockRing() const { return _lockRing.get(); }

    /// Back to the state of a fresh launch (tools and tests); scene objects are left alone.
    void ResetState();

private:
    /// The "MoveHelper" object, made once and kept across scene loads.
    void EnsureMoveHelper();
    void PickEnemyLineup();
    void MarkRoleLoaded(RoleLoadPart part);
    void LoadGhostMat();
    void LoadPlayer();
    void LoadEnemies();
    void LoadEnemy(const std::shared_ptr<EnemyConfig>& row, int roleId, const std::function<void()>& done);
    void LoadRoleModel(const engine::Vector3& position, std::function<void(engine::GameObject*)> completion, int roleId);
    /// The skill row of `skillId` is usable (absent ids mean no skill); else the set-up fails.
    bool CheckSkill(int skillId);
    void ClearRoles();
    bool Stale(int serial) const { return serial != m_serial; }
    void Fail(const std::string& reason);

    void OnPlayerState(const GameFramework::ObjectArray* args);
    void OnHeroAttack(const GameFramework::ObjectArray* args);
    void OnHeroSprint(const GameFramework::ObjectArray* args);
    void OnHeroJump(const GameFramework::ObjectArray* args);
    void OnHeroDance(const GameFramework::ObjectArray* args);

    int _heroSkinId = -1;
    engine::Ref<CHero> _player;
    engine::Ref<RoleSkillMgr> _heroSkills;
    engine::Ref<engine::GameObject> moveHelper;
    std::vector<engine::Ref<engine::GameObject>> _ghostPool;
    std::map<RoleLoadPart, bool> _loadParts;
    engine::Vector2 _joystickDir;
    int _reviveEffectId = -1;
    int _invincibleEffectId = -1;
    int m_serial = 0;
    bool m_jpyHeld = false;
    std::unique_ptr<FootDownCircle> _lockRing;
};

} // namespace Proj_ylm
