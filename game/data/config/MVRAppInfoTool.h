#pragma once

#include <string>

namespace Proj_ylm {

/// Questions about the build and the device.
class MVRAppInfoTool {
public:
    static bool IsWindowsEditor();
    /// The device reaches the internet, through mobile data or a local network.
    static bool IsNetworking();
    static std::string GetVersionName();
    static bool IsInstallVersion();
    static bool IsReleaseVersion();
};

} // namespace Proj_ylm
