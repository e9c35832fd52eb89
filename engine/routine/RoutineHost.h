#pragma once

#include "engine/routine/Waits.h"

#include <functional>
#include <mutex>

namespace engine {

class FrameLoop;

/// The running frame loop as routines, waits and other threads reach it: its scheduler, its
/// main-thread queue and its clock. One host is current at a time, from the player's
/// construction to the end of its destruction; only a frame loop (engine/core) takes the place.
class RoutineHost {
public:
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    static RoutineHost* Current();
    /// Posts to the current host; dropped when there is none. Any thread.
    static void PostToCurrent(std::function<void()> fn);

    /// Runs `fn` on the main thread in the next post phase (from another thread: before the next
    /// resume of routines). Any thread.
    virtual void Post(std::function<void()> fn) = 0;
    /// Takes a suspended coroutine into the scheduler (main thread).
    virtual void AddWait(WaitEntry entry) = 0;
    /// The loop's clock: scaled seconds and real seconds since start, and the frame count.
    virtual double ScaledNow() const = 0;
    virtual double RealNow() const = 0;
    virtual int FrameNow() const = 0;

protected:
    RoutineHost() = default;
    virtual ~RoutineHost() = default;

private:
    friend class FrameLoop;
    /// Guards the current place: taking it, giving it up and posting to it.
    static std::mutex& CurrentMutex();
    /// With CurrentMutex held.
    static void SetCurrent(RoutineHost* host);
};

} // namespace engine
