#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework {

/// Request headers as (name, value) in the order they were first set; setting a name again
/// replaces its value in place.
using WebRequestHeaders = std::vector<std::pair<std::string, std::string>>;

/// The engine's own whole-transfer limit (whole seconds, 0 = none) behind a time-out the
/// framework counts in frames: a second longer, so the framework's fires first, and still
/// ends a transfer in runs that block on it.
inline int EngineTimeoutSeconds(float timeout) {
    if (!(timeout > 0.0f) || !std::isfinite(timeout)) return 0;
    return static_cast<int>(std::min(std::ceil(static_cast<double>(timeout)) + 1.0, 86400.0));
}

} // namespace GameFramework
