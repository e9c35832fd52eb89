#pragma once

#include "engine/math/Color.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/CRole.h"
#include "game/core/PropModel.h"

namespace Proj_ylm {

/// The player's hero: runs where the joystick points, guards on the attack button, collects
/// pick-ups by standing on them, and pauses the match for a revive offer instead of dying.
class CHero : public CRole {
    ENGINE_TYPE("Proj_ylm.CHero")

public:
    void Init() override;
    /// Planar run direction from the joystick (world space, unit or zero); only in Start.
    void RunDir(const engine::Vector3& dir);
    /// Opens the guard window of `hitTheShuttleTime` seconds; a second press does not lengthen it.
    /// The shield in front of the hero shows while the window is open; its template is loaded on
    /// the first press, and the window does not wait for it.
    void ShieldAction();
    /// Strike back of a deflected ball.
    void Attack() override;
    void BeLock() override { _warned = false; _autoShielded = false; }
    void UnLock() override;
    /// After a revive: alive again, controller on; an invincibility still running ends.
    void GameContinue();
    /// The hit rule. The ball's whole path over the frame is measured against the guard band,
    /// so a ball that crosses the band between two frames is met in it.
    void BeAttack(BallModel* ball, const HitCallback& callback) override;
    void Dead() override;
    /// Time scale back to 1, invincibility timer and effect gone; `wudi` is left as it is.
    void Reset();
    /// Timed invincibility; ignored while already invincible.
    void StartInvincible();
    void EndInvincible();
    /// The pick-up being collected, if any.
    PropModel* CurProp() const { return _touchingProp.Get(); }
    bool HighlightOn() const { return _highlight && _highlight->IsHighlighted(); }
    engine::Color HighlightColor() const { return _highlight ? _highlight->GetOutlineColor() : engine::Color{}; }
    /// The shield object, once loaded.
    engine::GameObject* ShieldObject() const { return _shieldObject.Get(); }
    bool Warned() const { return _warned; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Step(float dt) override;
    void SetRoleName() override { _roleName.clear(); }
    void OnHit(const engine::ControllerColliderHit& hit);
    void OnPropEnterCallBack(int propType, bool success);
    void OnGameState(const GameFramework::ObjectArray* args);
    void OnShieldTimeout();
    void RaiseShield();
    void OnShieldLoaded(engine::GameObject* shield);
    /// One unit toward the main camera and one up, its front away from the camera.
    void PlaceShield();
    void ShowShield(bool on);
    void SetHighlight(bool on);
    void OnFatalHit();
    void SetDangerHighlight(float d);
    void SetTimeScaleOne();

private:
    engine::CharacterController::HitConnection m_hitConnection;
    engine::Ref<engine::OutlineHighlight> _highlight;
    engine::Ref<engine::GameObject> _shieldObject;
    bool _shieldRequested = false;
    int _shieldTimer = -1;
    int _invincibleTimer = -1;
    bool _warned = false;
    bool _autoShielded = false;
    float _warnDistance = 40;
    engine::Ref<PropModel> _touchingProp;
};

} // namespace Proj_ylm
