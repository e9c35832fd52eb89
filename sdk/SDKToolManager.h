#pragma once

#include "framework/resources/GPAssetPackType.h"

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
};

} // namespace Sdk
