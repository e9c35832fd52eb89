/*
 * Drives the player's role through a match on top of CRole, whose Init, Step, Attack and Dead it
 * extends. The ball reports each approach through BeAttack, which measures the frame's path,
 * warns, may raise the guard, and answers with a result code that the callback passes on. The
 * guard window is the flag m_isAttack: RaiseShield opens it, and OnShieldTimeout or a successful
 * Attack closes it. Invincibility lives in the shared flag PlayerConst::wudi, so Reset,
 * GameContinue and EndInvincible have to agree on who clears it. Callbacks that may arrive late
 * hold a Ref to the hero and do nothing once it is gone.
 */
#include "game/core/CHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/BallModel.h"
#include "game/core/BallReach.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CameraHeadTrack.h"
#include "game/core/GameAssets.h"
#include "game/core/GameFx.h"
#include "game/core/MapCtrl.h"
#include "game/core/MatchSeams.h"
#include "game/core/PlayerConst.h"
#include "game/core/PropModel.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/config/WeaponConfig.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Proj_ylm {

using GameFramework::CLog;
using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

namespace {

// Distance at which a guarded ball can be struck back; 2 when no settings are loaded.
float GuardReach() {
    auto s = ConfigMgr::I()->settingConfig;
    return s ? s->hitTheShuttleScope : 2.0f;
}

// Distance at which the ball ends the run. BeAttack needs it smaller than GuardReach, since the
// gap between the two is where a ball can be met: from 2 down to 1 with the fallback values.
float FatalReach() {
    auto s = ConfigMgr::I()->settingConfig;
    return s ? s->hitTheDieScope : 1.0f;
}

// Takes the id by reference and leaves it at -1, the mark for "no timer", so calling it twice or
// with nothing running has no effect.
void RemoveTimer(int& id) {
    if (id != -1) MVRModule::Time()->RemoveFrameTimer(id);
    id = -1;
}

} // namespace

void CHero::Awake() {
    CRole::Awake();
    if (auto* cc = _controller.Get())
        m_hitConnection = cc->OnControllerColliderHit([this](const engine::ControllerColliderHit& hit) { OnHit(hit); });
    MsgDispatcher::AddEventListener("RazudGameState", EventHandler::From(this, &CHero::OnGameState));
}

void CHero::OnDestroy() {
    CRole::OnDestroy();
    RemoveTimer(_invincibleTimer);
    RemoveTimer(_shieldTimer);
    // The listener is matched by the same object and method that Awake registered, so both calls
    // must name the same pair.
    MsgDispatcher::RemoveEventListener("RazudGameState", EventHandler::From(this, &CHero::OnGameState));
}

void CHero::Init() {
    // Must come before CRole::Init, which reads m_weaponCfg to choose the shield, attack and hand
    // clips.
    EquipWeapon(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Arms));
    CRole::Init();
    m_beatRoles.clear();
    m_beRole.Reset();
    _highlight = GetGameObject()->GetOrAddComponent<engine::OutlineHighlight>();
    SetHighlight(false);
    MatchSeams::GetCameras().TrackHeroHead(GetGameObject());
    _warned = false;
    _autoShielded = false;
    if (CameraCtrl* cameras = CameraCtrl::I())
        if (CameraHeadTrack* head = cameras->GetCameraHeadTrack()) head->Initialize(GetGameObject());
}

void CHero::RunDir(const engine::Vector3& dir) {
    if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start) return;
    _velocity.x = dir.x;
    _velocity.z = dir.z;
    const engine::Vector3 face{dir.x, 0, dir.z};
    // A zero direction stops the hero but keeps its facing, because a rotation cannot be built
    // from a zero vector.
    if (face.Magnitude() > 1e-5f) GetTransform()->SetRotation(engine::Quaternion::LookRotation(face));
}

void CHero::ShieldAction() {
    if (!_shieldObject && !_shieldRequested) {
        // Set before the load starts, so further presses while it is pending do not request a
        // second copy.
        _shieldRequested = true;
        engine::Ref<CHero> self(this);
        GameAssets::LoadTemplate("Role/YLM_Role_Shield", [self](GameAssets::Result res) {
            engine::GameObject* shield = res ? res->Instantiate(true) : nullptr;
            if (!shield) {
                CLog::Error("加载Role/YLM_Role_Shield资源为空");
                return;
            }
            if (CHero* hero = self.Get()) hero->OnShieldLoaded(shield);
            else engine::Object::Destroy(shield);
        });
    }
    RaiseShield();
}

void CHero::OnShieldLoaded(engine::GameObject* shield) {
    shield->GetTransform()->SetParent(GetTransform(), false);
    _shieldObject = shield;
    // The load may finish after the window has closed; following m_isAttack keeps a late shield
    // hidden until the next press.
    ShowShield(m_isAttack);
}

void CHero::ShowShield(bool on) {
    engine::GameObject* shield = _shieldObject.Get();
    if (!shield) return;
    shield->SetActive(on);
    if (on) PlaceShield();
}

void CHero::PlaceShield() {
    engine::GameObject* shield = _shieldObject.Get();
    engine::Camera* cam = engine::Camera::Main();
    if (!shield || !shield->ActiveSelf() || !cam) return;
    const engine::Vector3 c = cam->GetTransform()->GetPosition();
    const engine::Vector3 h = GetTransform()->GetPosition();
    engine::Vector3 d{c.x - h.x, 0, c.z - h.z};
    // With the camera straight above the hero there is no planar direction: the shield then sits
    // one unit above the hero and keeps its old rotation. With the camera at (0, 5, -10) and the
    // hero at the origin, it goes to (0, 1, -1) and looks along +z.
    d = d.Magnitude() > 0.00001f ? d.Normalized() : engine::Vector3::Zero();
    shield->GetTransform()->SetPosition(h + d + engine::Vector3{0, 1, 0});
    const engine::Vector3 look{-(c.x - h.x), 0, -(c.z - h.z)};
    if (look.Magnitude() > 0.00001f) shield->GetTransform()->SetRotation(engine::Quaternion::LookRotation(look));
}

void CHero::RaiseShield() {
    auto s = ConfigMgr::I()->settingConfig;
    ShowShield(true);
    Shield();
    m_isAttack = true;
    engine::Ref<CHero> self(this);
    // Each press adds a timer and leaves the earlier one running, and the first to fire closes the
    // window. With 0.3 s, presses at 0 s and 0.2 s still end at 0.3 s.
    _shieldTimer = MVRModule::Time()->AddFrameTimer(s ? s->hitTheShuttleTime : 0.3f, true, [self] {
        if (CHero* hero = self.Get()) hero->OnShieldTimeout();
    });
    GameFx::PlaySound(103);
}

void CHero::OnShieldTimeout() {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    _shieldTimer = -1;
    OverShield();
    m_isAttack = false;
    ShowShield(false);
}

void CHero::Attack() {
    CRole::Attack();
    _warned = false;
    m_isAttack = false;
    // Left running, this timer would call OverShield in the middle of the strike and put
    // attackState back to 0.
    RemoveTimer(_shieldTimer);
    ShowShield(false);
    if (m_weaponCfg) {
        engine::Transform* t = GetTransform();
        GameFx::ShowEffect(m_weaponCfg->hitEffect, t->GetPosition() + engine::Vector3{0, 1, 0} + t->Forward() * 0.5f, t->GetEulerAngles());
    }
    MsgDispatcher::SendMessage("HeroAttackSucces", ObjectArray{});
    SetTimeScaleOne();
    UnLock();
}

void CHero::SetHighlight(bool on) {
    if (!_highlight) _highlight = GetGameObject()->GetOrAddComponent<engine::OutlineHighlight>();
    _highlight->SetHighlighted(on);
}

void CHero::UnLock() {
    SetHighlight(false);
    MsgDispatcher::SendMessage("NotPlayerBelocked", ObjectArray{});
}

void CHero::SetDangerHighlight(float d) {
    // Green and blue shrink with distance, so the outline reddens as the ball nears: at 20 or more
    // they stay at 0.5, at 10 they are 0.25, at 0 they are 0. This relies on _warnDistance being
    // 40.
    const float m = std::min(0.5f, d / _warnDistance);
    SetHighlight(true);
    _highlight->SetOutlineColor(engine::Color{0.95f, m, m, 1});
    MsgDispatcher::SendMessage("PlayerBelocked", ObjectArray{});
}

void CHero::SetTimeScaleOne() {
    if (engine::Time::TimeScale() != 1) engine::Time::SetTimeScale(1);
}

void CHero::BeAttack(BallModel* ball, const HitCallback& callback) {
    if (!ball || !callback) return;
    const engine::Vector3 h = GetTransform()->GetPosition();
    const engine::Vector3 end = ball->GetTransform()->GetPosition();
    const float dStart = BallReach::HeightAdjusted(engine::Vector3::Distance(ball->StepStart(), h), h);
    // The closest point of the whole step counts, not just its end, so a fast ball that passes the
    // hero within one frame is still noticed.
    const float d = BallReach::HeightAdjusted(BallReach::SegmentDistance(ball->StepStart(), end, h), h);
    const float guard = GuardReach();
    const float fatal = FatalReach();
    const bool teaching = RazudGameCtrl::I()->m_gameMode == GameMode::Teaching;

    SetDangerHighlight(d);
    // Happens once per approach: _warned stays set until BeLock, Attack or Init clears it.
    // Teaching stops time completely here, while other modes take the level's scale; Attack and
    // Reset bring it back to 1.
    if (d < 2 * guard && !_warned) {
        _warned = true;
        MsgDispatcher::SendMessage("TeachingHeroShield", ObjectArray{});
        auto level = MapCtrl::I()->CurLevelConfig;
        engine::Time::SetTimeScale(teaching ? 0.0f : (level ? level->timeScale : 1.0f));
    }
    // Invincibility guards by itself, five units ahead of the band. _autoShielded keeps this from
    // pressing again on every frame of the same approach.
    if (PlayerConst::wudi && !_autoShielded && d < guard + 5) {
        _autoShielded = true;
        ShieldAction();
    }
    const bool guarded = m_isAttack || PlayerConst::wudi || teaching;
    // Result codes for the callback: 0 is struck back, 1 is fatal, 2 means nothing is decided yet.
    int result = 2;
    // With reaches 2 and 1, a step from distance 3 to 0.5 has d = 0.5 and dStart = 3: guarded, it
    // is struck back; unguarded, it falls through to the fatal branch. A step that already starts
    // at 0.8 is fatal even with the guard up.
    if (d <= guard && dStart > fatal && guarded) {
        // Met in the band this frame, even when the end of the step lies inside the fatal reach.
        _autoShielded = false;
        Attack();
        result = 0;
    } else if (d <= fatal) {
        m_beRole = ball->LastHitter();
        result = 1;
    } else if (d <= guard) {
        _autoShielded = false;
    }
    // The pause comes first, so a match lost at once reports the ball as it reached the hero.
    if (result == 1) OnFatalHit();
    callback(result);
}

void CHero::OnFatalHit() {
    Reset();
    // Plays the death pose without ChangeState(Dead), so the role is not reported as dead and a
    // revive can still continue the match.
    SetAnimInt("state", 4);
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
}

void CHero::Dead() {
    Reset();
    CRole::Dead();
}

// Since wudi stays set while its timer goes, GameContinue can still tell that invincibility was
// running and end it with its message.
void CHero::Reset() {
    SetTimeScaleOne();
    RemoveTimer(_invincibleTimer);
    RoleCtrl::I()->DestroyInvincibleBuffEff();
}

void CHero::OnGameState(const ObjectArray* args) {
    if (!args || args->empty()) return;
    const auto* s = (*args)[0].As<RazudGameState>();
    if (s && (*s == RazudGameState::Lose || *s == RazudGameState::Win)) Reset();
}

void CHero::GameContinue() {
    SetHighlight(false);
    // A revive ends an invincibility that was running at the fatal hit, with its message.
    if (PlayerConst::wudi) EndInvincible();
    // The match runs again; the change of state is broadcast by the revive itself.
    RazudGameCtrl::I()->m_GameState = RazudGameState::Start;
    // Written directly as well, because ChangeState returns early while the object is inactive.
    _curStateId = StateId::Idle;
    if (auto* cc = _controller.Get()) cc->SetEnabled(true);
    ChangeState(StateId::Idle);
}

void CHero::StartInvincible() {
    if (PlayerConst::wudi) return;
    PlayerConst::wudi = true;
    GameCtrl::I()->TempData->InvincibleNum += 1;
    MsgDispatcher::SendMessage("InvincibleBuffState", ObjectArray{true});
    RoleCtrl::I()->CreateInvincibleBuffEff();
    RemoveTimer(_invincibleTimer);
    engine::Ref<CHero> self(this);
    // A timer cancelled in the frame it was added may still fire: only the current one counts.
    auto id = std::make_shared<int>(-1);
    *id = _invincibleTimer = MVRModule::Time()->AddFrameTimer(static_cast<float>(OnlineDataConfig::I()->onlineInvincibleTime), true, [self, id] {
        CHero* hero = self.Get();
        if (!hero || hero->_invincibleTimer != *id) return;
        // Cleared first, so that EndInvincible does not try to remove a timer that has just fired.
        hero->_invincibleTimer = -1;
        hero->EndInvincible();
    });
}

void CHero::EndInvincible() {
    PlayerConst::wudi = false;
    RemoveTimer(_invincibleTimer);
    RoleCtrl::I()->DestroyInvincibleBuffEff();
    MsgDispatcher::SendMessage("InvincibleBuffState", ObjectArray{false});
}

void CHero::OnHit(const engine::ControllerColliderHit& hit) {
    if (!hit.gameObject) return;
    if (hit.gameObject->CompareTag("Tag2")) {
        PropModel* prop = hit.gameObject->GetComponentInParent<PropModel>();
        // The controller can report the same pick-up repeatedly while the hero stands on it; only
        // the first contact starts collecting.
        if (prop && prop == _touchingProp.Get() && prop->GetGameObject()->ActiveInHierarchy()) return;
        _touchingProp = prop;
        if (!prop) return;
        // The pick-up is already remembered as touched, so one met while invincible does not start
        // when invincibility ends; the hero has to leave it and come back, or touch another first.
        if (prop->CurPropConfig && prop->CurPropConfig->Type() == PropEnum::Video && PlayerConst::wudi) return;
        engine::Ref<CHero> self(this);
        prop->CollisionEnter([self](int type, bool ok) {
            if (CHero* hero = self.Get()) hero->OnPropEnterCallBack(type, ok);
        });
        return;
    }
    if (PropModel* prop = _touchingProp.Get()) {
        const float d = engine::Vector3::Distance(prop->GetTransform()->GetPosition(), GetTransform()->GetPosition());
        // The extra half unit keeps a hero at the edge from flickering between contact and no
        // contact: with a leave distance of 1, contact ends beyond 1.5.
        if (d > prop->m_leaveDistance + 0.5f) {
            prop->CollisionExit();
            _touchingProp.Reset();
        }
    }
}

void CHero::Step(float dt) {
    CRole::Step(dt);
    // Follows CRole::Step so that the shield is placed from the position after this frame's move.
    PlaceShield();
    // Walking off a pick-up without touching anything else still ends the contact.
    if (PropModel* prop = _touchingProp.Get()) {
        const float d = engine::Vector3::Distance(prop->GetTransform()->GetPosition(), GetTransform()->GetPosition());
        if (d > prop->m_leaveDistance + 0.5f) {
            prop->CollisionExit();
            _touchingProp.Reset();
        }
    }
}

void CHero::OnPropEnterCallBack(int propType, bool success) {
    // The answer may come after the hero has walked off; then there is no pick-up left to
    // complete, but a successful Video still grants invincibility.
    if (PropModel* p = _touchingProp.Get()) p->PickPropComplete();
    _touchingProp.Reset();
    if (success && propType == static_cast<int>(PropEnum::Video)) StartInvincible();
}

} // namespace Proj_ylm
