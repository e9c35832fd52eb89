#include "sdk/start/FrameworkBridge.h"

#include "framework/data/AppSetting.h"
#include "framework/kernel/SdkServices.h"
#include "framework/net/server/ServerReport.h"
#include "framework/startup/GameFrameWorkMono.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/iap/IapManager.h"
#include "sdk/report/ReportManager.h"
#include "sdk/report/events/ReportEvents.h"
#include "sdk/start/RegisterTypes.h"
#include "sdk/tools/PermissionMgr.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/user/AppUserManager.h"

namespace Sdk {

using GameFramework::AppSetting;

namespace {
class Bridge : public GameFramework::SdkServices {
public:
    void InitSDK() override {
        ROZOVAZadezev::InitSDK();
        // The app-information start-up: the framework's pause arbiter starts right after the
        // SDK layer, once per process (InitSDK runs again at every game start of a collection).
        auto* arbiter = GameFramework::GameFrameWorkMono::Instance();
        if (!arbiter->IsActive()) GameFramework::GameFrameWorkMono::Init();
    }
    void SetGameId(int gameId) override { AppInfoManager::SetGameId(gameId); }
    void StartMineGame() override { ReportManager::Instance()->StartMineGame(); }
    void ReportGMLogOpen() override { ReportManager::Instance()->ReportGMLogOpen(); }
    void Reportclient_error(int code, const std::string& message) override {
        ReportManager::Instance()->Reportclient_error(code, message);
    }
    void ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                           const std::string& errorMsg, int time) override {
        ReportManager::Instance()->ReportGameNetInfo(netType, url, result, errorCode, errorMsg, time);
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
    std::string GetVersionName() override { return AppInfoManager::GetVersionName(); }
    std::string GetZelId() override { return AppInfoManager::GetZelId(); }
    std::string GetDeviceId() override { return AppInfoManager::GetDeviceId(); }
    int GetLocaleLanguageCode() override { return AppInfoManager::GetLocaleLanguageCode(); }
    int GetSystemLanguage() override { return AppInfoManager::GetSystemLanguage(); }
    std::string GetGameNewCDNDomainByTeam(GameFramework::TeamType team) override {
        return SDKToolManager::GetGameNewCDNDomainByTeam(team);
    }
    void AppGameStart_Override() override { SDKToolManager::VexGameStart_Override(); }
    bool IsSupportLogStatic() override { return SDKToolManager::IsSupportLogStatic(); }
    void ShowToast(const std::string& message) override { SDKToolManager::ShowToast(message); }
    bool HasSDKToolManager() override { return SDKToolManager::Instance() != nullptr; }
    std::optional<std::string> GetGameNetGroup() override {
        if (AppSetting::IsIgnoreSDK) return std::nullopt;
        return SDKToolManager::GetGameNetGroup();
    }
    // Without the tools manager nothing reports a release build, as with the SDK switched off.
    bool IsDebugVer() override {
        SDKToolManager* tools = SDKToolManager::Instance();
        return !tools || tools->IsDebugVer;
    }
    bool IsGameHomeOwnEngine() override { return SDKToolManager::IsGameHomeInEngine(); }
    int GetDaysByFirstLaunch() override { return SDKToolManager::GetDaysByFirstLaunch(); }
    // Without the tools component nobody reads the table, so there is nothing to wait for.
    bool IsGameInfoLoaded() override { return !SDKToolManager::Instance() || SDKToolManager::GameInfoReadOver(); }
    GameFramework::GPAssetPackType GetGameAssetType(const std::string& gameName) override {
        SDKToolManager* tools = SDKToolManager::Instance();
        return tools ? tools->GetGameAssetType(gameName) : GameFramework::GPAssetPackType::Disable;
    }
    std::string GetGoogleAssetPath(const std::string& gameName) override { return SDKToolManager::GetGoogleAssetPath(gameName); }
    void PreloadEffect(const std::string& paths) override { SDKToolManager::PreloadEffect(paths); }
    int PlayEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        return SDKToolManager::PlayEffect(path, loop, pitch, pan, gain);
    }
    void StopEffect(int soundId) override { SDKToolManager::StopEffect(soundId); }
    void SetEffectsVolume(float volume) override { SDKToolManager::SetEffectsVolume(volume); }
    void End() override { SDKToolManager::End(); }
    // The other platform's storage, asked directly, without the dispatch.
    void WebGlSetStringSync(const std::string& key, const std::string& value) override {
        if (ROZOVAZadezev* hub = ROZOVAZadezev::Existing())
            if (ISDK* sdk = hub->otherPlatformSdk()) sdk->WebGlSetStringSync(key, value);
    }
    std::string WebGlGetStringSync(const std::string& key, const std::string& defaultValue) override {
        if (ROZOVAZadezev* hub = ROZOVAZadezev::Existing())
            if (ISDK* sdk = hub->otherPlatformSdk()) return sdk->WebGlGetStringSync(key, defaultValue);
        return defaultValue;
    }
    void CloseIapProcedure() override { IapManager::Instance()->CloseIapProcedure(); }
    bool HasAdsManager() override { return AdsManager::Instance() != nullptr; }
    void SetAdsGameName(const std::string& name) override {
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

using ServerProperties = GameFramework::ServerReport::Properties;

std::string Text(const ServerProperties& properties, const char* name) {
    auto found = properties.find(name);
    return found == properties.end() ? std::string() : found->second;
}
std::optional<int> Number(const ServerProperties& properties, const char* name) {
    try {
        return std::stoi(Text(properties, name));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Sends event T on its cached object with its properties cleared: the uid, then `fill`.
template <class T, class Fill>
void SendLoginEvent(const ServerProperties& properties, Fill fill) {
    ReportManager* reports = ReportManager::Instance();
    auto report = reports->GetNewReportJsonData<T>(true, false);
    report->login_uid = Text(properties, "login_uid");
    fill(*report);
    reports->OnNewEvent(*report);
}

/// The server client's and the save-data sync's events.
void SendServerReport(const std::string& event, const ServerProperties& p) {
    auto none = [](auto&) {};
    auto keys = [&](auto& r) { r.login_keys = Text(p, "login_keys"); };
    if (event == "login_nethttperror")
        SendLoginEvent<login_nethttperror>(p, [&](auto& r) { r.login_errorcode = Number(p, "login_errorcode"); });
    else if (event == "login_startsyndata")
        SendLoginEvent<login_startsyndata>(p, [&](auto& r) {
            r.login_isfocusupdate = Number(p, "login_isfocusupdate");
            r.login_isnewplayer = Number(p, "login_isnewplayer");
        });
    else if (event == "login_SynDatachangeuser")
        SendLoginEvent<login_SynDatachangeuser>(p, [&](auto& r) { r.login_lastuid = Text(p, "login_lastuid"); });
    else if (event == "login_focusupdate") SendLoginEvent<login_focusupdate>(p, none);
    else if (event == "login_focusupload") SendLoginEvent<login_focusupload>(p, none);
    else if (event == "login_synData_needUpdateData") SendLoginEvent<login_synData_needUpdateData>(p, keys);
    else if (event == "login_syndata_needuploaddata") SendLoginEvent<login_syndata_needuploaddata>(p, keys);
    else if (event == "login_syndata_actionsuccess") SendLoginEvent<login_syndata_actionsuccess>(p, none);
}
} // namespace

void InstallFrameworkBridge() {
    RegisterTypes();
    GameFramework::SdkServices::Install(std::make_shared<Bridge>());
    GameFramework::ServerReport::SetSink(SendServerReport);
}

} // namespace Sdk
