#pragma once

#include <cstdint>

namespace GameFramework {

/// Where a web request is.
enum class WebRequestTaskStatus : std::uint8_t {
    Todo = 0,   ///< queued
    Doing = 1,  ///< an agent runs it
    Done = 2,   ///< the response arrived
    Error = 3,  ///< transport error, HTTP error or time-out
};

} // namespace GameFramework
