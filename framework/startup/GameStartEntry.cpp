/*
 * Drives the game's start-up as a chain of callbacks: Awake initialises the version module, and
 * each step starts the next when its module reports completion. The chain hands control to the
 * start script twice, at InitPatchManager and at the configuration hook, and resumes when the
 * script calls back into LoadConfig and BeforeEnterGame. AppSetting::UseNewRes selects the package
 * or the classic resource path at each step that differs. Two flags shared with Update decide what
 * is driven per frame: first the resource side, then the whole module host. A failed step reports
 * to StartupFailure and returns, which leaves the chain stopped there.
 */
#include "framework/startup/GameStartEntry.h"

#include "engine/app/Application.h"
#include "engine/app/PhysicsSettings.h"
#include "engine/app/QualitySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GamePath.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/effects_audio/EffectModule.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/FsmManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/ProcedureManager.h"
#include "framework/kernel/SdkServices.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/kernel/TimeModule.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/VersionMondule.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/startup/IGameStart.h"
#include "framework/startup/MineGameLogicModule.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"

#include <exception>

namespace GameFramework {

namespace {
/// Play mode of the package-backed back end: remote host with a local cache.
constexpr int kHostPlayMode = 3;
/// TeamType.Team3.
constexpr int kTeam3 = 0;
/// The configuration bundle the boot loads (classic) or checks (package) before the game reads its tables.
constexpr const char* kConfigBundle = "data/config";
constexpr const char* kConfigBundleFile = "data/config.pakx";
constexpr const char* kConfigFailed = "配置包读取失败，启动中止：";
} // namespace

IGameStart* GameStartEntry::Script() const { return gameStartScript.Get(); }

// The message is already built when the flag is tested, so callers pay for composing it even with
// the log switched off.
void GameStartEntry::InitLog(const std::string& message) const {
    if (isShowInitGameLog) CLog::Log(LogTAG::GameTAG1, message);
}

// ---- Start-up chain ------------------------------------------------------------------------

void GameStartEntry::Awake() {
    // The run's services end with this player, once its scenes are gone.
    RunServices::Begin();
    StartupFailure::Reset();
    // A script that is already set wins; otherwise it is looked up on this same object. Without
    // one no module is initialised and both update flags stay false, so Update drives nothing.
    if (!gameStartScript) gameStartScript = GetComponent<IGameStart>();
    if (!gameStartScript) {
        CLog::Error("游戏启动失败，缺少游戏启动入口脚本");
        return;
    }
    // The link must be in place before the chain starts, because LoadingUIShow and InitConfigOver
    // do nothing while it is empty.
    Script()->startEntry = this;
    engine::Culture::SetCurrent("en-US");
    // In a collection the shared values replace the ones set in the boot scene. This has to come
    // before AppName is published below and before OnCoreModulesReady passes the two language
    // values on.
    if (AppSetting::IsGameColletion) {
        AppName = GlobalData::MineAppName;
        langLibrary = GlobalData::localELangLibrary;
        appDefaultLangType = GlobalData::appDefaultLangType;
    }
    AppSetting::MineGameName = AppName;
    // The chain's callbacks capture this component and Update drives the modules from it, so its
    // object has to outlive the boot scene.
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    UserDataPrefs::OnInit();
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<VersionMondule>(), [this] { OnVersionModuleReady(); });
}

// Chooses the resource back end. Both branches continue in OnResourceModuleReady, and only the
// package back end takes arguments: the play mode first, then the team value.
void GameStartEntry::OnVersionModuleReady() {
    InitLog("VersionMondule初始化完成");
    if (!AppSetting::UseNewRes) {
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [this] { OnResourceModuleReady(); });
    } else {
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<YOResourcesModule>(), [this] { OnResourceModuleReady(); },
                                   ObjectArray{kHostPlayMode, kTeam3});
    }
}

void GameStartEntry::OnResourceModuleReady() {
    // A package back end that did not stand stops the chain here rather than boot without resources.
    if (AppSetting::UseNewRes) {
        // Completion alone does not prove success: the callback can arrive with isInit still
        // false, and InitError then supplies the reason.
        if (auto* resources = GameFrameEntry::GetModule<YOResourcesModule>(); !resources->isInit) {
            StartupFailure::Report("资源模块初始化失败，启动中止：" + resources->InitError());
            return;
        }
    }
    InitLog("资源模块初始化完成");
    // The classic path needs a second module on top of the bundle module. It gets no completion
    // callback, so the UI module is started right after this call returns.
    if (!AppSetting::UseNewRes) GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<UIModule>(), [this] { OnUIModuleReady(); });
}

// Starts the secondary modules in a fixed order. Only ProcedureManager, the last, carries a
// callback, so its completion alone moves the chain on; a module that needs the chain to wait for
// it would need a callback of its own.
void GameStartEntry::OnUIModuleReady() {
    InitLog("UI模块初始化完成，开始初始化其他次级模块");
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<LangModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<FsmManager>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<MineGameLogicModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<TimeModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<EffectModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<ObjectPoolManager>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<ProcedureManager>(), [this] { OnCoreModulesReady(); });
}

// Runs once the modules are initialised: starts them, secures the data folder, then hands over to
// the script. The chain rests after InitPatchManager until the script calls LoadingUIShow.
void GameStartEntry::OnCoreModulesReady() {
    GameFrameEntry::Start();
    InitLog("核心模块初始化完成");
    try {
        GamePath::FindMineGamePath();
    } catch (const std::exception& e) {
        // No data folder means nothing can be saved: stop before the game starts on it.
        StartupFailure::Report(std::string("数据文件夹不可用，启动中止：") + e.what());
        return;
    }
    // From here Update drives the resource modules while isModuleUpdate is still false, so
    // resources are serviced during the loading screen and configuration steps without ticking
    // game logic.
    isResourcesUpdate = true;
    // The language is set before the script runs, so whatever the script opens in InitPatchManager
    // comes after the choice.
    GameFrameEntry::GetModule<LangModule>()->SetLocalLangLibrary(langLibrary, appDefaultLangType);
    Script()->InitPatchManager();
}

// Entered through IGameStart::LoadingUIShow. The package path only checks that the bundle is
// readable and lets the script read the tables itself; the classic path loads the bundle and
// passes it to the script in OnConfigLoaded.
void GameStartEntry::LoadConfig() {
    InitLog("LoadingUIOpen");
    SdkServices::Get().AppGameStart_Override();
    if (AppSetting::UseNewRes) {
        std::string why;
        if (!GameFrameEntry::GetModule<YOResourcesModule>()->CheckBundleReadable(kConfigBundleFile, why)) {
            StartupFailure::Report(kConfigFailed + std::string(kConfigBundleFile) + "：" + why);
            return;
        }
        Script()->InitConfig_newRes();
        return;
    }
    // The callback holds a Ref instead of a plain pointer, so a load that finishes after this
    // component is gone is dropped.
    ResLoadHelper::LoadAsset(kConfigBundle, [self = engine::Ref<GameStartEntry>(this)](std::shared_ptr<ResourcesInfo> res) {
        if (GameStartEntry* entry = self.Get()) entry->OnConfigLoaded(std::move(res));
    });
}

// Treats a null result and an empty one alike as failure, and stops the chain before the script
// sees them.
void GameStartEntry::OnConfigLoaded(std::shared_ptr<ResourcesInfo> configRes) {
    if (!configRes || configRes->IsEmpty()) {
        std::string why;
        // Called only for the reason it writes into why; the returned bundle is not used. The
        // report then reads as prefix, file name, reason, and the load detail in brackets when
        // there is one.
        AssetBundleManager::GetLoadedAssetBundle(kConfigBundleFile, why);
        if (why.empty()) why = "no bundle was opened";
        const std::string detail = AssetBundleManager::LoadErrorDetail(kConfigBundleFile);
        StartupFailure::Report(kConfigFailed + std::string(kConfigBundleFile) + "：" + why + (detail.empty() ? "" : " (" + detail + ")"));
        return;
    }
    InitLog("ConfigLoadOver");
    if (IGameStart* script = Script()) script->InitConfig(std::move(configRes));
}

// Entered through IGameStart::InitConfigOver. The script registers its procedures and controllers
// first, because InitCtrl initialises just the controllers registered by then; StartGame comes
// last, when everything it may rely on is set up.
void GameStartEntry::BeforeEnterGame() {
    InitLog("开始初始化进游戏前的逻辑");
    if (AppSetting::IsGameColletion) ApplyCollectionSettings();
    IGameStart* script = Script();
    script->SetLayerCollisionMatrix();
    script->MnieGameProjectSetting();
    script->RegisterProcedure();
    script->RegisterLogicCtr();
    AudioManager::Instance()->InitAudioManager();
    // Fast mode passes false, which initialises the data pool but skips OnInit for the
    // controllers.
    GameFrameEntry::GetModule<MineGameLogicModule>()->InitCtrl(!m_Fastmode);
    // The two flags swap together: the full host update takes over from the resource-only one, and
    // leaving both set would run both calls in every frame.
    isModuleUpdate = true;
    isResourcesUpdate = false;
    InitLog("开始游戏");
    SdkServices::Get().SetGameId(gameId);
    GameFrameEntry::CommonSettings();
    SdkServices::Get().StartMineGame();
    // Subscribed before StartGame, so an exit requested by the very first procedure is already
    // heard.
    MsgDispatcher::AddEventListener(GlobalEventType::ExitGame, EventHandler::From(this, &GameStartEntry::OnExitGame));
    script->StartGame();
}

// Gives a game inside a collection fixed physics and quality values in place of whatever was set
// before. A fixed step of 0.02 seconds means 50 physics steps per second of game time.
void GameStartEntry::ApplyCollectionSettings() {
    engine::PhysicsSettings::gravity = engine::Vector3::Up() * -9.81f;
    engine::PhysicsSettings::sleepThreshold = 0.005f;
    engine::Time::SetFixedDeltaTime(0.02f);
    // The level is selected before the single values, so that the assignments below stand over
    // what the level brings.
    engine::QualitySettings::SetQualityLevel(0, false);
    engine::QualitySettings::pixelLightCount = 0;
    engine::QualitySettings::shadowmaskMode = engine::ShadowmaskMode::Shadowmask;
    engine::QualitySettings::shadows = engine::ShadowQuality::Disable;
    engine::QualitySettings::shadowResolution = engine::ShadowResolution::Low;
    engine::QualitySettings::shadowDistance = 50.0f;
    engine::QualitySettings::shadowNearPlaneOffset = 3.0f;
    engine::QualitySettings::vSyncCount = 0;
}

// ---- Per frame, focus and quit -------------------------------------------------------------

void GameStartEntry::Update() {
    if (isExit) return;
    const float elapse = engine::Time::DeltaTime();
    const float realElapse = engine::Time::UnscaledDeltaTime();
    if (isResourcesUpdate) GameFrameEntry::ResourcesModuleUpdate(elapse, realElapse);
    if (isModuleUpdate) GameFrameEntry::Update(elapse, realElapse);
}

// Losing focus sends GamePause with true, regaining it sends false. While a video is being watched
// the message is held back, but the save on focus loss still happens.
void GameStartEntry::OnApplicationFocus(bool hasFocus) {
    InitLog(ToText(hasFocus));
    if (!EnterGame) return;
    if (!GlobalData::IsLookVideo) MsgDispatcher::SendMessage(GlobalEventType::GamePause, ObjectArray{!hasFocus});
    if (!hasFocus) {
        UserDataPrefs::OnSave();
        DataManagerPool::Instance()->SaveData();
        InitLog("数据存储完成");
    }
}

// Saves without testing EnterGame, so quitting during start-up also writes the data.
void GameStartEntry::OnApplicationQuit() {
    UserDataPrefs::OnSave();
    DataManagerPool::Instance()->SaveData();
}

// Tears the framework down on ExitGame. isExit is set before the objects are destroyed, so an
// Update that still arrives does nothing.
void GameStartEntry::OnExitGame(const ObjectArray* /*args*/) {
    InitLog("客户端逻辑退出完成，开始释放资源");
    AudioManager::Instance()->Destroy();
    isExit = true;
    SdkServices::Get().CloseIapProcedure();
    engine::Object::Destroy(GetGameObject());
    // The update hub is a separate object found by name, and it may not exist.
    if (engine::GameObject* hub = engine::GameObject::Find(UpdateManager::ObjectName)) engine::Object::Destroy(hub);
    UserDataPrefs::OnSave();
    // Drops the registered listeners, this one included, so nothing later in the teardown can rely
    // on messages.
    MsgDispatcher::ClearEvent();
    // The flag is static and survives this component; without the reset, a later boot would react
    // to focus changes before its gameplay began.
    EnterGame = false;
}

} // namespace GameFramework
