#pragma once

#include "framework/kernel/StartTaskStatus.h"

#include <memory>

namespace GameFramework {

/// A worker of a task pool that runs one task of type T at a time.
template <class T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    /// Seconds the agent has been idle; the pool zeroes it when the agent becomes free and
    /// adds the frame's scaled time while it stays free.
    virtual float FreeWaitTimes() const = 0;
    virtual void SetFreeWaitTimes(float seconds) = 0;
    /// The task being run, or null.
    virtual T* Task() const = 0;
    /// Called once, when the agent joins a pool.
    virtual void Initialize() = 0;
    /// Begins `task`; the answer tells the pool what happens next.
    virtual StartTaskStatus Start(std::shared_ptr<T> task) = 0;
    /// Tick while working: scaled and real seconds of the frame.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// Forgets the task and becomes ready for another.
    virtual void Reset() = 0;
    /// Releases the agent for good.
    virtual void Shutdown() = 0;
};

} // namespace GameFramework
