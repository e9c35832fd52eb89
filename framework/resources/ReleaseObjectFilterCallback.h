#pragma once

#include "framework/kernel/LocalClock.h"

#include <functional>
#include <vector>

namespace GameFramework {

/// Chooses what a pool releases: given the idle unlocked objects (in registration order; the
/// filter may reorder the list), how many to release and the expiry moment (objects last used
/// at or before it have expired; the smallest date-time when nothing expires), answers the
/// objects to release, possibly none.
template <class T>
using ReleaseObjectFilterCallback =
    std::function<std::vector<T*>(std::vector<T*>& candidates, int toReleaseCount, LocalDateTime expireTime)>;

} // namespace GameFramework
