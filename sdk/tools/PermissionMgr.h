#pragma once

#include <string>

namespace Sdk {

/// Permission prompts.
class PermissionMgr {
public:
    /// Forgets every defined prompt.
    static void Shutdown();
    /// Runs the highest-priority prompt whose thresholds are met (none are defined yet).
    static void TryRequestPermission(int enterHomeCount, float gameSeconds);
};

} // namespace Sdk
