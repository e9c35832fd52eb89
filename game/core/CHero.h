#pragma once

#include "game/core/CRole.h"
#include "game/core/PropModel.h"

namespace Proj_ylm {


/// The player's hero: runs where the joystick points, guards on the attack button, collects
/// pick-ups by standing on them, and pauses the match for a revive offer instead of dying.
class CHero : public CRole {
    ENGINE_TYPE("Proj_ylm.CHero")

public:
    /// Planar run direction from the joystick (world space, unit or zero).
    void RunDir(const engine::Vector3& dir);
    /// Opens the guard window of `hitTheShuttleTime` seconds.
    void ShieldAction();
    /// After a revive: alive again, controller on.
    void GameContinue();
    void BeAttack(BallModel* ball, const HitCallback& callback) override;
    /// The pick-up being collected, if any.
    PropModel* CurProp() const { return _curProp.Get(); }

protected:
    void Awake() override;
    void Step(float dt) override;
    void SetRoleName() override { _roleName.clear(); }
    void OnHit(const engine::ControllerColliderHit& hit);

private:
    engine::CharacterController::HitConnection m_hitConnection;
    engine::Ref<PropModel> _curProp;
    float m_guardLeft = 0;
    float m_invincibleLeft = 0;
};

} // namespace Proj_ylm
