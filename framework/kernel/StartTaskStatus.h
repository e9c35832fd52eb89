#pragma once

#include <cstdint>

namespace GameFramework {

/// An agent's answer to a task it is asked to start.
enum class StartTaskStatus : std::uint8_t {
    Done = 0,          ///< finished at once
    CanResume = 1,     ///< running
    HasToWait = 2,     ///< the agent cannot take it now; the task stays queued
    UnknownError = 3,  ///< failed
};

} // namespace GameFramework
