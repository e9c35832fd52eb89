#pragma once

namespace engine {

/// Frame time values of the current player. Headless players advance them by a fixed step,
/// so every run is deterministic. Without a player every value reads 0.
class Time {
public:
    /// Scaled seconds of the current frame (0 while the time scale is 0).
    static float DeltaTime();
    /// Real seconds of the current frame.
    static float UnscaledDeltaTime();
    static float TimeScale();
    /// Sets the global time scale; negative values are refused (clamped to 0).
    static void SetTimeScale(float scale);
    /// Scaled seconds since start.
    static double TimeSinceStart();
    /// Unscaled game seconds since start.
    static double UnscaledTime();
    /// Real seconds since start-up.
    static double RealtimeSinceStartup();
    static int FrameCount();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();

    /// Per-player clock state.
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        int frameCount = 0;
        float fixedDeltaTime = 0.02f;
        double fixedTime = 0.0;
        float maximumDeltaTime = 0.3333333f;
    };
    /// The clock the values read: the current player's, attached while it is current (null: none).
    static void Attach(State* clock);
};

} // namespace engine
