#pragma once

namespace engine {

/// Engine systems above the core that join every player's frame at fixed points of Player::Step:
/// animation evaluates after the routines and posts, before the animation hooks; audio renders the
/// frame's real length after the render hooks. Each system installs its entry when its code is
/// linked in (a program without animators or sounds links neither); an empty entry is skipped.
struct FrameSystems {
    using Animate = void (*)(float deltaTime, float unscaledDeltaTime);
    using RenderAudio = void (*)(float realSeconds);

    Animate animate = nullptr;
    RenderAudio renderAudio = nullptr;

    static FrameSystems& Installed();
};

} // namespace engine
