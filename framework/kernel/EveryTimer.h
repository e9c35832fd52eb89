#pragma once

#include <functional>

namespace GameFramework {

/// Completion handler of a deadline or countdown: receives the timer id.
using CompleteHandler = std::function<void(int id)>;
/// Periodic clock handler: receives the timer id and the time left until the id's deadline,
/// in the unit of its table (whole seconds, milliseconds or whole minutes; 0 without deadline).
using EveryHandle = std::function<void(int id, int remaining)>;

/// One periodic clock handler of the time module.
struct EveryTimer {
    EveryHandle handle;  ///< the handler
    int maxTime = 1;     ///< period, in the unit of its table
    float curTime = 0;   ///< time accumulated since the last call, same unit

    /// Adds `elapsed`; once the period is reached, calls the handler and starts over (the
    /// surplus is dropped, not carried).
    void Call(int id, int remaining, float elapsed) {
        curTime += elapsed;
        if (curTime < static_cast<float>(maxTime)) return;
        if (handle) handle(id, remaining);
        curTime = 0;
    }
};

} // namespace GameFramework
