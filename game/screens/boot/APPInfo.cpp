/*
 * Sets the platform and the bundle switch before it starts the SDK hub, so InitSDK already runs
 * with both settings in place.
 */
#include "game/screens/boot/APPInfo.h"

#include "framework/kernel/CLog.h"
#include "sdk/hub/ROZOVAZadezev.h"

namespace Proj_ylm {

void APPInfo::InitializeApp() {
    GameFramework::CLog::Log("InitAppInfo");
    GameFramework::AppSetting::EPlatformType = releasePlatform();
    GameFramework::AppSetting::IsReleaseAB = true;
    GameFramework::CLog::Log("IsReleaseAB");
    Sdk::ROZOVAZadezev::InitSDK();
}

} // namespace Proj_ylm
