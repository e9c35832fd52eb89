// The module host's operations that drive the subsystems above the kernel: the classic resource
// tick, the shutdown of the process-wide services, and the hops between games.
#include "framework/kernel/GameFrameEntry.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/data/Converter.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/InputManager.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourceCollection.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/ui/TransitionAnima.h"

namespace GameFramework {

// ---- Frame drive ---------------------------------------------------------------------------

void GameFrameEntry::ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    if (AppSetting::UseNewRes || !Host().started) return;
    if (auto* res = GetModule<ResourcesModule>()) res->Update(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::Shutdown() {
    ShutdownAllModules();
    InputManager::Instance()->Shutdown();
    SdkServices::Get().PermissionShutdown();
    ConfigRead::IsUserJsonUtility = false;
    auto actions = disposableActions;
    for (auto& a : actions)
        if (a) a();
}

// ---- Process-wide operations ---------------------------------------------------------------

void GameFrameEntry::CommonSettings() {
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

void GameFrameEntry::StartGame(const std::string& appName, const std::string& menuSceneName) {
    TransitionAnima::I()->Hide([appName, menuSceneName] {
        if (!menuSceneName.empty()) GameMenuSceneName = menuSceneName;
        MsgDispatcher::SendMessage("ReadyExitGame");
        if (SdkServices::Get().HasAdsManager()) SdkServices::Get().HideBanner();
        IsGoGameMenu = false;
        GlobalData::MineAppName = appName;
        engine::SceneManager::LoadScene(LoaderSceneName);
    });
}

void GameFrameEntry::StartOtherEngineGame(int engineType, const std::string& gameName) {
    if (engineType == 1) {
        CLog::Error("同引擎的游戏请使用StartGame进行跳转");
        return;
    }
    MsgDispatcher::SendMessage("ReadyExitGame");
    IsGoGameMenu = false;
    GlobalData::MineAppName = "-1";
    GlobalData::EngineType = engineType;
    GlobalData::GameName = gameName;
    engine::SceneManager::LoadScene(LoaderSceneName);
}

void GameFrameEntry::BackToGameGameMenu() {
    TransitionAnima::I()->Hide([] {
        SdkServices& sdk = SdkServices::Get();
        if (sdk.HasAdsManager()) sdk.HideBanner();
        MsgDispatcher::SendMessage("ReadyExitGame");
        IsGoGameMenu = true;
        GlobalData::MineAppName = sdk.IsGameHomeOwnEngine() ? "0" : "-1";
        engine::SceneManager::LoadScene(LoaderSceneName);
    });
}

void GameFrameEntry::EnterHomeUI() {
    EnterHomeCount += 1;
    SdkServices& sdk = SdkServices::Get();
    sdk.TryRequestPermission(EnterHomeCount, static_cast<float>(engine::Time::TimeSinceStart()));
    sdk.ShowUpdateDalogStatic();
}

} // namespace GameFramework
