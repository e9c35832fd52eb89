#include "sdk/SDKToolManager.h"

#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"

namespace Sdk {

using GameFramework::AppSetting;
using GameFramework::CLog;

SDKToolManager* SDKToolManager::Instance() {
    static SDKToolManager instance;
    return &instance;
}

void SDKToolManager::AppGameStart_Override() {
    if (AppSetting::IsIgnoreSDK) return;
    CLog::SDKLog("AppGameStart_Override");
}

// No platform side answers yet, so logging is never allowed by it.
bool SDKToolManager::IsSupportLogStatic() { return false; }

void SDKToolManager::ShowToast(const std::string& message) {
    if (AppSetting::IsIgnoreSDK) return;
    CLog::SDKLog("ShowToast " + message);
}

bool SDKToolManager::IsGameHomeOwnEngine() const { return false; }

int SDKToolManager::GetDaysByFirstLaunch() const { return 0; }

bool SDKToolManager::IsGameInfoLoaded() const { return true; }

GameFramework::GPAssetPackType SDKToolManager::GetGameAssetType(const std::string& /*gameName*/) const {
    return GameFramework::GPAssetPackType::Disable;
}

std::string SDKToolManager::GetGoogleAssetPath(const std::string& /*gameName*/) const { return {}; }

} // namespace Sdk
