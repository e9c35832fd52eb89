/*
 * Lets another platform's services take the place of the hub managers' operations, one virtual
 * function per operation. No function is pure virtual, so an implementation overrides just what
 * its platform offers and inherits inert answers for the rest. The class has no data members, so a
 * default setter leaves nothing behind for the getter beside it to return. The hub receives the
 * implementation as a shared pointer through ROZOVAZadezev::OtherPlatformSdk. An override has to
 * repeat the signature exactly, const references included; otherwise it is a new function that
 * calls through ISDK never reach, which the override keyword turns into a compile error.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Sdk {

/// The other platform's SDK, installed in native mini-game mode. Each operation has the name,
/// arguments and result of the manager operation it stands for; the defaults answer as a
/// platform without that service: nothing done, the empty value (WebGlGetStringSync: the default).
/// Declared in slot order, grouped by the calling manager.
class ISDK {
public:
    using Rect = std::array<std::int32_t, 4>;
    using Color = std::array<std::int32_t, 3>;

    // Virtual so that deleting an implementation through an ISDK pointer runs the derived
    // destructor as well.
    virtual ~ISDK() = default;

    /// The object's text, for the log.
    virtual std::string ToString() const { return "ISDK"; }

    // 1. App information
    virtual std::string GetPackageName() { return {}; }
    // Text results are returned by value, so the caller owns its copy. The default is an empty
    // string and not a null, so test it with empty(); it cannot be told apart from a service that
    // really answered with empty text.
    virtual std::string GetVersionName() { return {}; }
    virtual std::string GetInstallVersion() { return {}; }
    // The hub's GetState reads the AppInfoManager operation of this name for its InstallVersion
    // switch, as it does with IsFirstStartVer and IsWifi for theirs. A false answer there means
    // that the switch is closed.
    virtual bool IsInstallVersion() { return false; }
    virtual std::string GetAppChannel() { return {}; }
    virtual std::int32_t GetAppChannelId() { return 0; }
    // The default discards the id: after SetAppChannelId(7), GetAppChannelId() still returns 0. An
    // implementation that overrides one of the two has to override the other for them to agree.
    virtual void SetAppChannelId(std::int32_t /*channelId*/) {}
    virtual bool IsFirstStartVer() { return false; }
    virtual std::int32_t GetStartNum() { return 0; }
    // 64 bits wide, so do not narrow the result to int32_t, which ends at 2147483647. The
    // declaration does not fix the unit.
    virtual std::int64_t GetFirstInstallTime() { return 0; }
    // Width and height are both 0 by default, so code that divides by either of them, for an
    // aspect ratio for example, has to test for 0 first.
    virtual std::int32_t GetScreenWidth() { return 0; }
    virtual std::int32_t GetScreenHeight() { return 0; }
    virtual std::int32_t GetSystemLanguage() { return 0; }
    virtual std::string GetDeviceId() { return {}; }
    virtual std::string GetUUID() { return {}; }
    virtual bool IsWifi() { return false; }
    virtual std::string GetOsCountryCode() { return {}; }
    virtual std::int32_t GetPublishCountryCode() { return 0; }
    virtual std::string GetPhoneInfo() { return {}; }
    virtual std::string GetLocalMacAddress() { return {}; }
    virtual std::string GetIDFA() { return {}; }
    virtual std::string GetAndroidId() { return {}; }
    virtual std::string GetIMEI() { return {}; }
    virtual std::string GetIMSI() { return {}; }
    virtual std::int64_t GetAppBuildTime() { return 0; }
    virtual void ShowPreferences() {}
    virtual std::int32_t GetSDAvailableSizeStatic() { return 0; }
    // Zero is not a neutral answer here: the hub's GetState treats a design mode of 0 from
    // AppInfoManager as "switch open" and any other number as closed. If this default is passed
    // through, the DesignMode switch therefore reads true.
    virtual std::int32_t GetDesignModeStatic() { return 0; }
    // Answers a question in spite of its verb: the hub's GetState uses the AppInfoManager result
    // of this name as the state of the ShowMoreGameStatic switch. An override should be cheap to
    // call repeatedly, since a refresh asks again.
    virtual bool ShowMoreGameStatic() { return false; }
    // Takes no fallback argument, unlike WebGlGetStringSync, so a caller that needs a value for a
    // missing parameter has to replace the empty answer itself.
    virtual std::string GetOnlineConfigParams(const std::string& /*param*/) { return {}; }
    virtual std::string GetOnlineConfigParamsByAppVer(const std::string& /*param*/) { return {}; }
    virtual void SetGameId(std::int32_t /*gameId*/) {}
    virtual std::int32_t GetATTrackStateStatic() { return 0; }
    virtual void ShowAllowedUserATTrackStatic() {}
    virtual std::int32_t GetDeviceLocalStatic() { return 0; }
    virtual void JumpToAppSetting() {}
    // Returns nothing in spite of its name, so a country code can reach the game only by some way
    // other than this call's result. LoginGetUserDataStatic and ServerLoginGetUnionCodeStatic have
    // the same shape.
    virtual void GetOnlineOsCountryCode() {}
    virtual std::int32_t GetLocaleLanguageCode() { return 0; }
    virtual std::int64_t GetAppLastLaunchTimeStatic() { return 0; }
    virtual std::string GetUmengAppKey() { return {}; }
    virtual std::string GetAllOnlineConfigParamsStatic() { return {}; }
    virtual void OpenPrivacyRecallActStatic() {}
    virtual void JumpToPermissionSettingStatic() {}
    // The state that belongs to OpenPrivacyRecallActStatic: in the hub, the AppInfoManager
    // operation of this name decides whether the PrivacyRecall switch is open, and a click on a
    // bound button runs the other one.
    virtual bool ShowPrivacyRecallStatic() { return false; }
    virtual std::int32_t GetLocaleCountryCode() { return 0; }
    virtual std::string GetChannelInfoStatic() { return {}; }

    // 2. Ads
    virtual void ShowBannerStatic(std::int32_t /*pos*/) {}
    // A virtual function of its own, and its default does not forward to the one-argument form:
    // overriding only that form leaves two-argument calls doing nothing. Overriding just one also
    // hides the other name in the derived class unless a using declaration brings it back. The
    // same holds for the other overloaded pairs below.
    virtual void ShowBannerStatic(std::int32_t /*pos*/, bool /*filterHighMemorySDK*/) {}
    virtual void HideBannerStatic() {}
    virtual void ShowInterstitialStatic(const std::string& /*game*/) {}
    virtual bool IsShowVideoStatic() { return false; }
    virtual bool IsVideoReadyStatic() { return false; }
    virtual void ShowVideoStatic(std::int32_t /*flag*/) {}
    virtual std::int32_t GetAdsStatusStatic(std::int32_t /*scene*/, std::int32_t /*id*/) { return 0; }
    // The rectangles and colours are borrowed for the length of the call, so an implementation
    // that draws later has to copy them. Their sizes, four and three numbers, are part of the type
    // and need no check at run time, but the three rectangles share one type, as do the three
    // colours, so swapped arguments compile.
    virtual std::int32_t ShowAdsStatic(std::int32_t /*scene*/, std::int32_t /*id*/, const Rect& /*rootRect*/, const Rect& /*pictureRect*/,
                                       const Rect& /*footerRect*/, const Color& /*titleColor*/, const Color& /*actionBackgroundColor*/,
                                       const Color& /*actionColor*/) {
        return 0;
    }
    // The index arrives as the caller gave it, with no range check at this level, so an override
    // has to cope with negative and unknown values itself.
    virtual void RemoveAdsWidgetStatic(std::int32_t /*index*/) {}
    virtual void SetAdsVisibleStatic(std::int32_t /*index*/, bool /*visible*/) {}
    // Takes no value and by default changes nothing: GetRemoveAdsState() still returns 0
    // afterwards. SetRemoveVideoAdsStatic and GetRemoveVideoAdsState behave in the same way.
    virtual void SetRemoveAdsStatic() {}
    virtual std::int32_t GetRemoveAdsState() { return 0; }
    virtual bool IsOpenRemoveAds() { return false; }
    virtual void SetRestoreAdsStatic() {}
    virtual std::int32_t GetVideoStatus() { return 0; }
    // The default is 0 and not 1. A size multiplied by it vanishes, 100 * 0 = 0, so a caller that
    // wants an unscaled banner on a platform without ads has to handle 0 itself.
    virtual float GetBannerSizeScale(std::int32_t /*pos*/) { return 0; }
    virtual bool DelayShowBigAdsStatic() { return false; }
    virtual void RequestGameOverBigAdsStatic() {}
    virtual std::int32_t GetDrawVideoButtonStatusStatic() { return 0; }
    virtual void ShowDrawVideoStatic() {}
    // Reports an outcome, which ShowInterstitialStatic cannot do; false is the answer when nothing
    // was shown. The three strings are adjacent and of one type, so the compiler does not notice a
    // wrong order. The readiness query below takes game and mtype but no interName.
    virtual bool ShowInterstitialResult(const std::string& /*game*/, const std::string& /*interName*/, const std::string& /*mtype*/) {
        return false;
    }
    virtual bool IsInterstitialReadyStatic(const std::string& /*game*/, const std::string& /*mtype*/) { return false; }
    // Gives no result, so readiness has to be asked for separately. With the defaults,
    // IsVideoReadyStatic and IsCustomVideoReadyStatic stay false however often a video is
    // requested, so code that waits for true needs a limit of its own.
    virtual void RequestVideoStatic(std::int32_t /*flag*/) {}
    virtual bool IsCustomVideoReadyStatic(std::int32_t /*flag*/) { return false; }
    virtual void SetRemoveVideoAdsStatic() {}
    virtual std::int32_t GetRemoveVideoAdsState() { return 0; }
    virtual void SetRestoreVideoAdsStatic() {}
    virtual bool IsVideoDefaultShowStatic() { return false; }

    // 3. Analytics
    virtual void OnEvent(const std::string& /*event_id*/, const std::string& /*label*/) {}
    // The number after the label is a plain int32_t, just like the milliseconds of the
    // three-argument OnEventDuration below. Mixing up the two functions compiles and sends a
    // different kind of event.
    virtual void OnEvent(const std::string& /*event_id*/, const std::string& /*label*/, std::int32_t /*n*/) {}
    virtual void OnEventDuration(const std::string& /*event_id*/, std::int32_t /*ms*/) {}
    virtual void OnEventDuration(const std::string& /*event_id*/, const std::string& /*label*/, std::int32_t /*ms*/) {}
    // Nothing at this level remembers which events have gone out, so the "once" has to be kept by
    // the implementation. The same goes for OnNewEventOnlyOnce.
    virtual void OnEventOnlyOnce(const std::string& /*event_id*/, const std::string& /*label*/) {}
    virtual void OnEventOnlyOnce(const std::string& /*event_id*/, const std::string& /*label*/, std::int32_t /*n*/) {}
    virtual void TrackVideoStatic(std::int32_t /*type*/) {}
    virtual void OnEventHomeApp() {}
    virtual void OnNewEvent(const std::string& /*eventId*/) {}
    // The properties travel as finished text; nothing here parses them, so malformed JSON first
    // shows up in the implementation.
    virtual void OnNewEvent(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}
    virtual void OnNewEventOnlyOnce(const std::string& /*eventId*/) {}
    virtual void OnNewEventOnlyOnce(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}

    // 4. Accounts, sharing and compliance
    virtual bool IsShowShare() { return false; }
    virtual std::int32_t GetShareMode() { return 0; }
    virtual void ShareImage(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*url*/, const std::string& /*imgFile*/) {}
    virtual void ShareText(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*url*/) {}
    virtual std::string GetShareUrl() { return {}; }
    // count is passed separately and nothing ties it to Args.size(). An override that indexes by
    // count has to check the size as well: with count 3 and two entries, Args[2] would lie past
    // the end.
    virtual void ShareApp(std::int32_t /*Sharetype*/, const std::string& /*title*/, const std::string& /*content*/, const std::string& /*imgFile*/,
                          const std::vector<std::string>& /*Args*/, std::int32_t /*count*/) {}
    virtual bool ShowLogin() { return false; }
    virtual void LoginComStatic(std::int32_t /*inOrOut*/) {}
    virtual bool IsShowFeedback() { return false; }
    virtual void ShowFeedback() {}
    virtual void ShowUpdateDalogStatic() {}
    // The direct answer. The hub also accepts one as text, in
    // isRequestLocationInEeaOrUnknownCallback, and stores that one as the state of the GDPRUser
    // switch.
    virtual bool IsRequestLocationInEeaOrUnknownStatic() { return false; }
    virtual void ShowGDPRDialogStatic() {}
    virtual bool IsShowEvaluate() { return false; }
    virtual std::int32_t GetEvaluateMode() { return 0; }
    virtual void ShowEvaluate() {}
    virtual void CheckNeedCertification() {}
    virtual void ShowCertification() {}
    virtual std::int32_t LoginServerStateStatic() { return 0; }
    virtual void LoginAppServerStatic() {}
    virtual void LoginUploadUserDataStatic(const std::string& /*keyInfo*/, const std::string& /*valueInfo*/) {}
    virtual void LoginGetUserDataStatic(const std::string& /*keyInfo*/) {}
    virtual std::string LoginGetCurrentUserInfo() { return {}; }
    virtual void LoginDismissDialog() {}
    virtual std::int32_t GetUnderAgeLimitLevelStatic() { return 0; }
    virtual void ShowEligibleAgeAlertStatic() {}
    virtual std::int32_t GetOrganicInstallStatic() { return 0; }
    virtual void GameServiceUnlockAchievements(std::int32_t /*atype*/, const std::string& /*achievementId*/, std::int32_t /*increment*/) {}
    virtual void GameServiceShowAchievements() {}
    virtual bool GameServiceIsShowAchievements() { return false; }
    virtual void GameShareDynamicLinks(const std::string& /*aJson*/) {}
    virtual std::string GameGetCurDynamicLinks() { return {}; }
    virtual bool IsShowForeignPolicy() { return false; }
    virtual void GotoPrivacyPolicyForeignStatic() {}
    virtual void GotoTermsServiceForeignStatic() {}
    virtual void DoAccountLoginOffStatic() {}
    virtual void DoAccountLoginOffSuccessStatic() {}
    virtual void ServerLoginShowUserCenterStatic() {}
    virtual void ServerLoginAppStatic() {}
    virtual void ServerLoginAppOtherTypeStatic(std::int32_t /*atype*/) {}
    virtual void ServerLoginSupportItemInfoStatic() {}
    virtual void ServerNoUiLoginAppStatic(const std::string& /*atype*/, const std::string& /*openId*/, const std::string& /*unionPassword*/) {}
    virtual void ServerLoginGetUnionCodeStatic(const std::string& /*atype*/, const std::string& /*enumber*/) {}
    virtual void ServerLoginExitStatic() {}
    virtual void ServerLoginStateStatic() {}
    // The one ServerLogin operation that returns a value; even ServerLoginStateStatic returns
    // void. An empty string is all a caller sees on a platform without this service.
    virtual std::string ServerLoginGetUserInfoStatic() { return {}; }
    virtual void SetFirebaseUserPropertyStatic(const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void SetUserPropertyStatic(const std::string& /*ekey*/, const std::string& /*evalue*/) {}

    // 5. Tools
    virtual void VibrateStatic(std::int64_t /*milliseconds*/, std::int32_t /*shakeLevel*/) {}
    virtual void ShowToast(const std::string& /*msg*/) {}
    virtual void ShowExitDialog() {}
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void CopyMsgToClipboard(const std::string& /*msg*/) {}
    virtual std::string GetClipboardMsg() { return {}; }
    virtual void Copy2SystemDCIM(const std::string& /*copyFile*/) {}
    virtual void GotoAppStore(const std::string& /*packageName*/) {}
    virtual std::string GetNetworkTypeStatic() { return {}; }
    virtual bool IsShowPolicy() { return false; }
    virtual void GotoTermsServiceStatic() {}
    virtual void GotoPrivacyPolicyStatic() {}
    virtual void OpenApp(std::int32_t /*id*/) {}
    virtual bool IsAppInstalled(std::int32_t /*id*/) { return false; }
    virtual bool IsShowRealNameRegistration() { return false; }
    virtual bool IsShowContactInformation() { return false; }
    virtual std::int32_t GetDurationTimeStatic() { return 0; }
    virtual bool OnlineResStatic() { return false; }
    virtual void VexGameStart() {}
    virtual void PreloadEffect(const std::string& /*path*/) {}
    // The result has the same type as the soundId that PauseEffect, ResumeEffect and StopEffect
    // take. By default it is 0 for every sound, so two effects started one after the other cannot
    // be told apart by it.
    virtual std::int32_t PlayEffect(const std::string& /*path*/, bool /*isLoop*/) { return 0; }
    virtual std::int32_t PlayEffect(const std::string& /*path*/, bool /*isLoop*/, float /*pitch*/, float /*pan*/, float /*gain*/) { return 0; }
    virtual void PauseEffect(std::int32_t /*soundId*/) {}
    virtual void ResumeEffect(std::int32_t /*soundId*/) {}
    virtual void StopEffect(std::int32_t /*soundId*/) {}
    virtual float GetEffectsVolume() { return 0; }
    // The default keeps no volume: after SetEffectsVolume(0.5f), GetEffectsVolume() returns 0, so
    // a slider that reads its value back would jump to the bottom.
    virtual void SetEffectsVolume(float /*volume*/) {}
    virtual void UnloadEffect(const std::string& /*path*/) {}
    virtual void PauseAllEffects() {}
    virtual void ResumeAllEffects() {}
    virtual void StopAllEffects() {}
    virtual void SetAudioFocus(bool /*isAudioFocus*/) {}
    virtual void End() {}
    virtual std::int32_t GetDaysByFirstLaunch() { return 0; }
    virtual bool IsDebugVersion() { return false; }
    virtual std::int32_t GetGameBanHaoType() { return 0; }
    virtual void ShowGameBanHao() {}
    virtual std::string CreateQRcodeSyncStatic(const std::string& /*content*/, std::int32_t /*widthPix*/, std::int32_t /*heightPix*/,
                                               std::int32_t /*padding*/) {
        return {};
    }
    // Takes the same arguments as the Sync form but returns nothing, so the caller cannot use the
    // result in the next statement. Width, height and padding are all int32_t, and their order is
    // the only thing that tells them apart.
    virtual void CreateQRcodeAsyncStatic(const std::string& /*content*/, std::int32_t /*widthPix*/, std::int32_t /*heightPix*/,
                                         std::int32_t /*padding*/) {}
    // The default answer is empty and not the text that was passed in: CheckSensitiveWord("hello")
    // gives "". A caller that overwrites its text with the result loses it on a platform without
    // the check.
    virtual std::string CheckSensitiveWord(const std::string& /*content*/) { return {}; }
    virtual void ShowUnionGameStatic(std::int32_t /*gameType*/, const std::string& /*gameName*/) {}
    virtual void GoUnionGameHomeStatic() {}
    virtual std::int32_t GetGameHomePageEngineStatic() { return 0; }
    virtual std::int32_t IsAllowedUserNotificationStatic() { return 0; }
    virtual void ShowAllowedUserNotificationStatic() {}
    virtual void CancelUserNotificationInfoStatic() {}
    virtual void CreateUserNotificationInfoStatic(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*dateStr*/,
                                                  std::int32_t /*type*/) {}
    virtual void CreateBadgeNumberNotificationInfoStatic(const std::string& /*dateStr*/) {}
    virtual std::string GetPreviousVersion() { return {}; }
    virtual std::int32_t GetNetworkingStateStatic() { return 0; }
    virtual std::string GetShiLingTiShiStatic() { return {}; }
    virtual void SetAppDebugStatic(std::int32_t /*debug*/) {}
    virtual std::int32_t GetAppDebugStatic(std::int32_t /*debugLevel*/) { return 0; }
    virtual bool CanShowOppoGameCenterStatic() { return false; }
    virtual void OpenOppoGameCenterStatic() {}
    virtual std::int32_t GetKeyboardHeightStatic() { return 0; }
    virtual std::int32_t GetPhotoCameraAuthorizationStateStatic(std::int32_t /*ptype*/) { return 0; }
    virtual void ShowPhotoCameraAuthorizationStatic(std::int32_t /*ptype*/) {}
    virtual std::int64_t GetServerTimeByServerTimeZoneStatic() { return 0; }
    virtual std::int32_t GetAppInfoPageVersion() { return 0; }
    virtual void DownloadGoogleAsset(const std::string& /*moduleName*/) {}
    virtual std::string GetGoogleAssetPath(const std::string& /*moduleName*/) { return {}; }
    virtual void GameShowDelayNotify(const std::string& /*jsonStr*/) {}
    virtual void GameClearLocalNotify(const std::string& /*notifyId*/) {}
    virtual bool GameGetNotificationOpenState() { return false; }
    virtual std::string GetGlobeIntent() { return {}; }
    virtual bool IsAutoTestStatic() { return false; }
    virtual void SetUserProperty(const std::string& /*jsonString*/, bool /*isSaveToLocal*/) {}
    virtual void CheckSensitiveWordByUrlStatic(const std::string& /*value*/) {}
    virtual std::string GetGameCDNDomainStatic(const std::string& /*key*/) { return {}; }
    virtual std::string GetGameBizDomainStatic(const std::string& /*gamename*/, const std::string& /*businessName*/) { return {}; }
    virtual std::string GetGameBizIpStatic(const std::string& /*gamename*/, const std::string& /*businessName*/) { return {}; }
    virtual bool CheckCanOpenAppStatic(const std::string& /*packageName*/, const std::string& /*appleUrl*/) { return false; }
    virtual bool OpenJumpAppActionStatic(const std::string& /*packageName*/, const std::string& /*appleUrl*/) { return false; }
    virtual void CheckTestModeStatic() {}
    virtual std::string GetOpenAppUserInfoStatic() { return {}; }
    virtual bool IsSupportLogStatic() { return false; }
    virtual void SetForbiddenBackPressStatic(bool /*forbidden*/) {}
    virtual void FileSelectorStatic(const std::string& /*fileFormat*/) {}
    // Zero stands for "no server time". A caller that subtracts it from a real timestamp gets that
    // whole timestamp as the difference, so test for 0 before calculating.
    virtual std::int64_t GetServerTimeStatic() { return 0; }
    virtual bool IsCurrentVersionOnlineParam() { return false; }
    virtual void StartSettingStatic(const std::string& /*pageTitle*/) {}
    virtual bool IsShowMoreSettingStatic() { return false; }
    // Counterpart of GetGlobeIntent, which is declared further up; the declarations follow slot
    // order, so the two are not to be moved together.
    virtual void SetGlobeIntent(const std::string& /*value*/) {}
    virtual void CheckThirdSensitiveInfoStatic(std::int32_t /*etype*/, const std::string& /*checkInfo*/, const std::string& /*scenestr*/) {}
    virtual std::int64_t GetGoogleAssetTotalSize(const std::string& /*moduleName*/) { return 0; }
    // Both this and the total size are 0 by default, so a progress calculation has to test the
    // total first: an integer 0 / 0 is undefined.
    virtual std::int64_t GetGoogleAssetDownloadSize(const std::string& /*moduleName*/) { return 0; }
    virtual std::int32_t GameGetDevicePerformanceScore() { return 0; }
    virtual std::string GameGetDevicePerformanceJson() { return {}; }
    virtual std::string GetGameNetGroup() { return {}; }

    // 6. Purchases: the purchase manager talks to Java only; none of its operations reach here yet.

    // 7. Mini-game storage: the framework's file manager calls these directly, without the dispatch.
    virtual void WebGlSetStringSync(const std::string& /*key*/, const std::string& /*value*/) {}
    // Returns a copy of the caller's fallback, and the default setter above stores nothing.
    // Setting "level" to "5" and then reading "level" with fallback "0" therefore gives "0".
    virtual std::string WebGlGetStringSync(const std::string& /*key*/, const std::string& defaultValue) { return defaultValue; }

    // 8. Last
    virtual void CleanAllFileCache() {}
    // By default the call simply returns and the game goes on running, so the code after it has to
    // be fit to run.
    virtual void AppQuit() {}
    virtual std::string GetZelId() { return {}; }
};

} // namespace Sdk
