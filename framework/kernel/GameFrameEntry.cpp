#include "framework/kernel/GameFrameEntry.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/data/ConfigRead.h"
#include "framework/data/Converter.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameWorkMono.h"
#include "framework/kernel/GlobalData.h"
#include "framework/kernel/InputManager.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/resources/ResourceCollection.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/ui/TransitionAnima.h"

#include <stdexcept>

namespace GameFramework {

namespace {
constexpr std::string_view kFrameworkPrefix = "GameFramework.";

std::string ShortName(const GameFrameModule& m) { return std::string(engine::ShortTypeName(m.GetTypeName())); }

void WarnNotInitialised(const GameFrameModule& m) {
    engine::Debug::LogWarning(ShortName(m) + "模块没有初始化，不进行Shutdown操作");
}
} // namespace

// ---- Modules -------------------------------------------------------------------------------

std::string GameFrameEntry::GetModuleType(std::string_view fullName) {
    if (!fullName.starts_with(kFrameworkPrefix))
        throw std::runtime_error("You must get a Game Framework module, but '" + std::string(fullName) + "' is not.");
    std::string name = std::string(engine::TypeNamespace(fullName)) + "." + std::string(engine::ShortTypeName(fullName));
    if (!engine::TypeRegistry::Instance().Find(name))
        throw std::runtime_error("Can not find Game Framework module type '" + name + "'.");
    return name;
}

GameFrameModule* GameFrameEntry::FindModule(std::string_view fullName) {
    const std::string typeName = GetModuleType(fullName);
    for (auto& m : modules)
        if (m->GetTypeName() == typeName) return m.get();
    return nullptr;
}

GameFrameModule* GameFrameEntry::FindOrCreateModule(std::string_view fullName) {
    const std::string typeName = GetModuleType(fullName);
    for (auto it = modules.rbegin(); it != modules.rend(); ++it)
        if ((*it)->GetTypeName() == typeName) return it->get();

    std::unique_ptr<GameFrameModule> module;
    try {
        module = engine::TypeRegistry::Instance().CreateAs<GameFrameModule>(typeName);
    } catch (...) {
        module.reset();
    }
    if (!module) throw std::runtime_error("Can not create module '" + typeName + "'.");
    CLog::FrameworkLog("创建模块===" + std::string(engine::ShortTypeName(typeName)));

    GameFrameModule* raw = module.get();
    auto pos = modules.begin();
    while (pos != modules.end() && (*pos)->Priority() >= raw->Priority()) ++pos;
    modules.insert(pos, std::move(module));
    return raw;
}

void GameFrameEntry::ShutdownModuleByName(std::string_view fullName) {
    const std::string typeName = GetModuleType(fullName);
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        if ((*it)->GetTypeName() != typeName) continue;
        std::unique_ptr<GameFrameModule> module = std::move(*it);
        modules.erase(it);
        if (module->isInit) module->Shutdown();
        else WarnNotInitialised(*module);
        return;
    }
}

std::deque<GameFrameModule*> GameFrameEntry::GetAllModule() {
    std::deque<GameFrameModule*> all;
    for (auto& m : modules) all.push_back(m.get());
    return all;
}

void GameFrameEntry::Initialize(GameFrameModule* module, std::function<void()> callback, const ObjectArray& args) {
    if (!module) return;
    module->initCallback = std::move(callback);
    module->Init(args);
}

// ---- Frame drive ---------------------------------------------------------------------------

void GameFrameEntry::Start() {
    engine::Culture::SetCurrent("en-US");
    for (auto& m : GetAllModule()) m->Start();
    started = true;
}

void GameFrameEntry::Update(float elapseSeconds, float realElapseSeconds) {
    if (!started) return;
    // A module's Update may create modules; std::list keeps the walk valid.
    for (auto it = modules.begin(); it != modules.end(); ++it) (*it)->Update(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::LateUpdate() {
    if (!started) return;
    for (auto it = modules.begin(); it != modules.end(); ++it) (*it)->LateUpdate();
}

void GameFrameEntry::ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    if (AppSetting::UseNewRes || !started) return;
    if (auto* res = GetModule<ResourcesModule>()) res->Update(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::Shutdown() {
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        if ((*it)->isInit) (*it)->Shutdown();
        else WarnNotInitialised(**it);
    }
    modules.clear();
    // Modules created after a restart must wait for Start again.
    started = false;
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

// ---- Pause ---------------------------------------------------------------------------------

void GameFrameEntry::PauseGame(bool pause, bool changeTimeScale) {
    if (changeTimeScale) engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    // An arbiter that does not exist yet would be inactive, so nothing is created for the request.
    if (GameFrameWorkMono* arbiter = GameFrameWorkMono::FindInstance(); arbiter && arbiter->IsActive())
        arbiter->SetPause(pause, PauseSource::ActiveTriggerPause);
}

bool GameFrameEntry::IsPauseGame() {
    const GameFrameWorkMono* arbiter = GameFrameWorkMono::FindInstance();
    return arbiter && arbiter->GetPauseState() == PauseState::Pause;
}

} // namespace GameFramework
