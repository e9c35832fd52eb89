/*
 * Connects the framework's SdkServices interface to the SDK managers. InstallFrameworkBridge hands
 * a Bridge object to SdkServices::Install, and a virtual call that reaches it is passed on to a
 * static manager function or to a manager's instance. Bridge has no fields, so whatever must
 * outlast a call lives in the managers and the hub. Some answers are decided here instead of
 * forwarded: where a manager or hub pointer may be null, or the SDK layer is switched off, the
 * method supplies the fallback itself.
 */
#include "sdk/FrameworkBridge.h"

#include "framework/data/AppSetting.h"
#include "framework/kernel/SdkServices.h"
#include "framework/startup/GameFrameWorkMono.h"
#include "sdk/user/AppUserManager.h"
#include "sdk/iap/IapManager.h"
#include "sdk/tools/PermissionMgr.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"

namespace Sdk {

using GameFramework::AppSetting;

namespace {
// The unnamed namespace keeps this type local to the source, so other code reaches it only through
// the SdkServices interface.
class Bridge : public GameFramework::SdkServices {
public:
    void InitSDK() override {
        ROZOVAZadezev::InitSDK();
        // The app-information start-up: the framework's pause arbiter starts right after the
        // SDK layer, once per process (InitSDK runs again at every game start of a collection).
        auto* arbiter = GameFramework::GameFrameWorkMono::Instance();
        // The test reads the arbiter's own state, not a flag kept here, so an arbiter that is
        // already active for another reason also suppresses Init. The hub's InitSDK above has no
        // such guard and runs at each call.
        if (!arbiter->IsActive()) GameFramework::GameFrameWorkMono::Init();
    }
    void SetGameId(int gameId) override { AppInfoManager::SetGameId(gameId); }
    void StartMineGame() override { ReportManager::Instance()->StartMineGame(); }
    void ReportGMLogOpen() override { ReportManager::Instance()->ReportGMLogOpen(); }
    void Reportclient_error(int code, const std::string& message) override {
        ReportManager::Instance()->Reportclient_error(code, message);
    }
    void ReportSaveUserData(const std::string& info) override { ReportManager::Instance()->ReportSaveUserData(info); }
    void ReportLoginUserIDChange(const std::string& previousId, const std::string& newId) override {
        ReportManager::Instance()->ReportLoginUserIDChange(previousId, newId);
    }
    bool GetSDKOpenFunctionState(GameFramework::SDKOpenFunction feature, bool refresh) override {
        return ROZOVAZadezev::Instance()->GetSDKOpenFunctionState(feature, refresh);
    }
    void BindFunctionBtn(GameFramework::SDKOpenFunction feature, const std::vector<engine::GameObject*>& buttons,
                         const GameFramework::ObjectArray& args) override {
        ROZOVAZadezev::Instance()->BindFunctionBtn(feature, buttons, args);
    }
    std::string GetPackageName() override { return AppInfoManager::GetPackageName(); }
    std::string GetInstallVersion() override { return AppInfoManager::GetInstallVersion(); }
    int GetLocaleLanguageCode() override { return AppInfoManager::GetLocaleLanguageCode(); }
    int GetSystemLanguage() override { return AppInfoManager::GetSystemLanguage(); }
    std::string GetGameNewCDNDomainByTeam(GameFramework::TeamType team) override {
        return SDKToolManager::GetGameNewCDNDomainByTeam(team);
    }
    // The two sides use different names here, so a search for the framework's name does not find
    // the manager function; IsGameHomeOwnEngine and PermissionShutdown below are renamed in the
    // same way.
    void AppGameStart_Override() override { SDKToolManager::VexGameStart_Override(); }
    bool IsSupportLogStatic() override { return SDKToolManager::IsSupportLogStatic(); }
    void ShowToast(const std::string& message) override { SDKToolManager::ShowToast(message); }
    // Lets a caller tell a missing tools manager from a real answer, since IsDebugVer and
    // GetGameAssetType hide that case behind a fallback.
    bool HasSDKToolManager() override { return SDKToolManager::Instance() != nullptr; }
    std::optional<std::string> GetGameNetGroup() override {
        // The switch is checked first, so the manager is not asked at all while the SDK is
        // ignored. The nullopt means "no group", which stays distinct from an empty group name.
        if (AppSetting::IsIgnoreSDK) return std::nullopt;
        return SDKToolManager::GetGameNetGroup();
    }
    // Without the tools manager nothing reports a release build, as with the SDK switched off.
    bool IsDebugVer() override {
        SDKToolManager* tools = SDKToolManager::Instance();
        // The null test must stay left of ||: it gives true for a missing manager and also keeps
        // IsDebugVer from being read through null. With a manager present its flag decides, so
        // false there gives false.
        return !tools || tools->IsDebugVer;
    }
    bool IsGameHomeOwnEngine() override { return SDKToolManager::IsGameHomeInEngine(); }
    int GetDaysByFirstLaunch() override { return SDKToolManager::GetDaysByFirstLaunch(); }
    // Without the tools component nobody reads the table, so there is nothing to wait for.
    bool IsGameInfoLoaded() override { return !SDKToolManager::Instance() || SDKToolManager::GameInfoReadOver(); }
    GameFramework::GPAssetPackType GetGameAssetType(const std::string& gameName) override {
        SDKToolManager* tools = SDKToolManager::Instance();
        // Disable is the answer for a missing manager, so callers get a valid enum value and need
        // no null case of their own.
        return tools ? tools->GetGameAssetType(gameName) : GameFramework::GPAssetPackType::Disable;
    }
    std::string GetGoogleAssetPath(const std::string& gameName) override { return SDKToolManager::GetGoogleAssetPath(gameName); }
    void PreloadEffect(const std::string& paths) override { SDKToolManager::PreloadEffect(paths); }
    // The returned id is what StopEffect takes. The bridge keeps no copy, so the caller must hold
    // on to it for as long as it may want to stop the sound.
    int PlayEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        return SDKToolManager::PlayEffect(path, loop, pitch, pan, gain);
    }
    void StopEffect(int soundId) override { SDKToolManager::StopEffect(soundId); }
    void SetEffectsVolume(float volume) override { SDKToolManager::SetEffectsVolume(volume); }
    void End() override { SDKToolManager::End(); }
    // The other platform's storage, asked directly, without the dispatch.
    void WebGlSetStringSync(const std::string& key, const std::string& value) override {
        // Both the hub and its other-platform SDK may be null; in either case the write is dropped
        // and the caller is not told.
        if (ROZOVAZadezev* hub = ROZOVAZadezev::Existing())
            if (ISDK* sdk = hub->otherPlatformSdk()) sdk->WebGlSetStringSync(key, value);
    }
    std::string WebGlGetStringSync(const std::string& key, const std::string& defaultValue) override {
        // With an SDK present its answer is returned as it is, and the default is passed along for
        // it to use. Without one the default comes back: setting "k" to "v" and then reading "k"
        // with default "d" gives "d".
        if (ROZOVAZadezev* hub = ROZOVAZadezev::Existing())
            if (ISDK* sdk = hub->otherPlatformSdk()) return sdk->WebGlGetStringSync(key, defaultValue);
        return defaultValue;
    }
    void CloseIapProcedure() override { IapManager::Instance()->CloseIapProcedure(); }
    bool HasAdsManager() override { return AdsManager::Instance() != nullptr; }
    void SetAdsGameName(const std::string& name) override {
        // The name is not kept when there is no ads manager, so it has to be set again once one
        // exists.
        if (auto* ads = AdsManager::Instance()) ads->GameName = name;
    }
    void HideBanner() override {
        if (auto* ads = AdsManager::Instance()) ads->HideBanner();
    }
    void ShowUpdateDalogStatic() override { AppUserManager::ShowUpdateDalogStatic(); }
    void TryRequestPermission(int count, float seconds) override { PermissionMgr::TryRequestPermission(count, seconds); }
    void PermissionShutdown() override { PermissionMgr::ResetPermissions(); }
    // LoginProcedure and IsUseServer keep their switched-off answers: the account layer has no
    // login procedure and no server yet.
};
} // namespace

// The shared_ptr made here is handed straight to Install, and nothing in this source keeps another
// reference. Call this before framework code that depends on these answers. Since Bridge carries
// no state, installing a fresh one loses no data.
void InstallFrameworkBridge() { GameFramework::SdkServices::Install(std::make_shared<Bridge>()); }

} // namespace Sdk
