#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace Proj_ylm {

/// Plays a legacy animation on real (unscaled) time, also while the game is paused, and reports
/// the end of each play.
class RealTimeAnimation : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.RealTimeAnimation")

public:
    /// Advance on unscaled time; false follows the game's scaled time.
    bool isRealTime = true;
    /// The animation played; the object's own when not set at creation.
    engine::Ref<engine::Animation> animation;

    /// Plays `clipName` (nothing for an empty name) and keeps `onFinished` for the end of a play.
    void Play(const std::string& clipName, std::function<void()> onFinished);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_Elapsed = 0.0f;
    bool m_started = false;
    bool m_playing = false;
    std::function<void()> m_OnFinished;
};

} // namespace Proj_ylm
