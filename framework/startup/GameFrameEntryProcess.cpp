// The start-up chain's parts of the module host's operations: the classic resource tick, the
// reset of the services above the kernel, and the hops between games.
#include "framework/startup/GameFrameEntryProcess.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/data/AppSetting.h"
#include "framework/data/Converter.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameStartup.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourceCollection.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/ui/TransitionAnima.h"

namespace GameFramework {

namespace {

void ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    if (AppSetting::UseNewRes) return;
    if (auto* res = GameFrameEntry::GetModule<ResourcesModule>()) res->Update(elapseSeconds, realElapseSeconds);
}

void ResetServices() { ConfigRead::IsUserJsonUtility = false; }

void CommonSettings() {
    SdkServices& sdk = SdkServices::Get();
    sdk.InitSDK();
    float dpi = engine::Screen::Dpi();
    Utility::Converter::ScreenDpi = dpi <= 0.0f ? 96.0f : dpi;
    engine::Application::SetTargetFrameRate(60);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    engine::Culture::SetCurrent("en-US");
    sdk.SetAdsGameName(AppSetting::MineGameName + "," + AppSetting::mineGameModelName);
    const bool release = GlobalData::IsReleaseVersion();
    const bool logOn = !release || sdk.IsSupportLogStatic();
    CLog::SetIsShowLog(logOn);
    if (release && logOn) {
        sdk.ShowToast("警告：正式包开启了日志");
        sdk.ReportGMLogOpen();
    }
    if (auto collection = ResourceCollection::LoadBuiltIn()) collection->CheckDomainGroup();
}

void StartGame(const std::string& appName, const std::string& menuSceneName) {
    TransitionAnima::I()->Hide([appName, menuSceneName] {
        if (!menuSceneName.empty()) GameFrameEntry::GameMenuSceneName = menuSceneName;
        MsgDispatcher::SendMessage("ReadyExitGame");
        if (SdkServices::Get().HasAdsManager()) SdkServices::Get().HideBanner();
        GameFrameEntry::IsGoGameMenu = false;
        GlobalData::MineAppName = appName;
        engine::SceneManager::LoadScene(GameFrameEntry::LoaderSceneName);
    });
}

void StartOtherEngineGame(int engineType, const std::string& gameName) {
    MsgDispatcher::SendMessage("ReadyExitGame");
    GameFrameEntry::IsGoGameMenu = false;
    GlobalData::MineAppName = "-1";
    GlobalData::EngineType = engineType;
    GlobalData::GameName = gameName;
    engine::SceneManager::LoadScene(GameFrameEntry::LoaderSceneName);
}

void BackToGameGameMenu() {
    TransitionAnima::I()->Hide([] {
        SdkServices& sdk = SdkServices::Get();
        if (sdk.HasAdsManager()) sdk.HideBanner();
        MsgDispatcher::SendMessage("ReadyExitGame");
        GameFrameEntry::IsGoGameMenu = true;
        GlobalData::MineAppName = sdk.IsGameHomeOwnEngine() ? "0" : "-1";
        engine::SceneManager::LoadScene(GameFrameEntry::LoaderSceneName);
    });
}

} // namespace

void InstallGameFrameStartup() {
    GameFrameStartup& s = GameFrameStartup::Installed();
    s.resourcesModuleUpdate = ResourcesModuleUpdate;
    s.shutdown = ResetServices;
    s.commonSettings = CommonSettings;
    s.startGame = StartGame;
    s.startOtherEngineGame = StartOtherEngineGame;
    s.backToGameGameMenu = BackToGameGameMenu;
}

} // namespace GameFramework
