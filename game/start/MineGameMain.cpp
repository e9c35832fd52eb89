/*
 * Boots the game as a chain of callbacks and then drives it frame by frame. Awake starts the
 * version module; its completion leads to the resource back end, the other modules, the
 * procedures, the loading screen, the configuration and at last BeforeEnterGame, which starts the
 * first procedure. Three flags steer Update: first only resources are ticked, then the whole
 * framework, and after an exit nothing. A failed data folder or configuration bundle is reported
 * and ends the chain at that step.
 */
#include "game/start/MineGameMain.h"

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
#include "framework/kernel/CLog.h"
#include "framework/kernel/FsmManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/ProcedureManager.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/SdkServices.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/kernel/TimeModule.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/VersionMondule.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/startup/MineGameLogicModule.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"
#include "game/core/CameraCtrl.h"
#include "game/core/GameLauncher.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/IGameLauncher.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/RewardCtr.h"
#include "game/screens/boot/ProcedurePreLoad.h"
#include "game/start/GameStart.h"
#include "game/start/MatchServices.h"

namespace Proj_ylm {

using namespace GameFramework;

namespace {
constexpr int kHostPlayMode = 3;  ///< the package back end's play mode: remote host with a local cache
constexpr int kTeam3 = 0;
constexpr const char* kConfigBundle = "data/config";
} // namespace

void MineGameMain::InitLog(const std::string& text) const {
    if (isShowInitGameLog) CLog::Log(LogTAG::GameTAG1, text);
}

// ---- Start-up chain ------------------------------------------------------------------------

void MineGameMain::Awake() {
    // The run's services end with this player, once its scenes are gone.
    RunServices::Begin();
    AppSetting::MineGameName = AppName;
    // The later stages and the loading routine hang on this component, so its object has to
    // survive scene changes.
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    UserDataPrefs::OnInit();
    // Each stage's callback holds a Ref instead of this. A module may finish after the component
    // was destroyed; Get then yields null and the chain simply ends.
    engine::Ref<MineGameMain> self(this);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<VersionMondule>(), [self] {
        if (MineGameMain* main = self.Get()) main->OnVersionReady();
    });
}

void MineGameMain::OnVersionReady() {
    InitLog("VersionMondule初始化完成");
    engine::Ref<MineGameMain> self(this);
    auto next = [self] {
        if (MineGameMain* main = self.Get()) main->OnResourcesReady();
    };
    // One back end is initialised, never both, and either continues with the same callback. The
    // package back end also receives its play mode, 3, and kTeam3, 0, in that order.
    if (!AppSetting::UseNewRes) GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), next);
    else GameFrameEntry::Initialize(GameFrameEntry::GetModule<YOResourcesModule>(), next, ObjectArray{kHostPlayMode, kTeam3});
}

void MineGameMain::OnResourcesReady() {
    InitLog("资源模块初始化完成，开始初始化其他次级模块");
    // ResourcesModule is initialised only beside AssetbundleModule; the package back end goes
    // without it.
    if (!AppSetting::UseNewRes) GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<UIModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<LangModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<FsmManager>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<MineGameLogicModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<TimeModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<EffectModule>(), nullptr);
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<ObjectPoolManager>(), nullptr);
    engine::Ref<MineGameMain> self(this);
    // The modules above get no callback, so the chain does not wait for them to report. Only the
    // procedure manager, initialised last, carries the boot on.
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<ProcedureManager>(), [self] {
        if (MineGameMain* main = self.Get()) main->OnProceduresReady();
    });
}

void MineGameMain::OnProceduresReady() {
    GameFrameEntry::Start();
    InitLog("核心模块初始化完成");
    try {
        // An exception here would otherwise escape into the module's callback. It is reported
        // instead, and the return leaves both running flags false, so Update drives nothing.
        GamePath::FindMineGamePath();
    } catch (const std::exception& e) {
        StartupFailure::Report(std::string("数据文件夹不可用，启动中止：") + e.what());
        return;
    }
    // The loading screen and the configuration load before the full framework update begins.
    // Without this flag Update would tick no module in the meantime, and those loads could not
    // rely on being driven.
    m_resourcesRunning = true;
    // The language is set before the loading screen opens, so that screen can already use it.
    GameFrameEntry::GetModule<LangModule>()->SetLocalLangLibrary(langLibrary, appDefaultLangType);
    engine::Ref<MineGameMain> self(this);
    StartRoutine(GameStart::OpenLoadingUI([self] {
        if (MineGameMain* main = self.Get()) main->OnLoadingUIOpen();
    }));
}

void MineGameMain::OnLoadingUIOpen() {
    InitLog("LoadingUIOpen");
    SdkServices::Get().AppGameStart_Override();
    // The package back end needs no bundle, so the next step is called directly with null.
    // OnConfigLoaded accepts null in this mode only.
    if (AppSetting::UseNewRes) {
        OnConfigLoaded(nullptr);
        return;
    }
    engine::Ref<MineGameMain> self(this);
    ResLoadHelper::LoadAsset(kConfigBundle, [self](std::shared_ptr<ResourcesInfo> res) {
        if (MineGameMain* main = self.Get()) main->OnConfigLoaded(std::move(res));
    });
}

void MineGameMain::OnConfigLoaded(std::shared_ptr<ResourcesInfo> configRes) {
    // A null or empty result is a failure just for the bundle back end. Returning here keeps
    // ConfigMgr from being initialised without its data, and the framework update never starts.
    if (!AppSetting::UseNewRes && (!configRes || configRes->IsEmpty())) {
        StartupFailure::Report(std::string("配置包读取失败，启动中止：") + kConfigBundle);
        return;
    }
    InitLog("ConfigLoadOver");
    // The bundle is handed over before Initialize. With the package back end the pointer is null
    // and this step is skipped.
    if (configRes) ConfigMgr::I()->SetConfigABRes(std::move(configRes));
    ConfigMgr::I()->Initialize();
    BeforeEnterGame();
}

void MineGameMain::BeforeEnterGame() {
    InitLog("开始初始化进游戏前的逻辑");
    GameStart::ApplyProjectSetting();
    GameStart::RegisterGameProcedures();
    OnlineDataConfig::I()->OnInit();
    auto* logic = GameFrameEntry::GetModule<MineGameLogicModule>();
    logic->RegisterLogicCtr(MapCtrl::I(), false);
    logic->RegisterLogicCtr(RoleCtrl::I(), false);
    logic->RegisterLogicCtr(GameCtrl::I(), false);
    logic->RegisterLogicCtr(RewardCtr::I(), false);
    MatchServices::Install();
    MVRModule::SetGameLauncher(GameLauncher::I());
    // The camera manager belongs to a scene and may be absent; the boot then goes on without it.
    if (CameraCtrl* cameras = CameraCtrl::I()) cameras->OnInit();
    AudioManager::Instance()->InitAudioManager();
    // Runs after the four controllers are registered and the match services and launcher are set,
    // so a controller can use them while it initialises.
    logic->InitCtrl(true);
    // The match controller is not registered with this boot: its saved play count is read here,
    // or the first match would count from 0 and overwrite it.
    RazudGameCtrl::I()->OnInit();
    // The two flags change over together, so a frame runs either the resource tick or the full
    // framework update, not both.
    m_frameworkRunning = true;
    m_resourcesRunning = false;
    InitLog("开始游戏");
    SdkServices::Get().SetGameId(gameId);
    GameFrameEntry::CommonSettings();
    SdkServices::Get().StartMineGame();
    // Added before the first procedure starts, so an exit requested from then on is heard.
    MsgDispatcher::AddEventListener(GlobalEventType::ExitGame, EventHandler::From(this, &MineGameMain::OnExitGame));
    GameFrameEntry::GetModule<ProcedureManager>()->StartProcedure<ProcedurePreLoad>();
    // From here on the game proper runs: focus changes pause and save it.
    EnterGame = true;
}

// ---- Per frame, focus, quit and exit -------------------------------------------------------

void MineGameMain::Update() {
    // OnExitGame sets this flag before it asks for the object's destruction, so an Update that
    // still arrives afterwards touches no module that is being torn down.
    if (m_exited) return;
    const float elapse = engine::Time::DeltaTime();
    const float realElapse = engine::Time::UnscaledDeltaTime();
    if (m_resourcesRunning) GameFrameEntry::ResourcesModuleUpdate(elapse, realElapse);
    if (!m_frameworkRunning) return;
    GameFrameEntry::Update(elapse, realElapse);
    // Nor does the logic module tick the match controller: its clock runs from here, so the
    // enemies' first seconds of invincibility end as they do under the game's own boot.
    RazudGameCtrl::I()->Updata(elapse, realElapse);
}

void MineGameMain::OnApplicationFocus(bool focused) {
    InitLog("OnApplicationFocus：" + std::string(focused ? "True" : "False"));
    if (!EnterGame) return;
    // The message carries true when focus is lost and false when it returns. While IsLookVideo is
    // set no pause is sent, but losing focus still saves below.
    if (!GlobalData::IsLookVideo) MsgDispatcher::SendMessage(GlobalEventType::GamePause, ObjectArray{!focused});
    if (!focused) {
        UserDataPrefs::OnSave();
        DataManagerPool::Instance()->SaveData();
        InitLog("数据存储完成");
    }
}

// Unlike a loss of focus, a quit saves without asking EnterGame, so it also does so during the
// boot.
void MineGameMain::OnApplicationQuit() {
    UserDataPrefs::OnSave();
    DataManagerPool::Instance()->SaveData();
}

void MineGameMain::OnDestroy() {
    // The procedures belong to this boot: ending them with it lets a later boot register them again.
    if (GameFrameEntry::HaveModule<ProcedureManager>()) GameFrameEntry::ShutdownModule<ProcedureManager>();
}

void MineGameMain::OnExitGame(const ObjectArray* /*args*/) {
    InitLog("客户端逻辑退出完成，开始释放资源");
    AudioManager::Instance()->Destroy();
    m_exited = true;
    SdkServices::Get().CloseIapProcedure();
    // The destruction leads to OnDestroy, which shuts down the procedure manager.
    engine::Object::Destroy(GetGameObject());
    // The update hub is a separate object that does not go with this one, so it is found by name
    // and destroyed too, if it exists.
    if (engine::GameObject* hub = engine::GameObject::Find(UpdateManager::ObjectName)) engine::Object::Destroy(hub);
    UserDataPrefs::OnSave();
    MsgDispatcher::ClearEvent();
    // The flag is static and outlives this component. Left true, it would make a later boot in the
    // same process pause and save on focus changes while still loading.
    EnterGame = false;
}

} // namespace Proj_ylm
