#include "sdk/AppInfoManager.h"

#include "engine/app/Application.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "sdk/SDKToolManager.h"

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

AppInfoManager* AppInfoManager::Instance() {
    static AppInfoManager instance;
    return &instance;
}

void AppInfoManager::SetGameId(int gameId) {
    if (gameId < 3000 || gameId > 5000) {
        AppSetting::GameId = gameId;
        const std::string text = "GameID=[" + std::to_string(gameId) + "]错误";
        CLog::Error(text);
        SDKToolManager::Instance()->ShowToast(text);
    }
    if (AppSetting::IsIgnoreSDK) return;
    CLog::SDKLog("SetGameId " + std::to_string(gameId));
}

// Until the platform side answers, the app's own identity stands in for its report.
std::string AppInfoManager::GetInstallVersion() const {
    if (AppSetting::IsIgnoreSDK) return {};
    return engine::Application::Version();
}
std::string AppInfoManager::GetPackageName() const {
    if (AppSetting::IsIgnoreSDK) return {};
    return engine::Application::Identifier();
}

// The platform side does not answer these yet: every one gives the switched-off answer.
std::string AppInfoManager::GetVersionName() const { return {}; }
bool AppInfoManager::IsInstallVersion() const { return false; }
std::string AppInfoManager::GetOnlineConfigParams(const std::string&) const { return {}; }
int AppInfoManager::GetAppChannelId() const { return 0; }
void AppInfoManager::SetAppChannelId(int) {}
int AppInfoManager::GetDeviceLocalStatic() const { return 0; }
int AppInfoManager::GetLocaleLanguageCode() const { return 0; }

} // namespace Sdk
