#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/GPAssetPackType.h"
#include "framework/kernel/SDKOpenFunction.h"
#include "framework/kernel/TeamType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {

class ILoginProcedure;

/// What the framework asks of the SDK layer. The SDK layer sits above the framework, so it
/// installs its implementation at start-up; until then (or with the SDK layer absent) every call
/// behaves as with the SDK switched off.
class SdkServices {
public:
    virtual ~SdkServices() = default;

    /// The installed services, or the switched-off ones.
    static SdkServices& Get();
    /// Installs the SDK layer's services; null restores the switched-off ones.
    static void Install(std::shared_ptr<SdkServices> services);

    // Hub and reporting
    virtual void InitSDK() {}
    virtual void SetGameId(int /*gameId*/) {}
    virtual void StartMineGame() {}
    virtual void ReportGMLogOpen() {}
    virtual void Reportclient_error(int /*code*/, const std::string& /*message*/) {}
    /// Network-quality report of one web request: net type, address, result ("1" success,
    /// "0" failure), error code (0 none or time-out, 1 network, 2 HTTP), error text, milliseconds.
    virtual void ReportGameNetInfo(int /*netType*/, const std::string& /*url*/, const std::string& /*result*/,
                                   int /*errorCode*/, const std::string& /*errorMsg*/, int /*time*/) {}
    /// Analytics event: the user data were saved; `info` is the login user id or a placeholder.
    virtual void ReportSaveUserData(const std::string& /*info*/) {}
    /// Analytics event: the login user id changes from `previousId` to `newId`.
    virtual void ReportLoginUserIDChange(const std::string& /*previousId*/, const std::string& /*newId*/) {}
    /// Whether the hub's feature is open; `refresh` asks the platform again. Switched off: false.
    virtual bool GetSDKOpenFunctionState(SDKOpenFunction /*feature*/, bool /*refresh*/) { return false; }
    /// Hands the buttons of a feature to the hub, which shows or hides them by its state.
    virtual void BindFunctionBtn(SDKOpenFunction /*feature*/, const std::vector<engine::GameObject*>& /*buttons*/,
                                 const ObjectArray& /*args*/) {}

    // App information
    /// The app's package name as the platform side reports it. Switched off: empty.
    virtual std::string GetPackageName() { return {}; }
    /// The installed version of the app as the platform side reports it. Switched off: empty.
    virtual std::string GetInstallVersion() { return {}; }
    /// The app's version name as the platform side reports it. Switched off: empty.
    virtual std::string GetVersionName() { return {}; }
    /// The SDK's user id. Switched off: empty.
    virtual std::string GetZelId() { return {}; }
    /// The device id; empty until the platform side knows it. Switched off: empty.
    virtual std::string GetDeviceId() { return {}; }

    // Platform tools
    virtual void AppGameStart_Override() {}
    virtual bool IsSupportLogStatic() { return false; }
    virtual void ShowToast(const std::string& /*message*/) {}
    /// Whether the platform tools manager exists.
    virtual bool HasSDKToolManager() { return false; }
    /// The network (domain) group the platform reports for this release; none with the SDK off.
    virtual std::optional<std::string> GetGameNetGroup() { return std::nullopt; }
    virtual bool IsDebugVer() { return false; }
    virtual bool IsGameHomeOwnEngine() { return false; }
    /// Days since the app's first launch as the platform counts them. Switched off: 0.
    virtual int GetDaysByFirstLaunch() { return 0; }
    /// Whether the platform side has read its game-information table. Switched off: true.
    virtual bool IsGameInfoLoaded() { return true; }
    /// How the platform delivers the game's asset pack. Switched off: no pack.
    virtual GPAssetPackType GetGameAssetType(const std::string& /*gameName*/) { return GPAssetPackType::Disable; }
    /// Local root of the game's asset pack, empty while it is not ready. Switched off: empty.
    virtual std::string GetGoogleAssetPath(const std::string& /*gameName*/) { return {}; }
    /// The game's CDN root of the new kind for `team` (no trailing "/"). Switched off: empty.
    virtual std::string GetGameNewCDNDomainByTeam(TeamType /*team*/) { return {}; }

    // Native sound-effect pool of the platform side
    /// Hands the pool its files: paths each followed by ",".
    virtual void PreloadEffect(const std::string& /*paths*/) {}
    /// Plays one file of the pool; the platform's sound id, 0 when nothing plays. Switched off: 0.
    virtual int PlayEffect(const std::string& /*path*/, bool /*loop*/, float /*pitch*/, float /*pan*/, float /*gain*/) { return 0; }
    virtual void StopEffect(int /*soundId*/) {}
    /// One volume for every sound of the pool.
    virtual void SetEffectsVolume(float /*volume*/) {}
    /// Ends the pool: its sounds stop and its files are let go.
    virtual void End() {}

    // Other-platform storage (mini-game key-value store; absent on this platform)
    /// Stores `value` under `key`; switched off: nothing is stored.
    virtual void WebGlSetStringSync(const std::string& /*key*/, const std::string& /*value*/) {}
    /// The value under `key`; switched off: `defaultValue`.
    virtual std::string WebGlGetStringSync(const std::string& /*key*/, const std::string& defaultValue) {
        return defaultValue;
    }

    // Purchases, ads, accounts, permissions
    virtual void CloseIapProcedure() {}
    /// Whether the ads manager exists.
    virtual bool HasAdsManager() { return false; }
    virtual void SetAdsGameName(const std::string& /*name*/) {}
    virtual void HideBanner() {}
    virtual void ShowUpdateDalogStatic() {}
    virtual void TryRequestPermission(int /*enterHomeCount*/, float /*gameSeconds*/) {}
    virtual void PermissionShutdown() {}
    /// The account layer's current login procedure, or null when there is none.
    virtual ILoginProcedure* LoginProcedure() { return nullptr; }
    /// Whether the account server is in use (a tourist or full account whose login is valid).
    virtual bool IsUseServer() { return false; }
    /// The device's language as the SDK numbers it (0 English, 1 Simplified Chinese, ...).
    virtual int GetLocaleLanguageCode() { return 0; }
    /// The device's region language (1 Simplified Chinese).
    virtual int GetSystemLanguage() { return 0; }
};

} // namespace GameFramework
