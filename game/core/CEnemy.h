#pragma once

#include "engine/core/Object.h"
#include "game/core/CRole.h"
#include "game/data/config/EnemyConfig.h"

#include <memory>

namespace Proj_ylm {

/// A computer-controlled role: roams on timers (runs, stands, jumps), and meets each approach
/// of the ball in phases: it may face the ball and rolls its parry once inside its awareness
/// radius, deflects inside its strike band when the roll was granted, dies closer than its death
/// distance. Removed 1 s after its death.
class CEnemy : public CRole {
    ENGINE_TYPE("Proj_ylm.CEnemy")

public:
    enum class EnemyBallPhase : int { belock = 0, area = 1, areaAction = 2, atk = 3 };

    std::shared_ptr<EnemyConfig> EnemyCfg;
    const std::shared_ptr<EnemyConfig>& GetEnemyCfg() const { return EnemyCfg; }
    void SetEnemyCfg(std::shared_ptr<EnemyConfig> cfg) { EnemyCfg = std::move(cfg); }

    void Init() override;
    void Idle() override;
    void GameStart() override;
    void BeLock() override;
    void BeAttack(BallModel* ball, const HitCallback& callback) override;
    void Dead() override;

    /// Turns to the ball with the row's `lockTarget` chance, stopping the roaming.
    void FaceBall();
    /// Rolls the parry: granted during the AI grace period, else when the chance reaches a draw
    /// in 0..99. A granted parry raises the guard.
    void DecideParry();
    /// Chance the parry roll compares against (0..100 and more).
    float ParryChance() const;

    EnemyBallPhase Phase() const { return _phase; }
    bool Roaming() const { return _thinkTimer != -1; }

protected:
    void OnDisable() override;

private:
    void Think();
    void PickMovement();
    void Wander();
    void DelayedJump();
    void ScheduleDelayedJump();
    void OnReadTimeElapsed();
    /// Exists, active and not dead.
    bool Alive() const;
    static void CancelTimer(int& id);

    int _thinkTimer = -1;
    int _moveTimer = -1;
    int _destroyTimer = -1;
    engine::Ref<BallModel> _ball;
    EnemyBallPhase _phase = EnemyBallPhase::belock;
};

} // namespace Proj_ylm
