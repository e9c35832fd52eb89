#pragma once

#include <cstdint>
#include <string>

/// The app-information queries without arguments: operation, Java method, result type, class role.
/// One list keeps the bridge, the other-platform interface and the manager in step.
#define SDK_APPINFO_QUERIES(X)                                                       \
    X(GetPackageName, "getPackageName", std::string, GameActHelper)                 \
    X(GetVersionName, "getVersionName", std::string, GameActHelper)                 \
    X(GetInstallVersion, "getInstallVersion", std::string, GameActHelper)           \
    X(IsInstallVersion, "isInstallVersion", bool, GameActHelper)                    \
    X(GetAppChannel, "getAppChannel", std::string, GameActHelper)                   \
    X(GetAppChannelId, "getAppChannelId", std::int32_t, GameActHelper)              \
    X(IsFirstStartVer, "isFirstStartVer", bool, GameActHelper)                      \
    X(GetStartNum, "getStartNum", std::int32_t, GameActHelper)                      \
    X(GetFirstInstallTime, "getFirstInstallTime", std::int64_t, GameActHelper)      \
    X(GetScreenWidth, "getScreenWidth", std::int32_t, GameActHelper)                \
    X(GetScreenHeight, "getScreenHeight", std::int32_t, GameActHelper)              \
    X(GetSystemLanguage, "getSystemLanguage", std::int32_t, GameActHelper)          \
    X(GetDeviceId, "getDeviceId", std::string, GameActHelper)                       \
    X(GetUUID, "getUUID", std::string, GameActHelper)                               \
    X(IsWifi, "isWifi", bool, GameActHelper)                                        \
    X(GetOsCountryCode, "getOsCountryCode", std::string, GameActHelper)             \
    X(GetPublishCountryCode, "getPublishCountryCode", std::int32_t, GameActHelper)  \
    X(GetPhoneInfo, "getPhoneInfo", std::string, GameActHelper)                     \
    X(GetLocalMacAddress, "getLocalMacAddress", std::string, GameActHelper)         \
    X(GetAppBuildTime, "getAppBuildTime", std::int64_t, GameActHelper)              \
    X(GetSDAvailableSizeStatic, "getSDAvailableSizeStatic", std::int32_t, GameActHelper) \
    X(GetDesignModeStatic, "getDesignModeStatic", std::int32_t, GameActHelper)      \
    X(ShowMoreGameStatic, "showMoreGameStatic", bool, GameActHelper)                \
    X(GetDeviceLocalStatic, "getDeviceLocalStatic", std::int32_t, GameActHelper)    \
    X(GetLocaleLanguageCode, "getLocaleLanguageCode", std::int32_t, GameActHelper)  \
    X(GetAppLastLaunchTimeStatic, "getAppLastLaunchTimeStatic", std::int64_t, GameActHelper) \
    X(GetUmengAppKey, "getUmengAppKey", std::string, UserAppHelper)                 \
    X(GetAllOnlineConfigParamsStatic, "getAllOnlineConfigParamsStatic", std::string, GameActHelper) \
    X(ShowPrivacyRecallStatic, "showPrivacyRecallStatic", bool, GameActHelper)      \
    X(GetLocaleCountryCode, "getLocaleCountryCode", std::int32_t, GameActHelper)    \
    X(GetChannelInfoStatic, "getChannelInfoStatic", std::string, GameActHelper)

/// The app-information actions without arguments: operation, Java method.
#define SDK_APPINFO_ACTIONS(X)                                   \
    X(ShowPreferences, "showPreferences")                       \
    X(JumpToAppSetting, "jumpToAppSetting")                     \
    X(GetOnlineOsCountryCode, "getOnlineOsCountryCode")         \
    X(OpenPrivacyRecallActStatic, "openPrivacyRecallActStatic") \
    X(JumpToPermissionSettingStatic, "jumpToPermissionSettingStatic")
