// The other platform's SDK of native mini-game mode: every operation of the three-way dispatch
// reaches an installed SDK instead of Java, an SDK that overrides nothing answers empty, and the
// chat-app forwarder sends a once-only event once, across a restart too.
#include "tests/sdk/SdkTestSupport.h"

#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/AppInfoQueries.h"
#include "sdk/hub/ISDK.h"
#include "sdk/hub/WXSdkManager.h"
#include "sdk/report/ReportManager.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/tools/SDKToolCalls.h"

#include <functional>
#include <type_traits>

namespace sdktest {
namespace {

using Names = std::vector<std::string>;

/// Notes each operation it receives (overloads by their argument count) and answers a value
/// no default gives.
class RecordingSdk : public Sdk::ISDK {
public:
    // Names in order of arrival, repeats included. Nothing here empties it, so a test that checks
    // one operation at a time has to clear it before each call.
    Names received;

    // The one override that does not go through Note: it is const and Note is not. Reading the
    // name for a log line therefore leaves received unchanged.
    std::string ToString() const override { return "RecordingSdk"; }
    std::string GetPackageName() override { return Note<std::string>("GetPackageName"); }
    std::string GetVersionName() override { return Note<std::string>("GetVersionName"); }
    std::string GetInstallVersion() override { return Note<std::string>("GetInstallVersion"); }
    // A bool operation answers R(7), which converts to true, while an SDK without overrides
    // answers false. The same holds for each bool override below.
    bool IsInstallVersion() override { return Note<bool>("IsInstallVersion"); }
    std::string GetAppChannel() override { return Note<std::string>("GetAppChannel"); }
    std::int32_t GetAppChannelId() override { return Note<std::int32_t>("GetAppChannelId"); }
    // Void operations use Note's default type and only leave their name. Arguments are dropped
    // here and in the other overrides, so these tests prove which operation arrives, not what it
    // was given.
    void SetAppChannelId(std::int32_t) override { Note("SetAppChannelId"); }
    bool IsFirstStartVer() override { return Note<bool>("IsFirstStartVer"); }
    std::int32_t GetStartNum() override { return Note<std::int32_t>("GetStartNum"); }
    std::int64_t GetFirstInstallTime() override { return Note<std::int64_t>("GetFirstInstallTime"); }
    std::int32_t GetScreenWidth() override { return Note<std::int32_t>("GetScreenWidth"); }
    std::int32_t GetScreenHeight() override { return Note<std::int32_t>("GetScreenHeight"); }
    std::int32_t GetSystemLanguage() override { return Note<std::int32_t>("GetSystemLanguage"); }
    std::string GetDeviceId() override { return Note<std::string>("GetDeviceId"); }
    std::string GetUUID() override { return Note<std::string>("GetUUID"); }
    bool IsWifi() override { return Note<bool>("IsWifi"); }
    std::string GetOsCountryCode() override { return Note<std::string>("GetOsCountryCode"); }
    std::int32_t GetPublishCountryCode() override { return Note<std::int32_t>("GetPublishCountryCode"); }
    std::string GetPhoneInfo() override { return Note<std::string>("GetPhoneInfo"); }
    std::string GetLocalMacAddress() override { return Note<std::string>("GetLocalMacAddress"); }
    std::string GetIDFA() override { return Note<std::string>("GetIDFA"); }
    std::string GetAndroidId() override { return Note<std::string>("GetAndroidId"); }
    std::string GetIMEI() override { return Note<std::string>("GetIMEI"); }
    std::string GetIMSI() override { return Note<std::string>("GetIMSI"); }
    std::int64_t GetAppBuildTime() override { return Note<std::int64_t>("GetAppBuildTime"); }
    void ShowPreferences() override { Note("ShowPreferences"); }
    std::int32_t GetSDAvailableSizeStatic() override { return Note<std::int32_t>("GetSDAvailableSizeStatic"); }
    std::int32_t GetDesignModeStatic() override { return Note<std::int32_t>("GetDesignModeStatic"); }
    bool ShowMoreGameStatic() override { return Note<bool>("ShowMoreGameStatic"); }
    // Answers "other" whatever the key is. Through AppInfoManager this call does not come alone:
    // the manager also reports the lookup, so OnNewEvent/2 follows it in received, and the row in
    // Operations() lists both names.
    std::string GetOnlineConfigParams(const std::string&) override { return Note<std::string>("GetOnlineConfigParams"); }
    std::string GetOnlineConfigParamsByAppVer(const std::string&) override { return Note<std::string>("GetOnlineConfigParamsByAppVer"); }
    void SetGameId(std::int32_t) override { Note("SetGameId"); }
    std::int32_t GetATTrackStateStatic() override { return Note<std::int32_t>("GetATTrackStateStatic"); }
    void ShowAllowedUserATTrackStatic() override { Note("ShowAllowedUserATTrackStatic"); }
    std::int32_t GetDeviceLocalStatic() override { return Note<std::int32_t>("GetDeviceLocalStatic"); }
    void JumpToAppSetting() override { Note("JumpToAppSetting"); }
    // Returns nothing in spite of its name, so there is no value to answer and only the arrival is
    // noted.
    void GetOnlineOsCountryCode() override { Note("GetOnlineOsCountryCode"); }
    std::int32_t GetLocaleLanguageCode() override { return Note<std::int32_t>("GetLocaleLanguageCode"); }
    std::int64_t GetAppLastLaunchTimeStatic() override { return Note<std::int64_t>("GetAppLastLaunchTimeStatic"); }
    std::string GetUmengAppKey() override { return Note<std::string>("GetUmengAppKey"); }
    std::string GetAllOnlineConfigParamsStatic() override { return Note<std::string>("GetAllOnlineConfigParamsStatic"); }
    void OpenPrivacyRecallActStatic() override { Note("OpenPrivacyRecallActStatic"); }
    void JumpToPermissionSettingStatic() override { Note("JumpToPermissionSettingStatic"); }
    bool ShowPrivacyRecallStatic() override { return Note<bool>("ShowPrivacyRecallStatic"); }
    std::int32_t GetLocaleCountryCode() override { return Note<std::int32_t>("GetLocaleCountryCode"); }
    std::string GetChannelInfoStatic() override { return Note<std::string>("GetChannelInfoStatic"); }
    // Overloads share one C++ name, so the number of arguments is added to tell them apart. The
    // rows in Operations() must spell the same suffix: a banner call that reached the wrong
    // overload would leave "ShowBannerStatic/2" where "ShowBannerStatic/1" is expected.
    void ShowBannerStatic(std::int32_t) override { Note("ShowBannerStatic/1"); }
    void ShowBannerStatic(std::int32_t, bool) override { Note("ShowBannerStatic/2"); }
    void HideBannerStatic() override { Note("HideBannerStatic"); }
    void ShowInterstitialStatic(const std::string&) override { Note("ShowInterstitialStatic"); }
    bool IsShowVideoStatic() override { return Note<bool>("IsShowVideoStatic"); }
    bool IsVideoReadyStatic() override { return Note<bool>("IsVideoReadyStatic"); }
    void ShowVideoStatic(std::int32_t) override { Note("ShowVideoStatic"); }
    std::int32_t GetAdsStatusStatic(std::int32_t, std::int32_t) override { return Note<std::int32_t>("GetAdsStatusStatic"); }
    std::int32_t ShowAdsStatic(std::int32_t, std::int32_t, const Rect&, const Rect&, const Rect&, const Color&, const Color&, const Color&) override { return Note<std::int32_t>("ShowAdsStatic"); }
    void RemoveAdsWidgetStatic(std::int32_t) override { Note("RemoveAdsWidgetStatic"); }
    void SetAdsVisibleStatic(std::int32_t, bool) override { Note("SetAdsVisibleStatic"); }
    void SetRemoveAdsStatic() override { Note("SetRemoveAdsStatic"); }
    std::int32_t GetRemoveAdsState() override { return Note<std::int32_t>("GetRemoveAdsState"); }
    bool IsOpenRemoveAds() override { return Note<bool>("IsOpenRemoveAds"); }
    void SetRestoreAdsStatic() override { Note("SetRestoreAdsStatic"); }
    std::int32_t GetVideoStatus() override { return Note<std::int32_t>("GetVideoStatus"); }
    // R(7) gives 7.0f here, which cannot be mistaken for the 0.0f that a float operation answers
    // by default.
    float GetBannerSizeScale(std::int32_t) override { return Note<float>("GetBannerSizeScale"); }
    bool DelayShowBigAdsStatic() override { return Note<bool>("DelayShowBigAdsStatic"); }
    void RequestGameOverBigAdsStatic() override { Note("RequestGameOverBigAdsStatic"); }
    std::int32_t GetDrawVideoButtonStatusStatic() override { return Note<std::int32_t>("GetDrawVideoButtonStatusStatic"); }
    void ShowDrawVideoStatic() override { Note("ShowDrawVideoStatic"); }
    bool ShowInterstitialResult(const std::string&, const std::string&, const std::string&) override { return Note<bool>("ShowInterstitialResult"); }
    bool IsInterstitialReadyStatic(const std::string&, const std::string&) override { return Note<bool>("IsInterstitialReadyStatic"); }
    void RequestVideoStatic(std::int32_t) override { Note("RequestVideoStatic"); }
    bool IsCustomVideoReadyStatic(std::int32_t) override { return Note<bool>("IsCustomVideoReadyStatic"); }
    void SetRemoveVideoAdsStatic() override { Note("SetRemoveVideoAdsStatic"); }
    std::int32_t GetRemoveVideoAdsState() override { return Note<std::int32_t>("GetRemoveVideoAdsState"); }
    void SetRestoreVideoAdsStatic() override { Note("SetRestoreVideoAdsStatic"); }
    bool IsVideoDefaultShowStatic() override { return Note<bool>("IsVideoDefaultShowStatic"); }
    void OnEvent(const std::string&, const std::string&) override { Note("OnEvent/2"); }
    void OnEvent(const std::string&, const std::string&, std::int32_t) override { Note("OnEvent/3"); }
    // The suffix counts arguments and not their types: /2 is an event with a duration, /3 has a
    // label between them.
    void OnEventDuration(const std::string&, std::int32_t) override { Note("OnEventDuration/2"); }
    void OnEventDuration(const std::string&, const std::string&, std::int32_t) override { Note("OnEventDuration/3"); }
    // Notes each call and filters nothing. Both once-only rows in Operations() use the id "e", and
    // each is expected to arrive, so in native mode holding back repeats is left to the installed
    // SDK.
    void OnEventOnlyOnce(const std::string&, const std::string&) override { Note("OnEventOnlyOnce/2"); }
    void OnEventOnlyOnce(const std::string&, const std::string&, std::int32_t) override { Note("OnEventOnlyOnce/3"); }
    void TrackVideoStatic(std::int32_t) override { Note("TrackVideoStatic"); }
    void OnEventHomeApp() override { Note("OnEventHomeApp"); }
    void OnNewEvent(const std::string&) override { Note("OnNewEvent/1"); }
    // Receives the events a test sends itself and also the report that AppInfoManager makes for an
    // online parameter lookup.
    void OnNewEvent(const std::string&, const std::string&) override { Note("OnNewEvent/2"); }
    void OnNewEventOnlyOnce(const std::string&) override { Note("OnNewEventOnlyOnce/1"); }
    void OnNewEventOnlyOnce(const std::string&, const std::string&) override { Note("OnNewEventOnlyOnce/2"); }
    void VibrateStatic(std::int64_t, std::int32_t) override { Note("VibrateStatic"); }
    void ShowToast(const std::string&) override { Note("ShowToast"); }
    void ShowExitDialog() override { Note("ShowExitDialog"); }
    void OpenUrl(const std::string&) override { Note("OpenUrl"); }
    void CopyMsgToClipboard(const std::string&) override { Note("CopyMsgToClipboard"); }
    std::string GetClipboardMsg() override { return Note<std::string>("GetClipboardMsg"); }
    void Copy2SystemDCIM(const std::string&) override { Note("Copy2SystemDCIM"); }
    void GotoAppStore(const std::string&) override { Note("GotoAppStore"); }
    std::string GetNetworkTypeStatic() override { return Note<std::string>("GetNetworkTypeStatic"); }
    bool IsShowPolicy() override { return Note<bool>("IsShowPolicy"); }
    void GotoTermsServiceStatic() override { Note("GotoTermsServiceStatic"); }
    void GotoPrivacyPolicyStatic() override { Note("GotoPrivacyPolicyStatic"); }
    void OpenApp(std::int32_t) override { Note("OpenApp"); }
    bool IsAppInstalled(std::int32_t) override { return Note<bool>("IsAppInstalled"); }
    bool IsShowRealNameRegistration() override { return Note<bool>("IsShowRealNameRegistration"); }
    bool IsShowContactInformation() override { return Note<bool>("IsShowContactInformation"); }
    std::int32_t GetDurationTimeStatic() override { return Note<std::int32_t>("GetDurationTimeStatic"); }
    bool OnlineResStatic() override { return Note<bool>("OnlineResStatic"); }
    void VexGameStart() override { Note("VexGameStart"); }
    void PreloadEffect(const std::string&) override { Note("PreloadEffect"); }
    // The suffix is the full argument count: two for the short form, five for the form with three
    // more floats.
    std::int32_t PlayEffect(const std::string&, bool) override { return Note<std::int32_t>("PlayEffect/2"); }
    std::int32_t PlayEffect(const std::string&, bool, float, float, float) override { return Note<std::int32_t>("PlayEffect/5"); }
    void PauseEffect(std::int32_t) override { Note("PauseEffect"); }
    void ResumeEffect(std::int32_t) override { Note("ResumeEffect"); }
    void StopEffect(std::int32_t) override { Note("StopEffect"); }
    float GetEffectsVolume() override { return Note<float>("GetEffectsVolume"); }
    void SetEffectsVolume(float) override { Note("SetEffectsVolume"); }
    void UnloadEffect(const std::string&) override { Note("UnloadEffect"); }
    void PauseAllEffects() override { Note("PauseAllEffects"); }
    void ResumeAllEffects() override { Note("ResumeAllEffects"); }
    void StopAllEffects() override { Note("StopAllEffects"); }
    void SetAudioFocus(bool) override { Note("SetAudioFocus"); }
    void End() override { Note("End"); }
    std::int32_t GetDaysByFirstLaunch() override { return Note<std::int32_t>("GetDaysByFirstLaunch"); }
    bool IsDebugVersion() override { return Note<bool>("IsDebugVersion"); }
    std::int32_t GetGameBanHaoType() override { return Note<std::int32_t>("GetGameBanHaoType"); }
    void ShowGameBanHao() override { Note("ShowGameBanHao"); }
    std::string CreateQRcodeSyncStatic(const std::string&, std::int32_t, std::int32_t, std::int32_t) override { return Note<std::string>("CreateQRcodeSyncStatic"); }
    void CreateQRcodeAsyncStatic(const std::string&, std::int32_t, std::int32_t, std::int32_t) override { Note("CreateQRcodeAsyncStatic"); }
    std::string CheckSensitiveWord(const std::string&) override { return Note<std::string>("CheckSensitiveWord"); }
    void ShowUnionGameStatic(std::int32_t, const std::string&) override { Note("ShowUnionGameStatic"); }
    void GoUnionGameHomeStatic() override { Note("GoUnionGameHomeStatic"); }
    std::int32_t GetGameHomePageEngineStatic() override { return Note<std::int32_t>("GetGameHomePageEngineStatic"); }
    std::int32_t IsAllowedUserNotificationStatic() override { return Note<std::int32_t>("IsAllowedUserNotificationStatic"); }
    void ShowAllowedUserNotificationStatic() override { Note("ShowAllowedUserNotificationStatic"); }
    void CancelUserNotificationInfoStatic() override { Note("CancelUserNotificationInfoStatic"); }
    void CreateUserNotificationInfoStatic(const std::string&, const std::string&, const std::string&, std::int32_t) override { Note("CreateUserNotificationInfoStatic"); }
    void CreateBadgeNumberNotificationInfoStatic(const std::string&) override { Note("CreateBadgeNumberNotificationInfoStatic"); }
    std::string GetPreviousVersion() override { return Note<std::string>("GetPreviousVersion"); }
    std::int32_t GetNetworkingStateStatic() override { return Note<std::int32_t>("GetNetworkingStateStatic"); }
    std::string GetShiLingTiShiStatic() override { return Note<std::string>("GetShiLingTiShiStatic"); }
    void SetAppDebugStatic(std::int32_t) override { Note("SetAppDebugStatic"); }
    std::int32_t GetAppDebugStatic(std::int32_t) override { return Note<std::int32_t>("GetAppDebugStatic"); }
    bool CanShowOppoGameCenterStatic() override { return Note<bool>("CanShowOppoGameCenterStatic"); }
    void OpenOppoGameCenterStatic() override { Note("OpenOppoGameCenterStatic"); }
    std::int32_t GetKeyboardHeightStatic() override { return Note<std::int32_t>("GetKeyboardHeightStatic"); }
    std::int32_t GetPhotoCameraAuthorizationStateStatic(std::int32_t) override { return Note<std::int32_t>("GetPhotoCameraAuthorizationStateStatic"); }
    void ShowPhotoCameraAuthorizationStatic(std::int32_t) override { Note("ShowPhotoCameraAuthorizationStatic"); }
    std::int64_t GetServerTimeByServerTimeZoneStatic() override { return Note<std::int64_t>("GetServerTimeByServerTimeZoneStatic"); }
    std::int32_t GetAppInfoPageVersion() override { return Note<std::int32_t>("GetAppInfoPageVersion"); }
    void DownloadGoogleAsset(const std::string&) override { Note("DownloadGoogleAsset"); }
    std::string GetGoogleAssetPath(const std::string&) override { return Note<std::string>("GetGoogleAssetPath"); }
    void GameShowDelayNotify(const std::string&) override { Note("GameShowDelayNotify"); }
    void GameClearLocalNotify(const std::string&) override { Note("GameClearLocalNotify"); }
    bool GameGetNotificationOpenState() override { return Note<bool>("GameGetNotificationOpenState"); }
    std::string GetGlobeIntent() override { return Note<std::string>("GetGlobeIntent"); }
    bool IsAutoTestStatic() override { return Note<bool>("IsAutoTestStatic"); }
    void SetUserProperty(const std::string&, bool) override { Note("SetUserProperty"); }
    void CheckSensitiveWordByUrlStatic(const std::string&) override { Note("CheckSensitiveWordByUrlStatic"); }
    std::string GetGameCDNDomainStatic(const std::string&) override { return Note<std::string>("GetGameCDNDomainStatic"); }
    std::string GetGameBizDomainStatic(const std::string&, const std::string&) override { return Note<std::string>("GetGameBizDomainStatic"); }
    std::string GetGameBizIpStatic(const std::string&, const std::string&) override { return Note<std::string>("GetGameBizIpStatic"); }
    bool CheckCanOpenAppStatic(const std::string&, const std::string&) override { return Note<bool>("CheckCanOpenAppStatic"); }
    bool OpenJumpAppActionStatic(const std::string&, const std::string&) override { return Note<bool>("OpenJumpAppActionStatic"); }
    void CheckTestModeStatic() override { Note("CheckTestModeStatic"); }
    std::string GetOpenAppUserInfoStatic() override { return Note<std::string>("GetOpenAppUserInfoStatic"); }
    bool IsSupportLogStatic() override { return Note<bool>("IsSupportLogStatic"); }
    void SetForbiddenBackPressStatic(bool) override { Note("SetForbiddenBackPressStatic"); }
    void FileSelectorStatic(const std::string&) override { Note("FileSelectorStatic"); }
    std::int64_t GetServerTimeStatic() override { return Note<std::int64_t>("GetServerTimeStatic"); }
    bool IsCurrentVersionOnlineParam() override { return Note<bool>("IsCurrentVersionOnlineParam"); }
    void StartSettingStatic(const std::string&) override { Note("StartSettingStatic"); }
    bool IsShowMoreSettingStatic() override { return Note<bool>("IsShowMoreSettingStatic"); }
    void SetGlobeIntent(const std::string&) override { Note("SetGlobeIntent"); }
    void CheckThirdSensitiveInfoStatic(std::int32_t, const std::string&, const std::string&) override { Note("CheckThirdSensitiveInfoStatic"); }
    std::int64_t GetGoogleAssetTotalSize(const std::string&) override { return Note<std::int64_t>("GetGoogleAssetTotalSize"); }
    std::int64_t GetGoogleAssetDownloadSize(const std::string&) override { return Note<std::int64_t>("GetGoogleAssetDownloadSize"); }
    std::int32_t GameGetDevicePerformanceScore() override { return Note<std::int32_t>("GameGetDevicePerformanceScore"); }
    std::string GameGetDevicePerformanceJson() override { return Note<std::string>("GameGetDevicePerformanceJson"); }
    std::string GetGameNetGroup() override { return Note<std::string>("GetGameNetGroup"); }
    void WebGlSetStringSync(const std::string&, const std::string&) override { Note("WebGlSetStringSync"); }
    // Does not look at what WebGlSetStringSync was given, nor at the second argument. An answer of
    // "other" therefore proves that a read came from this SDK and not from a stored copy or the
    // caller's default.
    std::string WebGlGetStringSync(const std::string&, const std::string&) override { return Note<std::string>("WebGlGetStringSync"); }
    // Unlike the operations in Operations(), this one reaches an installed SDK in either mode,
    // which is why it is tested on its own.
    void CleanAllFileCache() override { Note("CleanAllFileCache"); }
    void AppQuit() override { Note("AppQuit"); }
    std::string GetZelId() override { return Note<std::string>("GetZelId"); }

private:
    // Writes the name down, then makes up an answer from the return type alone: "other" for text,
    // 7 for a number, true for bool, nothing for void. Callers with a result must name R, since it
    // cannot be deduced from the argument.
    template <class R = void>
    R Note(const char* name) {
        received.emplace_back(name);
        // The branches have to be if constexpr. With a plain if, each would be compiled for each
        // R, and returning "other" as an int or building a string from 7 does not compile. For
        // void both branches are discarded and the function simply ends.
        if constexpr (std::is_same_v<R, std::string>) return "other";
        else if constexpr (!std::is_void_v<R>) return R(7);
    }
};

/// A platform that offers nothing of its own.
class BareSdk : public Sdk::ISDK {};

// One row of the dispatch table: a call on a manager and what the installed SDK must then have
// noted. It stays an aggregate, so a row can be written as {name, call} and leave received empty.
struct Operation {
    // Serves as the label in failure messages and, when received is empty, as the expected entry.
    // It must then match the text given to Note exactly, suffix included.
    std::string name;
    // Runs the manager operation with fixed arguments and throws its result away. The lambdas
    // capture nothing, so a row can be called at any time and more than once.
    std::function<void()> call;
    /// What the SDK receives when it is more than the operation itself.
    Names received = {};
};

// Dereferences the instance without a check, so it may be used only once the SDK has started.
// SetUp asserts that the instance is there before a test body runs.
Sdk::AdsManager& Ads() { return *Sdk::AdsManager::Instance(); }
// Has the same precondition as Ads(), and SetUp asserts it in the same way.
Sdk::ReportManager& Report() { return *Sdk::ReportManager::Instance(); }

/// Each manager operation that dispatches, with the operation the installed SDK receives.
std::vector<Operation> Operations() {
    using App = Sdk::AppInfoManager;
    using Tools = Sdk::SDKToolManager;
    // Rows come from the SDK's own operation lists where the call is uniform, and by hand for
    // overloads and chosen arguments. Each macro turns an entry into its name as text plus a call,
    // ignoring the Java name and role. A new list entry is thus tested at once, and RecordingSdk
    // must note it under the same name. TOOL_1 to TOOL_4 build arguments from the declared types:
    // decay_t strips const and reference, so const std::string& gives an empty string and
    // std::int32_t gives 0.
    return {
#define APP_QUERY(Name, Java, Type, Role) {#Name, [] { App::Name(); }},
#define APP_ACTION(Name, Java) {#Name, [] { App::Name(); }},
        SDK_APPINFO_QUERIES(APP_QUERY) SDK_APPINFO_ACTIONS(APP_ACTION)
#undef APP_QUERY
#undef APP_ACTION
        {"SetAppChannelId", [] { App::SetAppChannelId(3); }},
        {"GetIDFA", [] { App::GetIDFA(); }},
        {"GetAndroidId", [] { App::GetAndroidId(); }},
        {"GetIMEI", [] { App::GetIMEI(); }},
        {"GetIMSI", [] { App::GetIMSI(); }},
        // The lookup is itself reported.
        {"GetOnlineConfigParams", [] { App::GetOnlineConfigParams("EnShare"); }, {"GetOnlineConfigParams", "OnNewEvent/2"}},
        {"GetOnlineConfigParamsByAppVer", [] { App::GetOnlineConfigParamsByAppVer("EnShare"); }},
        {"SetGameId", [] { App::SetGameId(3001); }},
        {"GetATTrackStateStatic", [] { App::GetATTrackStateStatic(); }},
        {"ShowAllowedUserATTrackStatic", [] { App::ShowAllowedUserATTrackStatic(); }},
        {"GetZelId", [] { App::GetZelId(); }},

        {"ShowBannerStatic/1", [] { Ads().ShowBannerStatic(1); }},
        {"ShowBannerStatic/2", [] { Ads().ShowBannerStatic(1, true); }},
        {"HideBannerStatic", [] { Ads().HideBannerStatic(); }},
        {"ShowInterstitialStatic", [] { Ads().ShowInterstitialStatic("Arena"); }},
        {"IsShowVideoStatic", [] { Ads().IsShowVideoStatic(); }},
        {"IsVideoReadyStatic", [] { Ads().IsVideoReadyStatic(); }},
        {"ShowVideoStatic", [] { Ads().ShowVideoStatic(2); }},
        {"GetAdsStatusStatic", [] { Ads().GetAdsStatusStatic(1, 2); }},
        {"RemoveAdsWidgetStatic", [] { Ads().RemoveAdsWidgetStatic(1); }},
        {"SetAdsVisibleStatic", [] { Ads().SetAdsVisibleStatic(1, false); }},
        {"SetRemoveAdsStatic", [] { Ads().SetRemoveAdsStatic(); }},
        {"GetRemoveAdsState", [] { Ads().GetRemoveAdsState(); }},
        {"IsOpenRemoveAds", [] { Ads().IsOpenRemoveAds(); }},
        {"SetRestoreAdsStatic", [] { Ads().SetRestoreAdsStatic(); }},
        {"GetVideoStatus", [] { Ads().GetVideoStatus(); }},
        {"GetBannerSizeScale", [] { Ads().GetBannerSizeScale(1); }},
        {"DelayShowBigAdsStatic", [] { Ads().DelayShowBigAdsStatic(); }},
        {"RequestGameOverBigAdsStatic", [] { Ads().RequestGameOverBigAdsStatic(); }},
        {"GetDrawVideoButtonStatusStatic", [] { Ads().GetDrawVideoButtonStatusStatic(); }},
        {"ShowDrawVideoStatic", [] { Ads().ShowDrawVideoStatic(); }},
        {"ShowInterstitialResult", [] { Ads().ShowInterstitialResult("Arena", "over", "1"); }},
        {"IsInterstitialReadyStatic", [] { Ads().IsInterstitialReadyStatic("Arena", "1"); }},
        {"RequestVideoStatic", [] { Ads().RequestVideoStatic(2); }},
        {"IsCustomVideoReadyStatic", [] { Ads().IsCustomVideoReadyStatic(2); }},
        {"SetRemoveVideoAdsStatic", [] { Ads().SetRemoveVideoAdsStatic(); }},
        {"GetRemoveVideoAdsState", [] { Ads().GetRemoveVideoAdsState(); }},
        {"SetRestoreVideoAdsStatic", [] { Ads().SetRestoreVideoAdsStatic(); }},
        {"IsVideoDefaultShowStatic", [] { Ads().IsVideoDefaultShowStatic(); }},

        {"OnEvent/2", [] { Report().OnEvent("e", "l"); }},
        {"OnEvent/3", [] { Report().OnEvent("e", "l", 2); }},
        {"OnEventDuration/2", [] { Report().OnEventDuration("e", 20); }},
        {"OnEventDuration/3", [] { Report().OnEventDuration("e", "l", 20); }},
        {"OnEventOnlyOnce/2", [] { Report().OnEventOnlyOnce("e", "l"); }},
        {"OnEventOnlyOnce/3", [] { Report().OnEventOnlyOnce("e", "l", 2); }},
        {"TrackVideoStatic", [] { Report().TrackVideoStatic(1); }},
        {"OnEventHomeApp", [] { Report().OnEventHomeApp(); }},
        {"OnNewEvent/1", [] { Report().OnNewEvent("e"); }},
        {"OnNewEvent/2", [] { Report().OnNewEvent("e", "{}"); }},
        {"OnNewEventOnlyOnce/1", [] { Report().OnNewEventOnlyOnce("e"); }},
        {"OnNewEventOnlyOnce/2", [] { Report().OnNewEventOnlyOnce("e", "{}"); }},

#define TOOL_QUERY(Name, Java, Type, Role) {#Name, [] { Tools::Name(); }},
#define TOOL_ACTION(Name, Java, Role) {#Name, [] { Tools::Name(); }},
#define TOOL_1(Name, Java, R, T1, a1, Role) {#Name, [] { Tools::Name(std::decay_t<T1>{}); }},
#define TOOL_2(Name, Java, R, T1, a1, T2, a2, Role) {#Name, [] { Tools::Name(std::decay_t<T1>{}, std::decay_t<T2>{}); }},
#define TOOL_3(Name, Java, R, T1, a1, T2, a2, T3, a3, Role) \
    {#Name, [] { Tools::Name(std::decay_t<T1>{}, std::decay_t<T2>{}, std::decay_t<T3>{}); }},
#define TOOL_4(Name, Java, R, T1, a1, T2, a2, T3, a3, T4, a4, Role) \
    {#Name, [] { Tools::Name(std::decay_t<T1>{}, std::decay_t<T2>{}, std::decay_t<T3>{}, std::decay_t<T4>{}); }},
        SDK_TOOL_QUERIES(TOOL_QUERY) SDK_TOOL_ACTIONS(TOOL_ACTION) SDK_TOOL_CALLS1(TOOL_1) SDK_TOOL_CALLS2(TOOL_2)
            SDK_TOOL_CALLS3(TOOL_3) SDK_TOOL_CALLS4(TOOL_4)
#undef TOOL_QUERY
#undef TOOL_ACTION
#undef TOOL_1
#undef TOOL_2
#undef TOOL_3
#undef TOOL_4
        {"PlayEffect/2", [] { Tools::PlayEffect("hit", false); }},
        {"PlayEffect/5", [] { Tools::PlayEffect("hit", false, 1, 0, 1); }},
        {"StopEffect", [] { Tools::StopEffect(3); }},
        {"GetEffectsVolume", [] { Tools::GetEffectsVolume(); }},
        {"GetServerTimeByServerTimeZoneStatic", [] { Tools::GetServerTimeByServerTimeZoneStatic(); }},
        {"CanShowOppoGameCenterStatic", [] { Tools::CanShowOppoGameCenterStatic(); }},
        {"GetOpenAppUserInfoStatic", [] { Tools::GetOpenAppUserInfoStatic(); }},
        {"IsAllowedUserNotificationStatic", [] { Tools::IsAllowedUserNotificationStatic(); }},
        {"ShowAllowedUserNotificationStatic", [] { Tools::ShowAllowedUserNotificationStatic(); }},
        {"CancelUserNotificationInfoStatic", [] { Tools::CancelUserNotificationInfoStatic(); }},
        {"CreateUserNotificationInfoStatic", [] { Tools::CreateUserNotificationInfoStatic("t", "c", "2027-01-01 10:00:00", 1); }},
        {"CreateBadgeNumberNotificationInfoStatic", [] { Tools::CreateBadgeNumberNotificationInfoStatic("2027-01-01 10:00:00"); }},
    };
}

// Fixture with a started SDK in which a test chooses two things for itself: which SDK is installed
// and whether native mode is on. TearDown takes back the services and the chat-app handler, which
// are static and would otherwise outlive the test.
class OtherPlatformSdkTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartSdk();
        // A fatal failure in SetUp keeps the test body from running, so Ads() and Report() never
        // dereference a null instance.
        ASSERT_NE(Sdk::AdsManager::Instance(), nullptr);
        ASSERT_NE(Sdk::ReportManager::Instance(), nullptr);
    }
    void TearDown() override {
        // Removes the services that InstallFrameworkBridge put in place, and does so for tests
        // that installed none as well. Both static hooks are cleared before the base fixture takes
        // its own parts down.
        GameFramework::SdkServices::Install(nullptr);
        Sdk::WXSdkManager::Init(nullptr);
        SdkTest::TearDown();
    }
    // Installs a fresh recorder and hands it out by reference. The local shared pointer ends with
    // this function, so the reference is good only while the SDK keeps its own share, that is,
    // until another SDK is installed or the hub lets go of this one.
    RecordingSdk& Install() {
        auto sdk = std::make_shared<RecordingSdk>();
        Sdk::ROZOVAZadezev::Instance()->OtherPlatformSdk(sdk);
        return *sdk;
    }
    // Switches the static platform setting that the dispatch reads: on selects RPWebGL_DY, off
    // selects RPAndroid. Installing an SDK does not change the mode, so each test that depends on
    // it sets both.
    static void NativeMode(bool on) {
        GameFramework::AppSetting::EPlatformType = on ? GameFramework::EReleasePlatform::RPWebGL_DY : GameFramework::EReleasePlatform::RPAndroid;
    }
};

// Walks the whole table and checks each row from two sides: the installed SDK got exactly the
// expected names, and the Java side got nothing.
TEST_F(OtherPlatformSdkTest, NativeModeSendsEveryDispatchedOperationToTheInstalledSdkAndNoneToJava) {
    RecordingSdk& sdk = Install();
    NativeMode(true);
    // The temporary vector lives until the loop ends, so the reference to each row stays valid.
    for (const Operation& op : Operations()) {
        // Both records are emptied for each row. Otherwise the names of earlier rows, and the Java
        // calls made while the SDK started, would be counted against this operation.
        sdk.received.clear();
        app.ClearCalls();
        op.call();
        // Compares whole lists, so an extra, repeated or reordered call fails too.
        // HideBannerStatic has no list of its own and must leave {"HideBannerStatic"};
        // GetOnlineConfigParams must leave its own name followed by "OnNewEvent/2".
        EXPECT_EQ(sdk.received, op.received.empty() ? Names{op.name} : op.received) << op.name;
        // The text after << is evaluated only when the check fails, that is, when there is at
        // least one call. That is what makes front() valid here.
        EXPECT_TRUE(app.Calls().empty()) << op.name << " also went to Java, first " << app.Calls().front().method;
    }
}

// Runs the same table in Android mode with a recorder installed, to show that installing an SDK is
// not enough to redirect calls.
TEST_F(OtherPlatformSdkTest, OutsideNativeModeTheInstalledSdkIsIgnored) {
    RecordingSdk& sdk = Install();
    NativeMode(false);
    // Nothing is cleared between the rows, so one check after the loop covers them all.
    for (const Operation& op : Operations()) op.call();
    EXPECT_TRUE(sdk.received.empty()) << sdk.received.front();
    // An empty recorder alone would also fit calls that went nowhere. These two samples, one from
    // AppInfoManager and one from SDKToolManager, show that the operations did reach Java.
    EXPECT_FALSE(app.CallsOf("getVersionName").empty());
    EXPECT_FALSE(app.CallsOf("showToast").empty());
    // Clearing the file cache asks an installed SDK whatever the mode.
    Sdk::SDKToolManager::CleanAllFileCache();
    // The recorder was still empty after the loop, so this single name comes from the call above.
    // For the same reason CleanAllFileCache cannot become a row of Operations(): the check after
    // the loop would then fail.
    EXPECT_EQ(sdk.received, Names{"CleanAllFileCache"});
}

// Checks what callers see when the installed SDK overrides nothing: the empty value of each return
// type, with no falling back to Java.
TEST_F(OtherPlatformSdkTest, AnSdkOfferingNothingAnswersEmptyAndTheStoredTextsDefault) {
    Sdk::ROZOVAZadezev::Instance()->OtherPlatformSdk(std::make_shared<BareSdk>());
    NativeMode(true);
    // Forgets the Java calls made during start, so the last check of this test speaks only for the
    // reads below.
    app.ClearCalls();
    EXPECT_EQ(Sdk::AppInfoManager::GetVersionName(), "");
    EXPECT_EQ(Sdk::AppInfoManager::GetStartNum(), 0);
    EXPECT_FALSE(Sdk::SDKToolManager::IsDebugVersion());
    EXPECT_EQ(Sdk::SDKToolManager::GetEffectsVolume(), 0.0f);
    EXPECT_EQ(Sdk::SDKToolManager::GetGoogleAssetTotalSize("pack"), 0);
    EXPECT_FALSE(Ads().IsVideoReadyStatic());
    // SdkServices has to be connected to the SDK before the next line can read a stored text
    // through it.
    Sdk::InstallFrameworkBridge();
    // With nothing stored, the caller's own default comes back: "12" goes in as the second
    // argument and "12" is the answer. RecordingSdk would answer "other" here.
    EXPECT_EQ(GameFramework::SdkServices::Get().WebGlGetStringSync("best", "12"), "12");
    // Covers all the reads above at once, including the one made through SdkServices.
    EXPECT_TRUE(app.Calls().empty()) << app.Calls().front().method;
}

// Follows a write and a read through the services that the framework sees, down to the installed
// SDK.
TEST_F(OtherPlatformSdkTest, TheFileManagersStoreGoesStraightToTheSdk) {
    RecordingSdk& sdk = Install();
    NativeMode(true);
    Sdk::InstallFrameworkBridge();
    GameFramework::SdkServices::Get().WebGlSetStringSync("best", "12");
    // "12" was just written and the default is empty, yet the answer is "other". The value
    // therefore comes from the SDK and not from a copy kept on the way.
    EXPECT_EQ(GameFramework::SdkServices::Get().WebGlGetStringSync("best", ""), "other");
    // received was not cleared after Install, so the list also shows that switching the mode and
    // connecting the bridge send the SDK nothing.
    EXPECT_EQ(sdk.received, (Names{"WebGlSetStringSync", "WebGlGetStringSync"}));
}

/// The chat-app platform's side, keeping the events it was sent.
class RecordingHandler : public Sdk::WXSdkHandler {
public:
    // Each entry is the event id, a space and the JSON text, such as "level_first {}", so one
    // comparison checks both. The list grows through the whole test and is not cleared at the
    // simulated restart.
    Names events;
    void Update() override {}
    void CreateBanner(const std::vector<Sdk::WXCreateBannerAdParam>&) override {}
    void CreateInterstitial(const std::vector<Sdk::WXCreateInterstitialAdParam>&) override {}
    void CreateVideo(const std::vector<Sdk::WXCreateRewardedVideoAdParam>&) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial() override {}
    // Drops the callback without calling it, so a video shown through this handler never reports
    // an end.
    void ShowVideo(std::function<void(const std::string&, bool)>) override {}
    // Always true, to differ from the false that WXSdkManager answers while no handler is set.
    bool AdsIsReady() override { return true; }
    void ReportEventNow(const std::string&, const std::string&) override {}
    void ReportEventCount(const std::string&, const std::string&, int) override {}
    // Once-only events arrive here as plain events. The handler knows nothing of repeats:
    // WXSdkManager decides before the call, so whatever it lets through is recorded.
    void OnNewEvent(const std::string& eventId, const std::string& json) override { events.push_back(eventId + " " + json); }
    void ShareAppMessage(const std::string&, const std::string&) override {}
    // Puts the key into the answer, so the test can tell that the key was passed on and that the
    // text came from this handler.
    std::string GetOnlineConfigParams(const std::string& key) override { return "wx:" + key; }
    void ShowToast(const std::string&) override {}
    std::shared_ptr<Sdk::WXAccountInfo> GetAccountInfoSync() override { return nullptr; }
};

// Goes through three stages: no handler, a handler set, and a restart with the same handler. An id
// counts as used from its first call, whether or not anything could be sent at that time.
TEST_F(OtherPlatformSdkTest, AChatAppOnceOnlyEventIsSentOnceAndRemembersItsIdAcrossARestart) {
    // Without a handler the questions are answered with false and empty text instead of failing,
    // and the readiness question leaves a log line.
    EXPECT_FALSE(Sdk::WXSdkManager::AdsIsReady());
    EXPECT_TRUE(Logged("微信广告实例未初始化"));
    EXPECT_EQ(Sdk::WXSdkManager::GetOnlineConfigParams("k"), "");
    // Without a handler the id is still kept.
    Sdk::WXSdkManager::OnNewEventOnlyOnce("share_first", "{}");

    // The test keeps its own share of the handler, so it can read events after Init has taken the
    // pointer.
    auto handler = std::make_shared<RecordingHandler>();
    Sdk::WXSdkManager::Init(handler);
    EXPECT_TRUE(Sdk::WXSdkManager::AdsIsReady());
    EXPECT_EQ(Sdk::WXSdkManager::GetOnlineConfigParams("k"), "wx:k");
    Sdk::WXSdkManager::OnNewEventOnlyOnce("login_first", R"({"a":1})");
    // Same id with other JSON. It is held back, so the id alone decides and the first content,
    // {"a":1}, is the one that was sent.
    Sdk::WXSdkManager::OnNewEventOnlyOnce("login_first", R"({"a":2})");
    // Also held back, although this handler never saw it: the id was used up by the call made
    // before Init.
    Sdk::WXSdkManager::OnNewEventOnlyOnce("share_first", "{}");
    // Three calls since Init, one event: the second login_first and share_first were both stopped.
    EXPECT_EQ(handler->events, Names{R"(login_first {"a":1})"});
    EXPECT_TRUE(Logged("WX：单次上报事件[login_first]已经上报过"));

    // A new start reads the ids back from the cache file.
    Sdk::CashDataUtility::Reset();
    // Reset stands for the end of the process, and loading brings back what had been written to
    // the file. The ids must have been saved by then, or login_first would count as new and go out
    // a second time.
    Sdk::CashDataUtility::LoadCashData();
    Sdk::WXSdkManager::OnNewEventOnlyOnce("login_first", "{}");
    // An id not used before still passes after the restart, so the restored list blocks only its
    // own entries.
    Sdk::WXSdkManager::OnNewEventOnlyOnce("level_first", "{}");
    EXPECT_EQ(handler->events, (Names{R"(login_first {"a":1})", "level_first {}"}));
    // Ids stand in the order of their first use and once each: six calls leave three entries.
    // share_first comes first because it was noted before there was a handler.
    EXPECT_EQ(Sdk::CashDataUtility::SDKCashData().OnceReportKeys, (Names{"share_first", "login_first", "level_first"}));
}

} // namespace
} // namespace sdktest
