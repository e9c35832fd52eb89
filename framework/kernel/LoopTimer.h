#pragma once

#include <functional>

namespace GameFramework {

/// One loop timer of the time module: a periodic step on the engine's frame time, in an
/// integer form (whole seconds) or a float form, that also counts its total running time.
class LoopTimer {
public:
    /// Integer-form timer with a step of `step` whole seconds.
    LoopTimer(int id, int step, bool useGamePause, bool useTimeScale, std::function<void(int)> callback);
    /// Float-form timer with a step of `step` seconds.
    LoopTimer(int id, float step, bool useGamePause, bool useTimeScale, std::function<void(float)> callback);

    int id = 0;                            ///< id from the module's counter
    int LoopSteepTime = 0;                 ///< step in whole seconds (integer form)
    float LoopSteepTimeFloat = 0;          ///< step in seconds (float form)
    bool isFloatStep = false;              ///< the timer uses the float form
    bool UseGamePause = false;             ///< reports and restarts its step when the game pauses
    bool UseTimeScale = false;             ///< advances by scaled frame time, else by real frame time
    std::function<void(int)> onStepInt;    ///< integer-form callback, seconds; may be empty
    std::function<void(float)> onStepFloat;  ///< float-form callback, seconds; may be empty
    float elapsed = 0;                     ///< seconds since the last step
    bool isPaused = false;                 ///< a paused timer does not advance
    float TotalTime = 0;                   ///< seconds of running since creation or the last full reset

    /// Advances by one frame: scaled or real seconds; nothing while paused or without focus,
    /// and nothing on real time for a frame longer than one second.
    void AddTimes(float elapseSeconds, float realElapseSeconds);
    /// Fires the step once when it is reached; the surplus is dropped.
    void Check();
    /// Game pause: with `UseGamePause`, reports the partial step and restarts it.
    void GamePause();
    /// Restarts the step; `resetTotal` also clears `TotalTime`.
    void ResetTimer(bool resetTotal);
    void Pause(bool flag) { isPaused = flag; }
    /// Drops both callbacks.
    void Destroy();
};

} // namespace GameFramework
