#pragma once

#include <cstdint>

namespace GameFramework {

/// Where a download is.
enum class DownloadTaskStatus : std::uint8_t {
    Todo = 0,   ///< queued
    Doing = 1,  ///< an agent runs it
    Done = 2,   ///< the file is in place
    Error = 3,  ///< transport or HTTP error, time-out, file failure
};

} // namespace GameFramework
