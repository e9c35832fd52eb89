#pragma once

#include "game/core/CRole.h"
#include "game/data/EnemyConfig.h"

#include <memory>

namespace Proj_ylm {

/// A computer-controlled role: guards against the ball by its row's parry chance, weakened in
/// the first matches, and is removed 1 s after its death.
class CEnemy : public CRole {
    ENGINE_TYPE("Proj_ylm.CEnemy")

public:
    std::shared_ptr<EnemyConfig> EnemyCfg;
    void BeAttack(BallModel* ball, const HitCallback& callback) override;
    void Dead() override;
    /// Chance in percent that this enemy parries the ball now.
    float ParryPercent() const;
};

} // namespace Proj_ylm
