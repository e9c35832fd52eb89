#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/CRole.h"
#include "game/core/PlayerPressure.h"
#include "game/data/config/BallConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Proj_ylm {


/// The match's one ball: picks a target role, homes in on it with a growing turn rate and
/// speed, and obeys the target's verdict every frame (deflected, killed or nothing).
class BallModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.BallModel")

public:
    BallModel();

    /// Prepares the ball for the match and chooses the first target.
    virtual void Init();
    /// After a revive: credits the hero's kill and starts the cool-down.
    virtual void GameContinue();
    void ChooseTarget();
    /// Verdict of the target: 0 deflected, 1 killed, anything else ignored.
    void OnHitResult(int code);
    void OnEnter(std::shared_ptr<BallConfig> cfg) { _curBallCfg = std::move(cfg); }
    CRole* Target() const { return m_target.Get(); }
    CRole* LastHitter() const { return m_beAttackCRole.Get(); }
    void SetLastHitter(CRole* role) { m_beAttackCRole = role; }
    /// Position at the start of this frame's flight step: with the current position, the path
    /// the ball covered in the frame. The current position when no step ran this frame.
    engine::Vector3 StepStart() const;
    float PressureValue() const { return _pressureValue; }
    const PlayerPressure& Pressure() const { return _pressure; }
    int KillTimerId() const { return _killTimerId; }
    float CurRotateSpeed() const { return _curRotateSpeed; }
    /// Makes sure the skin of `ballId` exists, then calls `loadComplete`. A skin that cannot
    /// be made (no row, template not loading) fails the match set-up.
    void LoadBall(int ballId, std::function<void()> loadComplete, bool isActive);
    /// Destroys every skin.
    void Reset();
    bool HasBallSkin(int ballId, bool show);
    void ShowBallSkin(int ballId);
    float CurSpeed() const { return _curSpeed; }
    int SkinCount() const { return static_cast<int>(_ballSkins.size()); }

protected:
    void Update() override;
    std::vector<CRole*> CollectCandidates();
    CRole* NearestRole(const std::vector<CRole*>& list) const;
    CRole* RandomRole(const std::vector<CRole*>& list) const;
    void LockTarget();
    void FinishKill();
    void PlayHitFeedback(CRole* hero);

    engine::Ref<CRole> m_target;
    engine::Ref<CRole> m_beAttackCRole;
    float _curSpeed = 0;
    float _speedAcc = 0;
    float _maxSpeed = 0;
    float _curRotateSpeed = 0;
    float _maxRotateSpeed = 0;
    float _rotateAcc = 0;
    float _needTime = 0;
    int _killTimerId = -1;
    PlayerPressure _pressure;
    float _pressureValue = 0;
    double _lastPlayerTargetTime = 0;
    engine::Vector3 _stepStart;
    int _stepFrame = -1;
    std::shared_ptr<BallConfig> _curBallCfg;
    std::map<int, std::pair<engine::Ref<engine::GameObject>, std::shared_ptr<BallConfig>>> _ballSkins;
    /// The effect each skin wears (skin id -> effect UID), closed with the skin.
    std::map<int, int> _skinEffects;
    int _resetSerial = 0;
};

} // namespace Proj_ylm
