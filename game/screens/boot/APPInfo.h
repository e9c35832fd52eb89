#pragma once

#include "framework/data/AppSetting.h"

namespace Proj_ylm {

/// The app's start as a phone package: the release platform, the bundle switch and the SDK hub.
class APPInfo {
public:
    /// Logs "InitAppInfo", sets the release platform to Android and the bundle-release switch on
    /// (logging "IsReleaseAB"), then starts the SDK hub.
    static void InitializeApp();
    static GameFramework::EReleasePlatform releasePlatform() { return GameFramework::EReleasePlatform::RPAndroid; }
};

} // namespace Proj_ylm
