/*
 * Drives a computer-controlled role, both its roaming and its duel with the ball. Roaming is a
 * chain of timers: Think picks running or idling, and Wander or Idle repeat themselves until
 * cancelled or the enemy dies. The duel is a phase machine that BeLock resets and BeAttack
 * advances with each call, answering the ball with 0 for parried, 1 for killed or 2 for nothing
 * yet. The two meet in FaceBall, which may stop the roaming, and in a successful parry, which
 * resumes it.
 */
#include "game/core/CEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "framework/kernel/TimeModule.h"
#include "game/core/BallModel.h"
#include "game/core/BallReach.h"
#include "game/core/GameFx.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/TimerExtender.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/GameRandom.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"

#include <algorithm>
#include <cmath>

namespace Proj_ylm {

namespace {
constexpr float kDelayedJumpTime = 0.3f;
}

// ---- Life cycle ----------------------------------------------------------------------------

void CEnemy::Init() {
    EquipWeapon(EnemyCfg ? EnemyCfg->weaponId : -1);
    CRole::Init();
    CancelTimer(_thinkTimer);
    CancelTimer(_moveTimer);
    // An enemy initialised again shortly after dying must not be destroyed by the timer from that
    // death.
    CancelTimer(_destroyTimer);
    _phase = EnemyBallPhase::belock;
    _ball.Reset();
}

void CEnemy::GameStart() {
    CRole::GameStart();
    Think();
}

// The destroy timer is left running, so a dead enemy that gets disabled is still removed.
void CEnemy::OnDisable() {
    CancelTimer(_thinkTimer);
    CancelTimer(_moveTimer);
}

void CEnemy::Dead() {
    CRole::Dead();
    CancelTimer(_thinkTimer);
    CancelTimer(_moveTimer);
    CancelTimer(_destroyTimer);
    engine::Ref<CEnemy> self(this);
    // The object outlives its death by this delay; until then Alive is what keeps its remaining
    // timers from acting.
    _destroyTimer = MVRModule::Time()->AddFrameTimer(1.0f, true, [self] {
        if (CEnemy* e = self.Get()) {
            e->_destroyTimer = -1;
            engine::Object::Destroy(e->GetGameObject());
        }
    });
}

void CEnemy::CancelTimer(int& id) { TimerExtender::RemoveFrameTimer(id); }

bool CEnemy::Alive() const {
    return GetGameObject() && GetGameObject()->ActiveInHierarchy() && _curStateId != StateId::Dead;
}

// ---- Roaming -------------------------------------------------------------------------------

void CEnemy::Think() {
    PickMovement();
    CancelTimer(_thinkTimer);
    engine::Ref<CEnemy> self(this);
    _thinkTimer = MVRModule::Time()->AddFrameTimer(static_cast<float>(GameRandom::Range(5, 10)), false, [self] {
        if (CEnemy* e = self.Get()) {
            e->_thinkTimer = -1;
            if (e->Alive()) e->Think();
        }
    });
}

void CEnemy::PickMovement() {
    CancelTimer(_moveTimer);
    // Draws 1 to 99, of which 21 to 99 mean running: 79 of 99, about four in five.
    if (GameRandom::Range(1, 100) > 20) {
        ChangeState(StateId::Run);
        Wander();
    } else {
        ChangeState(StateId::Idle);
        Idle();
    }
}

void CEnemy::Wander() {
    if (!Alive()) return;
    CancelTimer(_moveTimer);
    engine::Vector3 euler = GetTransform()->GetEulerAngles();
    euler.y = GameRandom::Range(0.0f, 360.0f);
    GetTransform()->SetEulerAngles(euler);
    const engine::Vector3 forward = GetTransform()->Forward();
    // The height is dropped so that the heading gives a purely horizontal velocity.
    _velocity = engine::Vector3(forward.x, 0, forward.z);
    const int jump = GameRandom::Range(0, 10);
    // Of ten equally likely draws, 1 gives a jump with a delayed second one, 0 a single jump, and
    // the other eight none.
    if (jump == 1) {
        Jump();
        ScheduleDelayedJump();
    } else if (jump == 0) {
        Jump();
    }
    engine::Ref<CEnemy> self(this);
    _moveTimer = MVRModule::Time()->AddFrameTimer(GameRandom::Range(0.5f, 3.0f), true, [self] {
        if (CEnemy* e = self.Get()) {
            // The timer has fired, so its id is cleared before Wander cancels and replaces it.
            e->_moveTimer = -1;
            e->Wander();
        }
    });
}

void CEnemy::Idle() {
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    CancelTimer(_moveTimer);
    // Draws 0 to 2 do nothing, 3 jumps once, 4 jumps twice and 5 to 9 turn to a random heading.
    const int pick = GameRandom::Range(0, 10);
    if (pick == 3) {
        Jump();
    } else if (pick == 4) {
        Jump();
        ScheduleDelayedJump();
    } else if (pick >= 5) {
        engine::Vector3 euler = GetTransform()->GetEulerAngles();
        euler.y = GameRandom::Range(0.0f, 360.0f);
        GetTransform()->SetEulerAngles(euler);
    }
    engine::Ref<CEnemy> self(this);
    _moveTimer = MVRModule::Time()->AddFrameTimer(GameRandom::Range(0.5f, 3.0f), true, [self] {
        if (CEnemy* e = self.Get()) {
            e->_moveTimer = -1;
            if (e->_curStateId != StateId::Dead) e->Idle();
        }
    });
}

void CEnemy::ScheduleDelayedJump() {
    engine::Ref<CEnemy> self(this);
    // The id is not kept, so cancelling the roaming does not stop this jump; DelayedJump checks
    // Alive instead.
    MVRModule::Time()->AddFrameTimer(kDelayedJumpTime, true, [self] {
        if (CEnemy* e = self.Get()) e->DelayedJump();
    });
}

void CEnemy::DelayedJump() {
    if (Alive()) Jump();
}

// ---- Duel ----------------------------------------------------------------------------------

void CEnemy::BeLock() { _phase = EnemyBallPhase::belock; }

// Phases run belock, area, areaAction, atk, and area may go straight to atk. A parry is possible
// only in the two middle phases; once atk is reached just the death test remains until the next
// BeLock. With a callback given, every path answers exactly once.
void CEnemy::BeAttack(BallModel* ball, const HitCallback& callback) {
    if (!callback) return;
    // An enemy that is not active cannot defend itself, so the ball is told it was killed.
    if (!ball || !GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        callback(1);
        return;
    }
    const engine::Vector3 me = GetTransform()->GetPosition();
    // For an enemy at height 0, a distance of 6 counts as 5.
    const float d = BallReach::HeightAdjusted(engine::Vector3::Distance(ball->GetTransform()->GetPosition(), me), me);
    // The path the ball covered this frame: a granted parry meets it in the strike band even when
    // the ball crossed the whole band between two frames.
    const float dStart = BallReach::HeightAdjusted(engine::Vector3::Distance(ball->StepStart(), me), me);
    const float dPath = BallReach::HeightAdjusted(BallReach::SegmentDistance(ball->StepStart(), ball->GetTransform()->GetPosition(), me), me);
    const float area = EnemyCfg ? EnemyCfg->areaRadius : 0;
    const float atk = EnemyCfg ? EnemyCfg->atkRadius : 0;
    const float die = EnemyCfg ? EnemyCfg->dieDis : 0;

    auto deathTest = [&] {
        if (d < die) {
            // The ball hears of the kill first, so its credit is handled before this role enters
            // the dead state.
            callback(1);
            ChangeState(StateId::Dead);
        } else {
            callback(2);
        }
    };
    auto strikeTest = [&] {
        // Catches a ball that skips the band within one frame. With atk 4 and die 1, a step from 6
        // to 0.5 has dPath at most 0.5 and dStart 6, so a granted parry still counts; without one
        // the death test sees 0.5 < 1.
        const bool metInBand = dPath <= atk && dStart > die;
        if ((d > die && d <= atk) || (metInBand && m_isAttack)) {
            // Set even when no parry was granted, so a decision that comes later than this no
            // longer helps.
            _phase = EnemyBallPhase::atk;
            if (m_isAttack && Alive()) {
                Attack();
                m_isAttack = false;
                if (m_weaponCfg) {
                    const engine::Vector3 at = me + engine::Vector3::Up() + GetTransform()->Forward() * 0.5f;
                    GameFx::ShowEffect(m_weaponCfg->hitEffect, at, GetTransform()->GetEulerAngles());
                }
                // FaceBall may have cancelled the roaming timers; a think timer still running is
                // left alone.
                if (_thinkTimer == -1) Think();
                // Comes last because it sends the ball to its next target within this call, when
                // the phase and m_isAttack must already be settled.
                callback(0);
            } else {
                callback(2);
            }
            return;
        }
        deathTest();
    };

    switch (_phase) {
    case EnemyBallPhase::belock:
        // A ball already within atk starts no reaction and gets only the death test.
        if (d > atk && d <= area) {
            _phase = EnemyBallPhase::area;
            _ball = ball;
            const float read = EnemyCfg ? EnemyCfg->readTime : 0;
            // No reading time means deciding in this very frame; otherwise the ball flies on until
            // the timer decides.
            if (read <= 0) {
                FaceBall();
                DecideParry();
            } else {
                engine::Ref<CEnemy> self(this);
                MVRModule::Time()->AddFrameTimer(read, true, [self] {
                    if (CEnemy* e = self.Get()) e->OnReadTimeElapsed();
                });
            }
            callback(2);
            return;
        }
        deathTest();
        return;
    case EnemyBallPhase::area:
        // Entered at most once per lock, as the phase moves on. Draws 0 to 2 of ten trigger an
        // evasive double jump.
        if (d > atk && d <= atk + 8) {
            _phase = EnemyBallPhase::areaAction;
            if (GameRandom::Range(0, 10) <= 2) {
                Jump();
                ScheduleDelayedJump();
            }
            callback(2);
            return;
        }
        strikeTest();
        return;
    case EnemyBallPhase::areaAction: strikeTest(); return;
    default: deathTest(); return;
    }
}

void CEnemy::OnReadTimeElapsed() {
    // The enemy may have died or been disabled during the reading time.
    if (!Alive()) return;
    FaceBall();
    DecideParry();
}

void CEnemy::FaceBall() {
    const int lock = EnemyCfg ? EnemyCfg->lockTarget : 0;
    // A lockTarget of 30 turns the enemy on draws 0 to 29. On the others it neither turns nor
    // stops roaming.
    if (GameRandom::Range(0, 100) >= lock) return;
    CancelTimer(_thinkTimer);
    CancelTimer(_moveTimer);
    BallModel* ball = _ball.Get();
    if (!ball) return;
    engine::Vector3 to = ball->GetTransform()->GetPosition() - GetTransform()->GetPosition();
    // Keeps the enemy upright when the ball is higher or lower.
    to.y = 0;
    if (to.Magnitude() > 1e-5f) GetTransform()->SetRotation(engine::Quaternion::LookRotation(to));
}

// A percentage built as a product. With level factor 1, online value 100, respected speed 20, ball
// speed 40, fa 80 and a coefficient of 1 it is 1 * 1 * 0.5 * 80 = 40. Balls slower than the
// respected speed give no bonus, and without an enemy config the result is 0.
float CEnemy::ParryChance() const {
    if (RazudGameCtrl::I()->m_gameMode == GameMode::Teaching) return 50;
    const auto level = MapCtrl::I()->CurLevelConfig;
    const float levelProb = level ? level->atkProb : 1.0f;
    const float online = static_cast<float>(OnlineDataConfig::I()->aiAtkCoefficient) / 100.0f;
    const float speed = MapCtrl::I()->GetBallCurSpeed();
    const float respect = EnemyCfg ? EnemyCfg->respectBallSpeed : 0;
    const float speedFactor = speed > 0 ? std::min(respect / speed, 1.0f) : 1.0f;
    const float fa = EnemyCfg ? static_cast<float>(EnemyCfg->fa) : 0;
    return levelProb * online * speedFactor * fa * RazudGameCtrl::I()->AIAtkCoef();
}

void CEnemy::DecideParry() {
    bool granted = RazudGameCtrl::I()->AIInvincible();
    if (!granted) {
        const int r = GameRandom::Range(0, 100);
        granted = ParryChance() >= static_cast<float>(r);
    }
    if (!granted) return;
    // Only grants the parry; strikeTest carries it out and clears the flag once the ball is in
    // reach.
    m_isAttack = true;
    Shield();
}

} // namespace Proj_ylm
