#pragma once

#include <cstdint>

namespace GameFramework {

/// Where a task of a task pool stands.
enum class TaskStatus : std::uint8_t {
    Todo = 0,   ///< waiting for an agent
    Doing = 1,  ///< running on an agent
    Done = 2,   ///< finished, not yet collected
};

} // namespace GameFramework
