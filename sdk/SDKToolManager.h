#pragma once

#include <string>

namespace Sdk {

/// Platform tools.
class SDKToolManager {
public:
    static SDKToolManager* Instance();
    /// The platform side reports a debug (test) build.
    bool IsDebugVer = false;
    void AppGameStart_Override();
    static bool IsSupportLogStatic();
    void ShowToast(const std::string& message);
    bool IsGameHomeOwnEngine() const;
    /// Days since the app's first launch as the platform counts them; 0 with no platform side.
    int GetDaysByFirstLaunch() const;
};

} // namespace Sdk
