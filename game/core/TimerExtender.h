#pragma once

namespace Proj_ylm {

/// Cancels a framework timer whose id the caller keeps in a field (-1 means none).
class TimerExtender {
public:
    TimerExtender() = delete;

    /// Removes the one-shot or counted frame timer `id` from the time module and sets it to -1;
    /// nothing when it is -1.
    static void RemoveFrameTimer(int& id);
    /// The same for a loop timer.
    static void RemoveLoopTimer(int& id);
};

} // namespace Proj_ylm
