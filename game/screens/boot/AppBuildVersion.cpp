/*
 * Publishes the build stamp to the app settings and the log; a GF_APP_BUILD_VERSION defined by the
 * build takes the place of the fallback below.
 */
#include "game/screens/boot/AppBuildVersion.h"

#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"

#include <string>

#ifndef GF_APP_BUILD_VERSION
#define GF_APP_BUILD_VERSION "2403281623"
#endif

namespace Proj_ylm {

std::string_view AppBuildVersion::Stamp() { return GF_APP_BUILD_VERSION; }

void AppBuildVersion::Start() {
    GameFramework::AppSetting::appBuildTestApkVer = std::string(Stamp());
    GameFramework::CLog::Log("App打包版本：" + std::string(Stamp()));
}

} // namespace Proj_ylm
