#pragma once

namespace GameFramework {

/// Where a bundle loader stands.
enum class LoadState {
    State_None = 0,      ///< not asked for, or its handle was released
    State_Loading = 1,   ///< started: waiting in the queue or loading
    State_Error = 2,     ///< the last load failed; the next request loads again
    State_Complete = 3,  ///< loaded; requests get the existing handle
};

} // namespace GameFramework
