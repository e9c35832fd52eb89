#pragma once
// A ball whose path over the current frame a test sets, for the roles' hit rules.

#include "engine/time/Time.h"
#include "game/core/BallModel.h"

namespace matchtest {

class PathBall : public Proj_ylm::BallModel {
    ENGINE_TYPE("Test.PathBall")

public:
    /// The ball flew from `from` to `to` in this frame.
    void SetPath(const engine::Vector3& from, const engine::Vector3& to) {
        _stepStart = from;
        _stepFrame = engine::Time::FrameCount();
        GetTransform()->SetPosition(to);
    }
};

} // namespace matchtest
