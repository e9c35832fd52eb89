/*
 * Feeds the pass-through tool operations, row by row, to whatever macro the including file hands
 * in as X. One row becomes a declaration and a Java call in SDKToolAndroid and a dispatching
 * method in SDKToolManager. X must accept the row's number of columns: four for queries, three for
 * actions, then six, eight, ten and twelve for one to four arguments. A type with a bare comma,
 * such as a two-parameter template, would split into two columns and needs an alias. The Java name
 * is plain text, so the compiler does not notice a misspelling.
 */
#pragma once

#include <cstdint>
#include <string>

// The platform-tool operations that only pass through, one list per arity so the Java bridge,
// the other-platform interface and the tools manager stay in step. Role is the Java class role.
// Operations whose Java call writes no log line, or that add logic, are written out by hand.

/// Queries without arguments: operation, Java method, result type, role.
#define SDK_TOOL_QUERIES(X)                                                                          \
    X(IsDebugVersion, "isDebugVersion", bool, GameActHelper)                                         \
    X(IsSupportLogStatic, "isSupportLogStatic", bool, GameActHelper)                                 \
    X(GetGameHomePageEngineStatic, "getGameHomePageEngineStatic", std::int32_t, GameActHelper)       \
    X(IsCurrentVersionOnlineParam, "isCurrentVersionOnlineParam", bool, GameActHelper)               \
    X(OnlineResStatic, "onlineResStatic", bool, GameActHelper)                                       \
    X(IsAutoTestStatic, "isAutoTestStatic", bool, GameActHelper)                                     \
    X(IsShowMoreSettingStatic, "isShowMoreSettingStatic", bool, GameActHelper)                       \
    X(GetGameBanHaoType, "getGameBanHaoType", std::int32_t, GameActHelper)                           \
    X(GetShiLingTiShiStatic, "getShiLingTiShiStatic", std::string, GameActHelper)                    \
    X(GetAppInfoPageVersion, "getAppInfoPageVersion", std::int32_t, GameActHelper)                   \
    X(IsShowPolicy, "isShowPolicy", bool, GameActHelper)                                             \
    X(IsShowRealNameRegistration, "isShowRealNameRegistration", bool, GameActHelper)                 \
    X(IsShowContactInformation, "isShowContactInformation", bool, GameActHelper)                     \
    X(GetClipboardMsg, "getClipboardMsg", std::string, GameActHelper)                                \
    X(GetNetworkTypeStatic, "getNetworkTypeStatic", std::string, GameActHelper)                      \
    X(GetNetworkingStateStatic, "getNetworkingStateStatic", std::int32_t, GameActHelper)             \
    X(GetKeyboardHeightStatic, "getKeyboardHeightStatic", std::int32_t, GameActHelper)               \
    X(GetDurationTimeStatic, "getDurationTimeStatic", std::int32_t, GameActHelper)                   \
    X(GetDaysByFirstLaunch, "getDaysByFirstLaunch", std::int32_t, GameActHelper)                     \
    X(GetPreviousVersion, "getPreviousVersion", std::string, GameActHelper)                          \
    X(GetServerTimeStatic, "getServerTimeStatic", std::int64_t, GameActHelper)                       \
    X(GameGetDevicePerformanceScore, "gameGetDevicePerformanceScore", std::int32_t, GameActHelper)   \
    X(GameGetDevicePerformanceJson, "gameGetDevicePerformanceJson", std::string, GameActHelper)      \
    X(GameGetNotificationOpenState, "gameGetNotificationOpenState", bool, GameActHelper)             \
    X(GetGlobeIntent, "getGlobeIntent", std::string, GameActHelper)                                  \
    X(GetGameNetGroup, "getGameNetGroup", std::string, GameActHelper)

/// Actions without arguments: operation, Java method, role.
#define SDK_TOOL_ACTIONS(X)                                              \
    X(VexGameStart, "vexGameStart", GameActHelper)                       \
    X(CheckTestModeStatic, "checkTestModeStatic", GameActHelper)         \
    X(ShowExitDialog, "showExitDialog", GameActHelper)                   \
    X(ShowGameBanHao, "showGameBanHao", GameActHelper)                   \
    X(GotoTermsServiceStatic, "gotoTermsServiceStatic", GameActHelper)   \
    X(GotoPrivacyPolicyStatic, "gotoPrivacyPolicyStatic", GameActHelper) \
    X(GoUnionGameHomeStatic, "goUnionGameHomeStatic", GameActHelper)     \
    X(OpenOppoGameCenterStatic, "openOppoGameCenterStatic", GameActHelper) \
    X(PauseAllEffects, "pauseAllEffects", GameActHelper)                 \
    X(ResumeAllEffects, "resumeAllEffects", GameActHelper)               \
    X(StopAllEffects, "stopAllEffects", GameActHelper)                   \
    X(End, "end", GameActHelper)

/// One argument: operation, Java method, result type (void for an action), argument type, name, role.
#define SDK_TOOL_CALLS1(X)                                                                                           \
    X(SetAppDebugStatic, "setAppDebugStatic", void, std::int32_t, debug, BaseActivityHelper)                          \
    X(GetAppDebugStatic, "getAppDebugStatic", std::int32_t, std::int32_t, debugLevel, BaseActivityHelper)             \
    X(ShowToast, "showToast", void, const std::string&, msg, GameActHelper)                                          \
    X(StartSettingStatic, "startSettingStatic", void, const std::string&, pageTitle, GameActHelper)                  \
    X(SetForbiddenBackPressStatic, "setForbiddenBackPressStatic", void, bool, forbidden, GameActHelper)              \
    X(OpenUrl, "openUrl", void, const std::string&, url, GameActHelper)                                              \
    X(GotoAppStore, "gotoAppStore", void, const std::string&, packageName, GameActHelper)                            \
    X(OpenApp, "openApp", void, std::int32_t, id, GameActHelper)                                                     \
    X(IsAppInstalled, "isAppInstalled", bool, std::int32_t, id, GameActHelper)                                       \
    X(CopyMsgToClipboard, "copyMsgToClipboard", void, const std::string&, msg, GameActHelper)                        \
    X(Copy2SystemDCIM, "copy2SystemDCIM", void, const std::string&, copyFile, GameActHelper)                         \
    X(FileSelectorStatic, "fileSelectorStatic", void, const std::string&, fileFormat, GameActHelper)                 \
    X(GetPhotoCameraAuthorizationStateStatic, "getPhotoCameraAuthorizationStateStatic", std::int32_t, std::int32_t, ptype, GameActHelper) \
    X(ShowPhotoCameraAuthorizationStatic, "showPhotoCameraAuthorizationStatic", void, std::int32_t, ptype, GameActHelper) \
    X(CheckSensitiveWord, "checkSensitiveWord", std::string, const std::string&, content, GameActHelper)             \
    X(CheckSensitiveWordByUrlStatic, "checkSensitiveWordByUrlStatic", void, const std::string&, value, GameActHelper) \
    X(GameShowDelayNotify, "gameShowDelayNotify", void, const std::string&, jsonStr, GameActHelper)                  \
    X(GameClearLocalNotify, "gameClearLocalNotify", void, const std::string&, notifyId, GameActHelper)               \
    X(SetGlobeIntent, "setGlobeIntent", void, const std::string&, value, GameActHelper)                              \
    X(PreloadEffect, "preloadEffect", void, const std::string&, path, GameActHelper)                                 \
    X(PauseEffect, "pauseEffect", void, std::int32_t, soundId, GameActHelper)                                        \
    X(ResumeEffect, "resumeEffect", void, std::int32_t, soundId, GameActHelper)                                      \
    X(SetEffectsVolume, "setEffectsVolume", void, float, volume, GameActHelper)                                      \
    X(UnloadEffect, "unloadEffect", void, const std::string&, path, GameActHelper)                                   \
    X(SetAudioFocus, "setAudioFocus", void, bool, isAudioFocus, GameActHelper)                                       \
    X(GetGameCDNDomainStatic, "getGameCDNDomainStatic", std::string, const std::string&, key, GameActHelper)         \
    X(GetGoogleAssetPath, "getGoogleAssetPath", std::string, const std::string&, moduleName, GameActHelper)          \
    X(DownloadGoogleAsset, "downloadGoogleAsset", void, const std::string&, moduleName, GameActHelper)               \
    X(GetGoogleAssetTotalSize, "getGoogleAssetTotalSize", std::int64_t, const std::string&, moduleName, GameActHelper) \
    X(GetGoogleAssetDownloadSize, "getGoogleAssetDownloadSize", std::int64_t, const std::string&, moduleName, GameActHelper)

/// Two arguments: operation, Java method, result type, then type and name of each, role.
#define SDK_TOOL_CALLS2(X)                                                                                                    \
    X(CheckCanOpenAppStatic, "checkCanOpenAppStatic", bool, const std::string&, packageName, const std::string&, appleUrl, GameActHelper) \
    X(OpenJumpAppActionStatic, "openJumpAppActionStatic", bool, const std::string&, packageName, const std::string&, appleUrl, GameActHelper) \
    X(ShowUnionGameStatic, "showUnionGameStatic", void, std::int32_t, gameType, const std::string&, gameName, GameActHelper) \
    X(VibrateStatic, "vibrateStatic", void, std::int64_t, milliseconds, std::int32_t, shakeLevel, GameActHelper)            \
    X(SetUserProperty, "setUserProperty", void, const std::string&, jsonString, bool, isSaveToLocal, GameActHelper)        \
    X(GetGameBizDomainStatic, "getGameBizDomainStatic", std::string, const std::string&, gamename, const std::string&, businessName, GameActHelper) \
    X(GetGameBizIpStatic, "getGameBizIpStatic", std::string, const std::string&, gamename, const std::string&, businessName, GameActHelper)

/// Three and four arguments.
#define SDK_TOOL_CALLS3(X) \
    X(CheckThirdSensitiveInfoStatic, "checkThirdSensitiveInfoStatic", void, std::int32_t, etype, const std::string&, checkInfo, const std::string&, scenestr, GameActHelper)
// A row has twelve columns: operation, Java method, result, four pairs of type and name, and the
// role. The first row becomes a method returning std::string and taking content, widthPix,
// heightPix and padding. The last three share one type, so swapping them in a call still compiles.
// The asynchronous row returns nothing; its answer reaches SDKToolManager as the message
// createQRcodeCallback, which is why a callback is stored before the call. Rows are joined by a
// trailing backslash, so a row added at the end needs one on the line before it.
#define SDK_TOOL_CALLS4(X)                                                                                                        \
    X(CreateQRcodeSyncStatic, "createQRcodeSyncStatic", std::string, const std::string&, content, std::int32_t, widthPix, std::int32_t, heightPix, std::int32_t, padding, GameActHelper) \
    X(CreateQRcodeAsyncStatic, "createQRcodeAsyncStatic", void, const std::string&, content, std::int32_t, widthPix, std::int32_t, heightPix, std::int32_t, padding, GameActHelper)
