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
    /// Version name of the app; empty with the SDK layer switched off.
    std::string GetVersionName() const;
    /// Whether this is the install version; false with the SDK layer switched off.
    bool IsInstallVersion() const;
    /// The remote text of an online parameter; empty with the SDK layer switched off.
    std::string GetOnlineConfigParams(const std::string& key) const;
    /// The app's channel id; 0 with the SDK layer switched off (the setter then does nothing).
    int GetAppChannelId() const;
    void SetAppChannelId(int channelId);
    /// The device's region and language codes; 0 with the SDK layer switched off.
    int GetDeviceLocalStatic() const;
    int GetLocaleLanguageCode() const;
};

} // namespace Sdk
