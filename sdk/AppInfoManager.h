#pragma once

#include <string>

namespace Sdk {

/// App and device facts from the platform side.
class AppInfoManager {
public:
    static AppInfoManager* Instance();
    /// Hands the game id to the platform side; an id outside 3000..5000 is kept in
    /// AppSetting::GameId, logged as an error and shown as a toast.
    void SetGameId(int gameId);
    /// Installed version; empty with the SDK layer switched off.
    std::string GetInstallVersion() const;
    /// Package name; empty with the SDK layer switched off.
    std::string GetPackageName() const;
};

} // namespace Sdk
