#pragma once

#include "framework/kernel/GPAssetPackType.h"
#include "framework/kernel/TeamType.h"

#include <cstdint>
#include <optional>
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
    /// Whether the game-information table has been read; true with no platform side.
    bool IsGameInfoLoaded() const;
    /// How the game's asset pack is delivered; no pack with no platform side.
    GameFramework::GPAssetPackType GetGameAssetType(const std::string& gameName) const;
    /// Local root of the game's asset pack; empty with no platform side.
    std::string GetGoogleAssetPath(const std::string& gameName) const;
    /// The network (domain) group the platform reports for this release; none with no platform side.
    std::optional<std::string> GetGameNetGroup() const { return std::nullopt; }
    /// CDN domain of the new kind as the platform side reports it (no trailing "/").
    std::string NewCDNDomain;
    /// The game's CDN root for `team`: NewCDNDomain + "/" + the team's folder + "/" + "Release"
    /// or "Test" + "/" + the game name + "/" + the platform name. Logged.
    std::string GetGameNewCDNDomainByTeam(GameFramework::TeamType team) const;
    /// Server time in the server's zone, in milliseconds, minus 8 hours; 0 with no platform side.
    std::int64_t GetServerTimeByServerTimeZone() const;
    /// Server time for time zone zero in milliseconds; 0 with no platform side.
    std::int64_t GetServerTimeStaticZeroZone() const;
};

} // namespace Sdk
