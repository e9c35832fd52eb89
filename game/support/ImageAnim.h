#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace Proj_ylm {

/// Plays a sequence of sprites on the image of its object, `time` seconds per frame of game
/// time, with per-frame and end callbacks. A paused game holds the start.
class ImageAnim : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.ImageAnim")

public:
    /// The frames, in order.
    std::vector<engine::Ref<engine::Sprite>> animSprite;
    /// Start playing at creation.
    bool AutoPlay = false;
    /// Each frame resizes the image to the sprite's native size.
    bool autoSize = false;
    /// Seconds per frame, taken once at creation.
    float time = 0.1f;

    /// Stores the callbacks and starts the sequence; with AutoPlay it already runs and only the
    /// callbacks change for the frames still to come.
    void Play(std::function<void()> onFinished, std::function<void(int)> onFrameStart = {},
              std::function<void(int)> onFrameEnd = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Run();

    engine::Ref<engine::Image> m_image;
    float m_FrameWait = 0.0f;
    std::function<void()> m_onFinished;
    std::function<void(int)> m_onFrameStart;
    std::function<void(int)> m_onFrameEnd;
    engine::RoutineHandle m_routine;
};

} // namespace Proj_ylm
