/*
 * Creates, tracks and clears the roles of a match and passes the player's input on to the hero.
 * Init() picks the opponents and loads three parts, the ghost material, the player and the
 * enemies; when all are marked, RazudGameCtrl is told that the roles are ready. The loads report
 * back through callbacks that compare a remembered m_serial, so results of a failed or reset
 * set-up are ignored. In the match m_roles holds all participants and m_activeRoles those still
 * alive, and RoleDead() derives win or loss from the latter. The hero object is reused between
 * matches, while enemies are destroyed.
 */
#include "game/core/RoleCtrl.h"

#include "framework/kernel/CLog.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraStatus.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/core/CEnemy.h"
#include "game/core/CHero.h"
#include "game/core/GameAssets.h"
#include "game/core/GameFx.h"
#include "game/core/MapCtrl.h"
#include "game/core/MatchSeams.h"
#include "game/core/PlayerConst.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleSkillMgr.h"
#include "game/core/SkillDeployer.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/GameRandom.h"
#include "game/data/meta/KillMoveGoldCtr.h"
#include "game/core/IJpyStickTips.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Proj_ylm {

using GameFramework::CLog;
using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

namespace {

using Handler = void (RoleCtrl::*)(const ObjectArray*);

// Compares the whole name and its case, so "sprint" isn't accepted for "Sprint".
bool KnownSkillType(const std::string& name) {
    static const std::array<const char*, 6> kinds{"DoubleHop", "FourHop", "Sprint", "ThirdSprint", "Fast", "Ghost"};
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return name == k; });
}

// Turns a role at p toward the world origin without tilting it, as the height is dropped: (3, 1,
// 4) looks along (-3, 0, -4). At the origin itself there is no direction, and the identity is
// used.
engine::Quaternion FaceCentre(const engine::Vector3& p) {
    const engine::Vector3 look{-p.x, 0, -p.z};
    return look.SqrMagnitude() < 1e-10f ? engine::Quaternion::Identity() : engine::Quaternion::LookRotation(look);
}

} // namespace

// ---- Controller hooks ----------------------------------------------------------------------

CHero* RoleCtrl::Player() const { return _player.Get(); }

void RoleCtrl::OnInit() {
    GameFx::PlayMusic();
    // OnDispose() must list the same names and handlers, or a listener stays registered.
    const std::pair<const char*, Handler> listeners[] = {{"PlayerState", &RoleCtrl::OnPlayerState},
                                                         {"HeroAttack", &RoleCtrl::OnHeroAttack},
                                                         {"HeroSprint", &RoleCtrl::OnHeroSprint},
                                                         {"HeroJump", &RoleCtrl::OnHeroJump},
                                                         {"HeroDance", &RoleCtrl::OnHeroDance}};
    for (auto [name, handler] : listeners) MsgDispatcher::AddEventListener(name, EventHandler::From(this, handler));
    EnsureMoveHelper();
    if (!_lockRing) _lockRing = std::make_unique<FootDownCircle>();
}

void RoleCtrl::EnsureMoveHelper() {
    // Also called from the joystick handler, since ResetState() destroys the helper; the Ref then
    // reads as null and a new one is made.
    if (moveHelper) return;
    moveHelper = engine::GameObject::Create("MoveHelper");
    engine::SceneManager::DontDestroyOnLoad(moveHelper.Get());
}

void RoleCtrl::OnDispose() {
    const std::pair<const char*, Handler> listeners[] = {{"PlayerState", &RoleCtrl::OnPlayerState},
                                                         {"HeroAttack", &RoleCtrl::OnHeroAttack},
                                                         {"HeroSprint", &RoleCtrl::OnHeroSprint},
                                                         {"HeroJump", &RoleCtrl::OnHeroJump},
                                                         {"HeroDance", &RoleCtrl::OnHeroDance}};
    for (auto [name, handler] : listeners) MsgDispatcher::RemoveEventListener(name, EventHandler::From(this, handler));
}

void RoleCtrl::ResetState() {
    OnDispose();
    // No skin has this id, so the next LoadPlayer() builds a new hero.
    _heroSkinId = -1;
    _player.Reset();
    _heroSkills.Reset();
    m_ghostMat.Reset();
    if (engine::GameObject* helper = moveHelper.Get()) engine::Object::Destroy(helper);
    moveHelper.Reset();
    _lockRing.reset();
    _ghostPool.clear();
    m_roles.clear();
    m_activeRoles.clear();
    m_allEnemyCfgs.clear();
    _loadParts.clear();
    GameAIid = 1;
    CurGameAiConfig.reset();
    PlayerDeploySkill = 0;
    _reviveEffectId = _invincibleEffectId = -1;
    m_jpyHeld = false;
    // Raised, never zeroed, so that a load started before the reset can't match a later set-up.
    ++m_serial;
}

// ---- Match preparation ---------------------------------------------------------------------

void RoleCtrl::Init() {
    ClearRoles();
    PickEnemyLineup();
    // All three parts are entered before the first load starts. A load can finish within its own
    // call, and with only its own entry in the map MarkRoleLoaded() would report the roles ready
    // too early.
    _loadParts = {{RoleLoadPart::GhostMat, false}, {RoleLoadPart::Player, false}, {RoleLoadPart::Enemy, false}};
    const int serial = m_serial;
    LoadGhostMat();
    // Each step can fail within its call, and Fail() has then already returned the player to the
    // hall. Without the checks the next step would load roles into a match that was called off.
    if (!Stale(serial)) LoadPlayer();
    if (!Stale(serial)) LoadEnemies();
}

// Ends the whole set-up: SetupFailed() calls GameExit() on this object, which clears the roles,
// and shows the hall. A caller has to return right after it.
void RoleCtrl::Fail(const std::string& reason) {
    ++m_serial;  // late load results of this set-up are dropped
    RazudGameCtrl::I()->SetupFailed(reason);
}

// Fills m_allEnemyCfgs for a brawl. In teaching mode the list stays empty and the group id is 1,
// because LoadEnemies() takes the opponents from the setting config instead.
void RoleCtrl::PickEnemyLineup() {
    m_allEnemyCfgs.clear();
    GameAIid = 1;
    if (RazudGameCtrl::I()->m_gameMode == GameMode::Brawl) {
        int id = 1;
        // With a level config the group is drawn from its gameAIs, or is 1 if that list is empty.
        // Without one, ConfigMgr draws the group.
        if (auto level = MapCtrl::I()->CurLevelConfig)
            id = level->gameAIs.empty() ? 1 : level->gameAIs[GameRandom::Range(0, static_cast<int>(level->gameAIs.size()))];
        else
            id = ConfigMgr::I()->GetRandomGameAIid();
        GameAIid = id;
        CurGameAiConfig = ConfigMgr::I()->GetGameAiConfigById(id);
        // An aiOffset without rows leaves an empty place (logged by the draw); it brings no opponent.
        for (auto& row : ConfigMgr::I()->GetAllPlayEnemyConfig(id))
            if (row) m_allEnemyCfgs.emplace_back(row->roleId == -1 ? ConfigMgr::I()->GetRandomRoleId() : row->roleId, row);
    }
    // Sent in both modes, so for a teaching match the list is empty at this point.
    MsgDispatcher::SendMessage("AllEnemyNumBerComplete");
}

// Called once for each finished part, in whatever order the loads end. The call that completes the
// set tells RazudGameCtrl, which then moves the camera to the hero.
void RoleCtrl::MarkRoleLoaded(RoleLoadPart part) {
    _loadParts[part] = true;
    for (auto [k, v] : _loadParts)
        if (!v) return;
    RazudGameCtrl::I()->InitComplete(EnterGameData::Role);
}

void RoleCtrl::LoadGhostMat() {
    // The material is kept between matches, so from the second match on this part is normally done
    // at once, within Init().
    if (m_ghostMat) {
        MarkRoleLoaded(RoleLoadPart::GhostMat);
        return;
    }
    const int serial = m_serial;
    GameAssets::LoadAsset("Materials/Role/Role_Ghost.mat", [this, serial](GameAssets::Result res) {
        if (Stale(serial)) return;
        // Without the material the afterimages are drawn without one; the match still starts.
        if (auto* mat = res ? dynamic_cast<engine::Material*>(res->mainObject()) : nullptr) m_ghostMat = mat;
        MarkRoleLoaded(RoleLoadPart::GhostMat);
    });
}

// An id without a skill row passes; only a row with an unknown type is an error. On false Fail()
// has already run, so the caller must stop.
bool RoleCtrl::CheckSkill(int skillId) {
    auto it = ConfigMgr::I()->dicSkill.find(skillId);
    if (it == ConfigMgr::I()->dicSkill.end()) return true;
    if (KnownSkillType(it->second->sType)) return true;
    Fail("技能配置错误 skillId=" + std::to_string(skillId) + " sType=" + it->second->sType);
    return false;
}

// The completion runs only with a placed model. A missing config row or an empty load result fails
// the set-up instead, and a late result is dropped before anything is instantiated.
void RoleCtrl::LoadRoleModel(const engine::Vector3& position, std::function<void(engine::GameObject*)> completion, int roleId) {
    if (roleId == -1) roleId = ConfigMgr::I()->GetRandomRoleId();
    auto cfg = ConfigMgr::I()->GetRolecfg(roleId);
    if (!cfg) {
        Fail("角色配置不存在 roleId=" + std::to_string(roleId));
        return;
    }
    const int serial = m_serial;
    GameAssets::LoadTemplate(cfg->roleMod, [this, cfg, position, completion, serial](GameAssets::Result res) {
        if (Stale(serial)) return;
        engine::GameObject* go = res ? res->Instantiate(true) : nullptr;
        if (!go) {
            CLog::Error("加载" + cfg->roleMod + "资源为空");
            Fail("加载" + cfg->roleMod + "资源为空");
            return;
        }
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetRotation(FaceCentre(position));
        completion(go);
    });
}

void RoleCtrl::LoadPlayer() {
    const engine::Vector3 point = MapCtrl::I()->GetCreatePoint();
    const int ballId = ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::BallEffects);
    const int skillId = ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Skill);
    if (!CheckSkill(skillId)) return;
    // Counts the two halves of the player, ball and model, which can arrive in either order. It is
    // shared because the callbacks outlive this method.
    auto joined = std::make_shared<int>(0);
    const int serial = m_serial;
    auto finish = [this, joined, serial] {
        if (Stale(serial) || ++*joined < 2) return;
        MarkRoleLoaded(RoleLoadPart::Player);
    };
    // Used both for a newly loaded hero and for one kept from the last match, so it has to restore
    // everything that ClearRoles() and GameExit() took away.
    auto ready = [this, point, ballId, skillId, finish] {
        CHero* hero = _player.Get();
        if (!hero) return;
        // GameExit() hides the hero by deactivating it.
        if (!hero->GetGameObject()->ActiveSelf()) hero->GetGameObject()->SetActive(true);
        _heroSkills = hero->GetGameObject()->GetOrAddComponent<RoleSkillMgr>();
        hero->Init();
        // Attaches the skill anew, as ClearRoles() removed the deployers of the last match.
        _heroSkills->InitSkill(skillId, false);
        hero->GetTransform()->SetPosition(point);
        hero->GetTransform()->SetRotation(FaceCentre(point));
        m_roles.emplace_back(hero);
        hero->m_ballId = ballId;
        if (!_lockRing) _lockRing = std::make_unique<FootDownCircle>();
        _lockRing->Show(hero->GetTransform());
        finish();
    };
    MapCtrl::I()->LoadBall(ballId, finish, true);
    // Covers a set-up that was called off while the ball load was being requested; the hero is
    // then left as it is.
    if (Stale(serial)) return;
    const int skin = ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio);
    // The hero is rebuilt only after a change of skin or if it no longer exists; otherwise the
    // existing one is prepared again without a load.
    if (skin != _heroSkinId || !_player) {
        _heroSkinId = skin;
        if (CHero* old = _player.Get()) engine::Object::Destroy(old->GetGameObject());
        // Until the new model is in, Player() returns null and the input handlers do nothing.
        _player.Reset();
        LoadRoleModel(point, [this, ready](engine::GameObject* go) {
            go->SetName("player");
            _player = go->GetOrAddComponent<CHero>();
            ready();
        }, skin);
    } else {
        ready();
    }
}

void RoleCtrl::LoadEnemies() {
    std::vector<std::pair<int, std::shared_ptr<EnemyConfig>>> lineup;
    if (RazudGameCtrl::I()->m_gameMode == GameMode::Brawl) {
        lineup = m_allEnemyCfgs;
    } else if (auto s = ConfigMgr::I()->settingConfig) {
        size_t start = 0;
        const std::string& text = s->teachAIInfo;
        // Runs one step past the end so that the last id, which has no comma after it, is taken
        // too. The text "3,7" gives the ids "3" and "7"; an id without a config row is skipped.
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == ',') {
                if (auto row = ConfigMgr::I()->GetEnemycfg(text.substr(start, i - start))) lineup.emplace_back(row->roleId, row);
                start = i + 1;
            }
    }
    // An empty line-up must fail here: with no enemy to load, done would never run and the
    // preparation would never end.
    if (lineup.empty()) {
        Fail("敌人阵容为空 AI组=" + std::to_string(GameAIid));
        return;
    }
    // All skills are checked before the first enemy is loaded, so a bad row further down doesn't
    // leave half a line-up behind.
    for (auto& [roleId, row] : lineup)
        if (!CheckSkill(row->skillId)) return;
    const int total = static_cast<int>(lineup.size());
    // The extra one is the player: 5 enemies are announced as 6 participants, 6 alive and 0 kills.
    // RoleDead() sends the same three values in the same order.
    MsgDispatcher::SendMessage("RefreshPlayCount", ObjectArray{total + 1, total + 1, 0});
    auto count = std::make_shared<int>(0);
    const int serial = m_serial;
    auto done = [this, count, total, serial] {
        if (Stale(serial)) return;
        if (++*count == total) MarkRoleLoaded(RoleLoadPart::Enemy);
    };
    for (auto& [roleId, row] : lineup) {
        // An earlier enemy may have failed the set-up within its call; the rest is then not
        // requested.
        if (Stale(serial)) return;
        LoadEnemy(row, roleId, done);
    }
}

void RoleCtrl::LoadEnemy(const std::shared_ptr<EnemyConfig>& row, int roleId, const std::function<void()>& done) {
    const engine::Vector3 point = MapCtrl::I()->GetCreatePoint();
    const int ballId = row->ballId == -1 ? ConfigMgr::I()->GetRandomBallId() : row->ballId;
    auto joined = std::make_shared<int>(0);
    // Needs no check of its own for a stale set-up, because done makes it. An enemy counts as
    // loaded once both its model and its ball are in.
    auto finish = [joined, done] {
        if (++*joined == 2) done();
    };
    LoadRoleModel(point, [this, row, ballId, point, finish](engine::GameObject* go) {
        CEnemy* enemy = go->GetOrAddComponent<CEnemy>();
        enemy->EnemyCfg = row;
        go->GetTransform()->SetRotation(FaceCentre(point));
        m_roles.emplace_back(enemy);
        enemy->Init();
        auto* skills = go->GetOrAddComponent<RoleSkillMgr>();
        // Removes deployers that the new object already carries, so that only the skill from this
        // config row is attached.
        for (auto* d : go->GetComponents<SkillDeployer>()) engine::Object::Destroy(d);
        skills->InitSkill(row->skillId, true);
        enemy->m_ballId = ballId;
        finish();
    }, roleId);
    MapCtrl::I()->LoadBall(ballId, finish, false);
}

// ---- Match ---------------------------------------------------------------------------------

void RoleCtrl::GameStart() {
    // The list of the living starts as a copy, and RoleDead() shortens only the copy. m_roles
    // keeps the total for the participant count and for the clean-up.
    m_activeRoles = m_roles;
    // Enemies are started first and the hero last. A reference whose role has been destroyed is
    // skipped.
    for (auto& r : m_roles)
        if (r && r.Get() != _player.Get()) r->GameStart();
    if (CHero* hero = _player.Get()) hero->GameStart();
}

// The id is kept so that CloseReviveLight() can end the effect, whether the player revives or
// dies.
void RoleCtrl::CreateReviveLightEff() {
    if (CHero* hero = _player.Get()) _reviveEffectId = GameFx::ShowEffect(3002, hero->GetTransform()->GetPosition());
}

void RoleCtrl::GameContinue() {
    CHero* hero = _player.Get();
    if (!hero) return;
    hero->GameContinue();
    GameFx::ShowEffect(3003, hero->GetTransform());
    CloseReviveLight();
}

void RoleCtrl::PlayerDead() {
    if (CHero* hero = _player.Get()) hero->Dead();
    CloseReviveLight();
}

void RoleCtrl::StopRot() {
    if (_lockRing) _lockRing->StopRot();
}

void RoleCtrl::CloseReviveLight() {
    // -1 stands for no open light, so a second call has no effect.
    if (_reviveEffectId == -1) return;
    GameFx::CloseEffect(_reviveEffectId);
    _reviveEffectId = -1;
}

// Unlike GameExit(), this leaves the hero active and the camera where it is.
void RoleCtrl::GameEnd() {
    ClearRoles();
    KillMoveGoldCtr::I()->Rest();
}

void RoleCtrl::GameExit() {
    ClearRoles();
    if (CHero* hero = _player.Get()) hero->GetGameObject()->SetActive(false);
    MatchSeams::GetCameras().ChangeCameraToMenu();
    KillMoveGoldCtr::I()->Rest();
}

// Empties m_roles and destroys the enemies; the hero object survives for the next match. The skill
// count is zeroed as well, so it has to be read before this runs.
void RoleCtrl::ClearRoles() {
    PlayerDeploySkill = 0;
    for (auto& r : m_roles) {
        if (!r) continue;
        if (r.Get() != _player.Get()) {
            engine::Object::Destroy(r->GetGameObject());
            continue;
        }
        // The hero stays; its deployers go with their effects and are attached anew next match.
        for (auto* d : r->GetGameObject()->GetComponents<SkillDeployer>()) {
            if (d->BaseEffect() != GameFx::NoEffect) GameFx::CloseEffect(d->BaseEffect());
            engine::Object::Destroy(d);
        }
    }
    // A static flag outside the roles, so it would otherwise carry over into the next match.
    PlayerConst::wudi = false;
    m_roles.clear();
    StopRot();
}

// Removes a dead role and decides the match. With the hero and 2 enemies alive, the first enemy
// death leaves 2 and brings the tip and its sound; the second leaves 1 and wins. A change to Win
// or Lose runs the end of the match within this call, so m_roles is already cleared when it
// returns.
void RoleCtrl::RoleDead(CRole* role) {
    auto it = std::find_if(m_activeRoles.begin(), m_activeRoles.end(), [role](const engine::Ref<CRole>& r) { return r.Get() == role; });
    // A role that is no longer listed was already counted, so a second report of the same death
    // changes nothing.
    if (it == m_activeRoles.end()) return;
    m_activeRoles.erase(it);
    CHero* hero = _player.Get();
    MsgDispatcher::SendMessage("RefreshPlayCount", ObjectArray{static_cast<int>(m_roles.size()), static_cast<int>(m_activeRoles.size()),
                                                              hero ? static_cast<int>(hero->m_beatRoles.size()) : 0});
    // Tested before the number of survivors: if the hero falls as one of the last two, 1 role is
    // left, but the match is lost.
    if (role == hero) {
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0);
    } else if (m_activeRoles.size() == 1) {
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Win, 0);
    } else if (m_activeRoles.size() == 2) {
        GameFx::PlaySound(109);
        if (IJpyStickTips* stick = IJpyStickTips::Open()) stick->ShowBattleTip();
    }
}

// ---- Effects and pools ---------------------------------------------------------------------

void RoleCtrl::CreateInvincibleBuffEff() {
    if (CHero* hero = _player.Get()) _invincibleEffectId = GameFx::ShowEffect(3005, hero->GetTransform());
}

void RoleCtrl::DestroyInvincibleBuffEff() {
    if (!_player || _invincibleEffectId == -1) return;
    GameFx::CloseEffect(_invincibleEffectId);
    _invincibleEffectId = -1;
}

// Returns the first inactive ghost, still inactive. The caller has to activate it, or the next
// call hands out the same object again. The pool grows only when all its ghosts are in use.
engine::GameObject* RoleCtrl::GetGhostFromPool() {
    for (auto& g : _ghostPool)
        if (g && !g->ActiveSelf()) return g.Get();
    engine::GameObject* go = engine::GameObject::Create("ghost_" + std::to_string(_ghostPool.size()));
    _ghostPool.emplace_back(go);
    return go;
}

// Being inactive is what marks a ghost as free; it never leaves the pool list.
void RoleCtrl::RetrunGhostToPool(engine::GameObject* ghost) {
    if (ghost && ghost->ActiveSelf()) ghost->SetActive(false);
}

void RoleCtrl::JpyPointerDown() {
    m_jpyHeld = true;
    if (CameraCtrl* cameras = CameraCtrl::I()) cameras->AddStatus(Status::Jpy);
}

// Undoes JpyPointerDown(): each status added to the camera there has to be taken off here.
void RoleCtrl::JpyPointerUp() {
    m_jpyHeld = false;
    if (CameraCtrl* cameras = CameraCtrl::I()) cameras->RmvStatus(Status::Jpy);
}

void RoleCtrl::SetIdle() {
    if (CHero* hero = _player.Get()) hero->SetIdle();
}

// ---- Joystick ------------------------------------------------------------------------------

void RoleCtrl::OnPlayerState(const ObjectArray* args) {
    CHero* hero = _player.Get();
    // Stick input counts only while the match is in the Start state, so the hero can't be steered
    // during a pause or after the end.
    if (!hero || !args || args->empty() || RazudGameCtrl::I()->m_GameState != RazudGameState::Start) return;
    const StateId* s = (*args)[0].As<StateId>();
    if (!s) return;
    if ((*s == StateId::Move || *s == StateId::Run) && args->size() > 1) {
        if (const auto* v = (*args)[1].As<engine::Vector2>()) {
            _joystickDir = *v;
            const engine::Vector3 p = hero->GetTransform()->GetPosition();
            CameraCtrl* cameras = CameraCtrl::I();
            // The orbit camera is moved to the hero before its yaw is read for the direction
            // below.
            if (OrbitCameraCtrl* orbit = cameras ? cameras->GetOrbitCameraCtrl() : nullptr) orbit->GetTransform()->SetPosition(p);
            const float yaw = MatchSeams::GetCameras().OrbitYaw();
            EnsureMoveHelper();
            // Turns the stick from screen to world directions by the camera's yaw. At a yaw of 90
            // the rotation is zero, and a stick of (0.3, 0.4) gives the offset (0.3, 0, 0.4).
            const engine::Vector3 offset = engine::Quaternion::AngleAxis(yaw - 90.0f, engine::Vector3::Up()) * engine::Vector3{v->x, 0, v->y};
            moveHelper->GetTransform()->SetPosition(p + offset);
            engine::Vector3 dir = moveHelper->GetTransform()->GetPosition() - p;
            // Only the direction counts, not how far the stick is pushed: an offset of (0.3, 0,
            // 0.4) becomes (0.6, 0, 0.8). A centred stick gives zero instead of a division by
            // almost nothing.
            hero->RunDir(dir.Magnitude() < 0.00001f ? engine::Vector3::Zero() : dir.Normalized());
        }
    }
    // Comes after RunDir(), so the direction is already set when the hero enters the moving state.
    hero->ChangeState(*s);
}

void RoleCtrl::OnHeroAttack(const ObjectArray*) {
    if (CHero* hero = _player.Get()) hero->ShieldAction();
}

void RoleCtrl::OnHeroSprint(const ObjectArray*) {
    RoleSkillMgr* skills = _heroSkills.Get();
    if (!_player || !skills) return;
    auto ready = skills->PrepareSkill(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Skill));
    // A skill that can't be prepared isn't counted; only real uses reach the skill figure in the
    // match report.
    if (!ready) return;
    PlayerDeploySkill += 1;
    skills->GererateSkill(ready);
}

void RoleCtrl::OnHeroJump(const ObjectArray*) {
    if (CHero* hero = _player.Get()) hero->Jump();
}

void RoleCtrl::OnHeroDance(const ObjectArray* args) {
    CHero* hero = _player.Get();
    if (!hero) return;
    // Stays false when the message has no argument or its first one isn't a bool.
    bool force = false;
    if (args && !args->empty())
        if (const bool* b = (*args)[0].As<bool>()) force = *b;
    hero->Dance(force);
}

} // namespace Proj_ylm
