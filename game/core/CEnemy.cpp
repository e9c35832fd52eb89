#include "game/core/CEnemy.h"

#include "engine/core/GameObject.h"
#include "game/core/BallModel.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/GameRandom.h"

namespace Proj_ylm {

float CEnemy::ParryPercent() const {
    if (!EnemyCfg) return 0;
    const auto level = MapCtrl::I()->CurLevelConfig;
    return EnemyCfg->fa * RazudGameCtrl::I()->AIAtkCoef() * (level ? level->atkProb : 1.0f);
}

void CEnemy::BeAttack(BallModel* ball, const HitCallback& callback) {
    if (!ball || !callback) return;
    const float reach = EnemyCfg ? EnemyCfg->dieDis : 2.0f;
    const float d = engine::Vector3::Distance(ball->GetTransform()->GetPosition(), GetTransform()->GetPosition());
    if (d >= reach) {
        callback(2);
        return;
    }
    if (RazudGameCtrl::I()->AIInvincible() || GameRandom::Range(0, 100) < ParryPercent()) {
        Attack();
        callback(0);
        return;
    }
    callback(1);
    ChangeState(StateId::Dead);
}

void CEnemy::Dead() {
    CRole::Dead();
    engine::Object::Destroy(GetGameObject(), 1.0f);
}

} // namespace Proj_ylm
