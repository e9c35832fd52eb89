/*
 * Flies the ball from role to role. ChooseTarget picks a role and LockTarget announces it and sets
 * the turn rate; Update then steers, moves and asks the role for a verdict through BeAttack. The
 * answer arrives in OnHitResult: a deflection makes that role the last hitter and chooses again at
 * once, while a kill puts the ball back at the centre and leads to FinishKill, whose timer chooses
 * the next target. Ball skins are loaded asynchronously beside this loop and kept by id until
 * Reset.
 */
#include "game/core/BallModel.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/CHero.h"
#include "game/core/CameraCtrl.h"
#include "game/core/CRole.h"
#include "game/core/MapCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/config/GameRandom.h"
#include "game/data/meta/KillMoveGoldCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/hub/MVRModule.h"
#include "game/support/MVRStringTool.h"

#include <algorithm>
#include <cmath>

#include "framework/kernel/CLog.h"
#include "game/core/GameAssets.h"
#include "game/core/GameFx.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"

namespace Proj_ylm {

using GameFramework::CLog;

BallModel::BallModel() {
    // Without a setting config both turn values stay 0, and the ball then turns only by snapping
    // to its target in Update.
    if (auto s = ConfigMgr::I()->settingConfig) {
        _maxRotateSpeed = s->ballMaxRotateSpeed;
        _rotateAcc = s->ballRotateAcc;
    }
    auto* online = OnlineDataConfig::I();
    _speedAcc = online->ballSpeedAcc;
    _maxSpeed = online->ballMaxSpeed;
    _curSpeed = online->ballSpeed;
}

namespace {

float AngleOf(const engine::Vector3& a, const engine::Vector3& b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would return not-a-number.
    const float c = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

void TurnAboutUp(engine::Transform* t, float degrees) {
    t->SetRotation(t->GetRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()));
}

} // namespace

void BallModel::Init() {
    _lastPlayerTargetTime = engine::Time::UnscaledTime();
    _pressureValue = 0;
    if (auto ai = RoleCtrl::I()->CurGameAiConfig) {
        // The order is speed, acceleration, top speed. A shorter list is logged and leaves
        // acceleration and top speed as they were.
        if (ai->ballAtt.size() >= 3) {
            _curSpeed = ai->ballAtt[0];
            _speedAcc = ai->ballAtt[1];
            _maxSpeed = ai->ballAtt[2];
        } else {
            CLog::Error("ballAtt 需要三个数, id=" + std::to_string(ai->id));
        }
        _pressure.Init(ai->aiToPlayer);
    }
    engine::Transform* t = GetTransform();
    t->SetPosition({0, 1, 0});
    TurnAboutUp(t, GameRandom::Range(0.0f, 360.0f));
    // Forgets the last step, so StepStart returns the new position and the jump to the centre does
    // not count as path flown.
    _stepFrame = -1;
    _curSpeed = OnlineDataConfig::I()->ballSpeed;
    // A cool-down still pending would choose a second target after the one chosen below.
    if (_killTimerId != -1) {
        MVRModule::Time()->RemoveFrameTimer(_killTimerId);
        _killTimerId = -1;
    }
    ChooseTarget();
}

void BallModel::GameContinue() { FinishKill(); }

// Works in three stages. First comes the pressure draw, which favours a player who has not been
// targeted for a while; next a level with targetPlayer set takes the player outright, unless the
// player hit last; otherwise a candidate is taken, nearest or random. A successful choice ends in
// LockTarget, and choosing the player restarts the pressure clock.
void BallModel::ChooseTarget() {
    const double now = engine::Time::UnscaledTime();
    CRole* hero = RoleCtrl::I()->Player();
    if (_pressureValue != 0) {
        const float interval = _pressure.playerNoAttactInterval > 0 ? _pressure.playerNoAttactInterval : 1.0f;
        // Grows with the time since the stamp, which a lost draw leaves unchanged. With 10 seconds
        // passed, a growth value of 10 and an interval of 5, this adds 10 * 10 / 5 = 20.
        _pressureValue += static_cast<float>(now - _lastPlayerTargetTime) * _pressure.playerNoAttactIntervalRg / interval;
        const int roll = GameRandom::Range(0, 100);
        // The roll is 0 to 99, so a pressure of 99 or more is certain to pick the player.
        if (hero && _pressureValue >= roll) {
            m_target = hero;
            _pressureValue = 0;
            _lastPlayerTargetTime = now;
            CLog::Log(std::string("目标为玩家"));
            LockTarget();
            return;
        }
    } else if (now >= _lastPlayerTargetTime + _pressure.playerNoAttactTime) {
        // Only arms the pressure: it turns non-zero here, and the draw above starts with the next
        // choice.
        _pressureValue += _pressure.playerNoAttactRg;
        _lastPlayerTargetTime = now;
    }
    std::vector<CRole*> candidates = CollectCandidates();
    // CollectCandidates has already cleared m_target, so Update leaves the ball where it is.
    if (candidates.empty()) {
        CLog::Error("球没有找到目标,目标数量为0");
        return;
    }
    auto level = MapCtrl::I()->CurLevelConfig;
    CRole* target = nullptr;
    if (hero && level && level->targetPlayer && m_beAttackCRole.Get() != hero) {
        target = hero;
    } else {
        const int roll = GameRandom::Range(0, 100);
        auto s = ConfigMgr::I()->settingConfig;
        const float nearChance = s ? s->ballAttackNearRandom : 0;
        // A chance of 30 wins on rolls 0 to 29, which is 30 in 100. Without a setting config the
        // chance is 0 and the pick is random.
        target = nearChance > roll ? NearestRole(candidates) : RandomRole(candidates);
        // The list is not empty, so null can only come from NearestRole, when each candidate is
        // 10000 or more away.
        if (!target) {
            CLog::Error("球没有找到目标!!!!");
            RazudGameCtrl::I()->ChangeGameState(RazudGameState::Win, 0);
            return;
        }
    }
    m_target = target;
    if (target == hero) {
        _pressureValue = 0;
        _lastPlayerTargetTime = now;
    }
    LockTarget();
}

// Collects living roles other than the last hitter, then narrows them to those inside a cone in
// front of the ball. If the cone is empty, all of the living ones are returned, so an empty result
// means that nobody is left to attack.
std::vector<CRole*> BallModel::CollectCandidates() {
    std::vector<CRole*> alive;
    for (auto& ref : RoleCtrl::I()->m_activeRoles) {
        CRole* r = ref.Get();
        if (r && r->CurStateId() != StateId::Dead && r != m_beAttackCRole.Get()) alive.push_back(r);
    }
    if (alive.empty()) {
        m_target.Reset();
        return alive;
    }
    engine::Transform* t = GetTransform();
    engine::Vector3 reference = t->Forward();
    CHero* hero = RoleCtrl::I()->Player();
    // After the player's own hit the cone follows the camera, so looking at a role is what aims
    // the ball.
    if (hero && m_beAttackCRole.Get() == hero) {
        if (auto* cams = CameraCtrl::I())
            if (engine::Camera* cam = cams->MainCamera()) reference = cam->GetTransform()->Forward();
    }
    auto s = ConfigMgr::I()->settingConfig;
    // The setting is the full opening angle: 60 accepts roles up to 30 degrees to either side.
    const float half = (s ? s->ballAttackAngle : 60.0f) * 0.5f;
    std::vector<CRole*> cone;
    for (CRole* r : alive)
        if (AngleOf(r->GetTransform()->GetPosition() - t->GetPosition(), reference) <= half) cone.push_back(r);
    return cone.empty() ? alive : cone;
}

CRole* BallModel::NearestRole(const std::vector<CRole*>& list) const {
    CRole* best = nullptr;
    float bound = 10000;
    const engine::Vector3 p = GetTransform()->GetPosition();
    for (CRole* r : list) {
        const float d = engine::Vector3::Distance(r->GetTransform()->GetPosition(), p);
        if (d < bound) {
            bound = d;
            best = r;
        }
    }
    return best;
}

CRole* BallModel::RandomRole(const std::vector<CRole*>& list) const {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(GameRandom::Range(0, static_cast<int>(list.size())))];
}

void BallModel::LockTarget() {
    CRole* target = m_target.Get();
    if (!target) return;
    target->BeLock();
    auto s = ConfigMgr::I()->settingConfig;
    // Compounds with each lock: a factor of 1.1 gives 1.331 times the speed after three locks. It
    // may pass _maxSpeed, since Update only stops accelerating there.
    _curSpeed *= s ? s->ballSpeedMul : 1.0f;
    engine::Transform* t = GetTransform();
    const engine::Vector3 v = target->GetTransform()->GetPosition() - t->GetPosition();
    const float d = v.Magnitude();
    const float a = AngleOf(t->Forward(), v);
    // Compares a rough turning time with the flight time. For an angle of 90, _rotateAcc 30,
    // distance 40 and _maxSpeed 20, turning takes 3 and flying 2, so the ball starts at a fifth of
    // the full turn rate. Otherwise the rate is 10 / d of the maximum: a quarter at distance 40,
    // and capped at the maximum from 10 inwards. The `d <= 0` test keeps a zero distance out of
    // that division.
    const float rate = (_rotateAcc > 0 && _maxSpeed > 0 && a / _rotateAcc > d / _maxSpeed) || d <= 0
                           ? _maxRotateSpeed * 0.2f
                           : _maxRotateSpeed * 10 / d;
    _curRotateSpeed = std::min(rate, _maxRotateSpeed);
}

engine::Vector3 BallModel::StepStart() const {
    return _stepFrame == engine::Time::FrameCount() ? _stepStart : GetTransform()->GetPosition();
}

void BallModel::Update() {
    CRole* target = m_target.Get();
    engine::Transform* t = GetTransform();
    // Taken before any movement and before the early return, so roles can measure the whole path
    // of this frame through StepStart.
    _stepStart = t->GetPosition();
    _stepFrame = engine::Time::FrameCount();
    if (!target || RazudGameCtrl::I()->m_GameState != RazudGameState::Start) return;
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 v = target->GetTransform()->GetPosition() - t->GetPosition();
    const float d = v.Magnitude();
    const engine::Vector3 dir = d > 1e-5f ? v / d : engine::Vector3::Zero();
    engine::Vector3 forward = t->Forward();
    const float a = AngleOf(dir, forward);
    const float turnRate = _curRotateSpeed * (_maxSpeed > 0 ? _curSpeed / _maxSpeed : 1.0f);
    // Estimated time to finish the turn. 1e9 stands for "never" when the ball cannot turn, and 0
    // means it already faces the target.
    _needTime = turnRate > 0 ? a / turnRate : (a > 0 ? 1e9f : 0);
    // Close to the target the ball points straight at it; a limited turn rate could otherwise
    // leave it circling.
    if (_needTime < 0.001f || d < 5) {
        forward = dir;
    } else {
        forward = engine::Vector3::Slerp(forward, dir, dt / _needTime * _curRotateSpeed);
        const float len = forward.Magnitude();
        forward = len > 1e-5f ? forward / len : engine::Vector3::Zero();
    }
    // The direction is zero when the ball sits on its target. There is nothing to look along then,
    // and the step below does not move it either.
    if (forward.Magnitude() > 1e-5f) t->SetRotation(engine::Quaternion::LookRotation(forward));
    if (_curRotateSpeed < _maxRotateSpeed) _curRotateSpeed += dt * _rotateAcc;
    if (_curSpeed < _maxSpeed) _curSpeed += dt * _speedAcc;
    engine::Vector3 p = t->GetPosition() + forward * (_curSpeed * dt);
    // BallReach counts on this minimum height when it corrects distances for roles on the floor.
    if (p.y < 1) p.y = 1;
    t->SetPosition(p);
    // An answer that comes after the ball is destroyed finds an empty reference and is dropped.
    engine::Ref<BallModel> self(this);
    target->BeAttack(this, [self](int code) {
        if (BallModel* ball = self.Get()) ball->OnHitResult(code);
    });
}

void BallModel::PlayHitFeedback(CRole* hero) {
    if (auto w = hero->m_weaponCfg) {
        const int sound = MVRStringTool::StringToInt(w->wave, -1);
        // A missing or unreadable sound id is only logged; the phone still shakes.
        if (sound < 0) CLog::Error("武器音效id无效: \"" + w->wave + "\" id=" + std::to_string(w->id));
        else GameFx::PlaySound(sound);
    }
    MVRADHelper::IPhoneShake(GameDefine::playBallTime, GameDefine::playBallLv);
}

void BallModel::OnHitResult(int code) {
    CRole* target = m_target.Get();
    if (!target) return;
    engine::Transform* t = GetTransform();
    if (code == 0) {
        target->CurAttackBallCount += 1;
        ShowBallSkin(target->m_ballId);
        if (target == RoleCtrl::I()->Player()) PlayHitFeedback(target);
        // Must be set before ChooseTarget, which uses it to leave the hitter out and to decide
        // whether the camera aims. The half turn below comes first too, because the candidate cone
        // opens along the ball's forward direction.
        m_beAttackCRole = target;
        TurnAboutUp(t, 180);
        ChooseTarget();
    } else if (code == 1) {
        const engine::Vector3 at = target->GetTransform()->GetPosition();
        if (_curBallCfg) {
            GameFx::ShowEffect(_curBallCfg->killEffect, at);
            GameFx::PlaySound(_curBallCfg->killHit);
        }
        // Has to be worked out before the ball moves to the centre; afterwards the difference
        // would be zero.
        const engine::Vector3 toCentre = engine::Vector3{0, 1, 0} - t->GetPosition();
        if (toCentre.Magnitude() > 1e-5f) t->SetRotation(engine::Quaternion::LookRotation(toCentre));
        _curSpeed = OnlineDataConfig::I()->ballSpeed;
        t->SetPosition({0, 1, 0});
        GetGameObject()->SetActive(true);
        if (_killTimerId != -1) {
            MVRModule::Time()->RemoveFrameTimer(_killTimerId);
            _killTimerId = -1;
        }
        // For the player the credit waits until GameContinue, with m_target and m_beAttackCRole
        // still set for it.
        if (target != RoleCtrl::I()->Player()) FinishKill();
    }
}

void BallModel::FinishKill() {
    CRole* target = m_target.Get();
    CRole* hitter = m_beAttackCRole.Get();
    // Without a hitter, as when the first target dies before any deflection, nobody gets credit
    // but the cool-down still starts.
    if (hitter && target) {
        target->BeRole(hitter);
        hitter->BeatRole(target->RoleName());
        if (target != RoleCtrl::I()->Player())
            KillMoveGoldCtr::I()->MoveGold(target->GetTransform()->GetPosition(), hitter->GetTransform(), hitter == RoleCtrl::I()->Player());
    }
    // Cleared only after the credit above has used both. With no target the ball rests until the
    // timer fires, and with no last hitter every living role is eligible again.
    m_target.Reset();
    m_beAttackCRole.Reset();
    engine::Ref<BallModel> self(this);
    _killTimerId = MVRModule::Time()->AddFrameTimer(OnlineDataConfig::I()->ballKillCD, true, [self] {
        if (BallModel* ball = self.Get()) ball->ChooseTarget();
    });
}

// More than a query: with `show` set, an existing skin is also made the visible one.
bool BallModel::HasBallSkin(int ballId, bool show) {
    auto it = _ballSkins.find(ballId);
    if (it == _ballSkins.end()) return false;
    if (show) ShowBallSkin(ballId);
    return true;
}

void BallModel::ShowBallSkin(int ballId) {
    auto it = _ballSkins.find(ballId);
    // An unknown id changes nothing, so the skin shown so far and its config stay current.
    if (it == _ballSkins.end()) {
        CLog::Error(std::to_string(ballId) + "号球没有创建!");
        return;
    }
    for (auto& [id, skin] : _ballSkins)
        if (skin.first) skin.first->SetActive(id == ballId);
    _curBallCfg = it->second.second;
}

void BallModel::LoadBall(int ballId, std::function<void()> loadComplete, bool isActive) {
    if (HasBallSkin(ballId, isActive)) {
        if (loadComplete) loadComplete();
        return;
    }
    auto cfg = ConfigMgr::I()->GetBallcfg(ballId);
    if (!cfg) {
        RazudGameCtrl::I()->SetupFailed("球配置不存在 id=" + std::to_string(ballId));
        return;
    }
    engine::Ref<BallModel> self(this);
    // Reset raises this number, so a load begun before a Reset is discarded on arrival and its
    // loadComplete is not called.
    const int serial = _resetSerial;
    GameAssets::LoadTemplate("Ball/" + cfg->mod, [self, serial, ballId, cfg, loadComplete, isActive](GameAssets::Result res) {
        BallModel* ball = self.Get();
        if (!ball || serial != ball->_resetSerial) return;
        // Two loads of the same id can be under way together; the later one finds the skin here
        // and does not build a duplicate.
        if (ball->HasBallSkin(ballId, isActive)) {
            if (loadComplete) loadComplete();
            return;
        }
        engine::GameObject* skin = res ? res->Instantiate(true) : nullptr;
        if (!skin) {
            RazudGameCtrl::I()->SetupFailed("球皮肤加载失败 mod=Ball/" + cfg->mod);
            return;
        }
        skin->SetName("ball_" + std::to_string(ballId));
        skin->GetTransform()->SetParent(ball->GetTransform(), false);
        skin->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        skin->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
        if (auto old = ball->_skinEffects.find(ballId); old != ball->_skinEffects.end()) GameFx::CloseEffect(old->second);
        ball->_skinEffects[ballId] = GameFx::ShowEffect(cfg->ownerEffect, skin->GetTransform());
        // The config is stored with the skin so that ShowBallSkin can switch both together.
        ball->_ballSkins[ballId] = {engine::Ref<engine::GameObject>(skin), cfg};
        if (isActive) ball->_curBallCfg = cfg;
        else skin->SetActive(false);
        if (loadComplete) loadComplete();
    });
}

void BallModel::Reset() {
    // The skins' effects go with them, or the effects module keeps them for good.
    for (auto& [id, uid] : _skinEffects) GameFx::CloseEffect(uid);
    _skinEffects.clear();
    for (auto& [id, skin] : _ballSkins)
        if (skin.first) engine::Object::Destroy(skin.first.Get());
    _ballSkins.clear();
    // Invalidates loads still in flight, which would otherwise add skins to the emptied map.
    ++_resetSerial;
}

} // namespace Proj_ylm
