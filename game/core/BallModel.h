#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/BallConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace Proj_ylm {

/// The match's one ball: its skins (one per ball id, children of the ball object) and speed.
class BallModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.BallModel")

public:
    BallModel();

    /// Prepares the ball for the match: at (0, 1, 0), online start speed.
    virtual void Init();
    virtual void GameContinue() {}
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
    float _curSpeed = 0;
    std::shared_ptr<BallConfig> _curBallCfg;
    std::map<int, std::pair<engine::Ref<engine::GameObject>, std::shared_ptr<BallConfig>>> _ballSkins;
    int _resetSerial = 0;
};

} // namespace Proj_ylm
