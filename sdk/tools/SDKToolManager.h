#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "framework/kernel/GPAssetPackType.h"
#include "framework/kernel/TeamType.h"
#include "sdk/tools/GameInfo.h"
#include "sdk/tools/NotifyData.h"
#include "sdk/tools/NotifyParams.h"
#include "sdk/tools/SDKToolCalls.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Sdk {

/// The external text check's verdict.
struct CheckSensitiveReult {
    bool IsOk = false;
};

/// Kinds of CDN domain.
enum class CdnType { Old = 0, New = 1 };

/// Platform tools: a component of the hub object. It settles at creation whether this is a debug
/// build, tells the platform the game started, runs the tester gate, forwards the platform's small
/// services and their answers, and owns the sound pool's calls, local notifications, server
/// domains and asset packs. Every platform operation dispatches (switched off: no call and the
/// empty answer; native mini-game mode with an ISDK: the ISDK; else Java). Main thread.
class SDKToolManager : public engine::Behaviour {
    ENGINE_TYPE("Sdk.SDKToolManager")

public:
    using DownloadResult = std::function<void(const std::string& moduleName, int code)>;
    using DownloadProgress = std::function<void(const std::string& moduleName, std::int64_t downloaded, std::int64_t total)>;

    /// The component, or null before the hub's start-up added it.
    static SDKToolManager* Instance();

    /// The build is a debug (test) build; fixed at creation.
    bool IsDebugVer = false;
    /// Test-domain mode is on; decided at the first frame.
    bool IsActiveD = false;
    /// The platform's last test-mode answer said the device is in test mode.
    bool IntranetResult = false;
    /// The platform's test-mode answer arrived since the last request.
    bool IsIntranetCheckOver = false;
    std::function<void(const std::string&)> QRcodeCallback;
    std::function<void(const CheckSensitiveReult&)> CheckThirdSensitiveInfoCallBack;
    std::function<void(int type, int result)> ShowPhotoCameraAuthorizationCallback;
    std::function<void(const std::string&)> fileSelectorCallBack;

    // Plain platform operations
#define SDK_TOOL_MANAGER_QUERY(Name, Java, Type, Role) static Type Name();
#define SDK_TOOL_MANAGER_ACTION(Name, Java, Role) static void Name();
#define SDK_TOOL_MANAGER_1(Name, Java, R, T1, a1, Role) static R Name(T1 a1);
#define SDK_TOOL_MANAGER_2(Name, Java, R, T1, a1, T2, a2, Role) static R Name(T1 a1, T2 a2);
#define SDK_TOOL_MANAGER_3(Name, Java, R, T1, a1, T2, a2, T3, a3, Role) static R Name(T1 a1, T2 a2, T3 a3);
#define SDK_TOOL_MANAGER_4(Name, Java, R, T1, a1, T2, a2, T3, a3, T4, a4, Role) static R Name(T1 a1, T2 a2, T3 a3, T4 a4);
    SDK_TOOL_QUERIES(SDK_TOOL_MANAGER_QUERY)
    SDK_TOOL_ACTIONS(SDK_TOOL_MANAGER_ACTION)
    SDK_TOOL_CALLS1(SDK_TOOL_MANAGER_1)
    SDK_TOOL_CALLS2(SDK_TOOL_MANAGER_2)
    SDK_TOOL_CALLS3(SDK_TOOL_MANAGER_3)
    SDK_TOOL_CALLS4(SDK_TOOL_MANAGER_4)
#undef SDK_TOOL_MANAGER_QUERY
#undef SDK_TOOL_MANAGER_ACTION
#undef SDK_TOOL_MANAGER_1
#undef SDK_TOOL_MANAGER_2
#undef SDK_TOOL_MANAGER_3
#undef SDK_TOOL_MANAGER_4
    static std::int64_t GetServerTimeByServerTimeZoneStatic();
    /// Logs its answer.
    static bool CanShowOppoGameCenterStatic();
    static std::string GetOpenAppUserInfoStatic();
    /// Logs, then asks the other-platform SDK whenever the hub holds one.
    static void CleanAllFileCache();

    // Tools with logic of their own
    /// The boot chain calls it when its loading screen opens.
    static void VexGameStart_Override();
    /// Vibrates only while the stored vibration setting is on.
    static void VibrateStatic_Override(std::int64_t milliseconds, std::int32_t shakeLevel);
    /// The server-zone time minus eight hours; 0 when the platform answers 0.
    static std::int64_t GetServerTimeByServerTimeZone();
    static std::int64_t GetServerTimeStaticZeroZone();
    /// An empty title becomes "更多设置" on a Chinese-market phone.
    static void StartSettingStatic_M(const std::string& pageTitle);
    static bool IsGameHomeInEngine();
    static void AppQuit();
    void FileSelector(const std::string& fileFormat, std::function<void(const std::string&)> callBack);
    void createQRcodeAsyncStatic_Override(const std::string& content, int widthPix, int heightPix, int padding,
                                          std::function<void(const std::string&)> callback);
    void CheckThirdSensitiveInfo_M(const std::string& checkInfo, std::function<void(const CheckSensitiveReult&)> callBack, int etype,
                                   const std::string& scenestr);
    void ShowPhotoCameraAuthorizationStatic_Override(int type, std::function<void(int, int)> Result);

    // Tester gate
    /// Whether the tester overlays may open: true at once in a debug build, else after the
    /// platform's test-mode answer, overridden by the online parameter "gm_tool_param".
    engine::Task<bool> IsCanShowGM();
    /// Asks the platform for its test mode without waiting.
    void IsIntranet();

    // Native sound-effect pool (operations without a Java log line)
    static std::int32_t PlayEffect(const std::string& path, bool isLoop);
    static std::int32_t PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain);
    static void StopEffect(std::int32_t soundId);
    /// Logs its answer.
    static float GetEffectsVolume();

    // Local notifications
    /// Hands the platform the notification as its JSON object.
    static void CreateNotify(const NotifyData& notifyData);
    static void ClearNotify(const std::string& NotifyId);
    /// The extras the platform started the app with.
    static NotifyParams GetNotifyParams();
    /// Served only by other platforms: 1 when the user allows notifications.
    static std::int32_t IsAllowedUserNotificationStatic();
    static void ShowAllowedUserNotificationStatic();
    static void CreateUserNotificationInfoStatic(const std::string& title, const std::string& content, const std::string& dateStr,
                                                 std::int32_t type);
    static void CreateBadgeNumberNotificationInfoStatic(const std::string& dateStr);
    static void CancelUserNotificationInfoStatic();
    static void CreateUserNotificationInfoStatic_Override(const std::string& title, const std::string& content, const std::string& dateStr,
                                                          std::int32_t type);
    static void CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr);
    static void CheckAllowedUserNotification();

    // Server domains and asset packs
    /// Test-domain mode from the online parameter "NetDType" (first frame).
    void InitConfig();
    std::string GetGameBizDomainStatic_Override(const std::string& gamename, int dType, const std::string& businessName) const;
    static std::optional<std::string> GetGameCDNDomainStatic_Override(CdnType cdnType);
    /// The patch server's CDN base path for the team.
    static std::string GetGameNewCDNDomainByTeam(GameFramework::TeamType teamType);
    GameFramework::GPAssetPackType GetGameAssetType(const std::string& GameName) const;
    /// 0 not on the device, 1 on the device or not split, 2 downloading.
    int GetGameAssetState(const std::string& GameName);
    void DownGameAsset(const std::string& GameName);
    /// Reads "/GADConfig" from the streaming assets.
    engine::Routine LoadGameInfo();
    /// Whether the asset-pack table's read has ended (with or without success).
    static bool GameInfoReadOver() { return m_gameInfoReadOver; }
    const std::map<std::string, GameInfo>* GameInfos() const { return dicGameInfo ? &*dicGameInfo : nullptr; }
    const std::map<std::string, int>& DowningGameAssets() const { return downingGameAssets; }
    int AddDownloadGoogleAssetResultCallBack(DownloadResult callback);
    void RemoveDownloadGoogleAssetResultCallBack(int id);
    int AddDownloadGoogleAssetProgressEvent(DownloadProgress callback);
    void RemoveDownloadGoogleAssetProgressEvent(int id);

    // Answers of the platform
    void checkTestModeCallback(const std::string& data);
    void createQRcodeCallback(const std::string& data);
    void checkThirdSensitiveInfoCallback(const std::string& data);
    void showPhotoCameraAuthorizationCallback(const std::string& data);
    void serverFileSelectorCallBack(const std::string& data);
    void downloadGoogleAssetSuccessCallBack(const std::string& data);
    void downloadGoogleAssetFailCallBack(const std::string& data);
    void downloadGoogleAssetScheduleCallBack(const std::string& data);

    /// Back to the state of a new process (tests, a new boot).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::map<std::string, int> downingGameAssets;
    std::optional<std::map<std::string, GameInfo>> dicGameInfo;
    static inline bool m_gameInfoReadOver = false;
    std::map<int, DownloadResult> m_downloadGoogleAssetResultCallBack;
    std::map<int, DownloadProgress> m_downloadGoogleAssetProgressCallBack;
    int m_nextCallbackId = 1;
};

} // namespace Sdk
