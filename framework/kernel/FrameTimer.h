#pragma once

#include <functional>

namespace GameFramework {

/// One frame timer of the time module: a one-shot or repeating timer advanced by the engine's
/// frame time, with an optional progress callback.
class FrameTimer {
public:
    FrameTimer(int id, float duration, bool useTimeScale, bool isRepeat, std::function<void()> onDone,
               std::function<void(float)> onProgress = {});

    int id = 0;               ///< id from the module's counter; an every-second companion shares its one-shot's id
    float duration = 0;       ///< seconds to completion, or the period when repeating
    float elapsed = 0;        ///< seconds accumulated
    bool useTimeScale = false;  ///< advances by scaled frame time, else by real frame time
    bool isRepeat = false;    ///< repeats every `duration` instead of completing
    bool isComplete = false;  ///< a one-shot timer has fired and no longer advances
    std::function<void()> onDone;             ///< at completion or each period; may be empty
    std::function<void(float)> onProgress;    ///< every advanced frame, with `elapsed`; may be empty

    /// Advances by the engine's current frame time (nothing once complete, without focus, or
    /// on real time for a frame longer than one second); a repeating timer carries the surplus.
    void AddTimer();
};

} // namespace GameFramework
