/*
 * Forwards each question about the build and the device to the layer that knows the answer: the
 * engine for platform and network, the SDK hub for version name and install flag, the framework's
 * global data for the release flag.
 */
#include "game/data/config/MVRAppInfoTool.h"

#include "engine/app/Application.h"
#include "framework/data/GlobalData.h"
#include "sdk/hub/AppInfoManager.h"

namespace Proj_ylm {

bool MVRAppInfoTool::IsWindowsEditor() { return engine::Application::Platform() == engine::RuntimePlatform::WindowsEditor; }

bool MVRAppInfoTool::IsNetworking() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

std::string MVRAppInfoTool::GetVersionName() { return Sdk::AppInfoManager::GetVersionName(); }
bool MVRAppInfoTool::IsInstallVersion() { return Sdk::AppInfoManager::IsInstallVersion(); }
bool MVRAppInfoTool::IsReleaseVersion() { return GameFramework::GlobalData::IsReleaseVersion(); }

} // namespace Proj_ylm
