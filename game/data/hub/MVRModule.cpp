/*
 * Gives the game one static access point to framework modules and game managers, and decides when
 * play begins. Accessors go through two lazily built stores: cached pointers to modules that the
 * host owns, and managers that the hub itself creates and owns. Start code reports its steps to
 * EneterGame, and the last missing one opens the gate, which sets the first state and then starts
 * the launcher. OnDispose closes the gate and empties the cache, while Release also destroys the
 * managers.
 */
#include "game/data/hub/MVRModule.h"

#include "framework/effects_audio/EffectModule.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/FsmManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/InputManager.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/TimeModule.h"
#include "framework/startup/MineGameLogicModule.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/IGameLauncher.h"
#include "game/data/hub/MVRGameStateMananger.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/support/AudioDefine.h"
#include "game/support/MVRPoolTool.h"

namespace Proj_ylm {

using GameFramework::GameFrameEntry;

namespace {

/// Cached framework modules, forgotten by OnDispose.
struct ModuleCache {
    GameFramework::UIModule* ui = nullptr;
    GameFramework::TimeModule* time = nullptr;
    GameFramework::LangModule* lang = nullptr;
    GameFramework::MineGameLogicModule* mineGame = nullptr;
    GameFramework::FsmManager* fsm = nullptr;
    AudioDefine* audio = nullptr;
};

/// The game's managers made by the hub; they outlive OnDispose.
struct Managers {
    MVRLoaclDataManager* localData = nullptr;
    // Built on first request by Made and destroyed in Release. Accessors hand out raw pointers, so
    // callers must not keep them past that point.
    std::unique_ptr<MVRGameDataManage> gameData;
    std::unique_ptr<MVRADHelper> adHelper;
    std::unique_ptr<MVRGameStateMananger> gameState;
    std::unique_ptr<MVRPoolTool> poolTool;
};

/// The hub's state belongs to the run that set it: the run's end releases it.
void ForThisRun() { GameFramework::RunServices::ResetAtEnd<MVRModule>(&MVRModule::Release); }

ModuleCache& Modules() {
    // Every access arranges the release at the run's end, so it does not matter which hub call
    // comes first.
    ForThisRun();
    static ModuleCache cache;
    return cache;
}

Managers& Owned() {
    ForThisRun();
    static Managers managers;
    return managers;
}

/// The cached module, fetched again when the host no longer holds it (a shut-down module must
/// not be reached through a stale pointer).
template <class T>
T* Module(T*& cached) {
    // Only addresses are compared, so a stale pointer is never dereferenced. If the host has
    // dropped the cached module, HaveModule no longer returns that address and GetModule supplies
    // the current one.
    if (!cached || GameFrameEntry::HaveModule<T>() != cached) cached = GameFrameEntry::GetModule<T>();
    return cached;
}

template <class T>
T* Made(std::unique_ptr<T>& owned) {
    if (!owned) owned = std::make_unique<T>();
    return owned.get();
}

} // namespace

const char* NameOf(MVRModule::MVRStartModule step) {
    switch (step) {
    case MVRModule::MVRStartModule::LoadingUI: return "LoadingUI";
    case MVRModule::MVRStartModule::Procedure: return "Procedure";
    case MVRModule::MVRStartModule::LoadData: return "LoadData";
    case MVRModule::MVRStartModule::AssetBundle: return "AssetBundle";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an int.
    return "Unknown";
}

GameFramework::UIModule* MVRModule::UI() { return Module(Modules().ui); }
GameFramework::TimeModule* MVRModule::Time() { return Module(Modules().time); }
GameFramework::LangModule* MVRModule::Lang() { return Module(Modules().lang); }
GameFramework::MineGameLogicModule* MVRModule::MineGame() { return Module(Modules().mineGame); }
GameFramework::FsmManager* MVRModule::Fsm() { return Module(Modules().fsm); }
GameFramework::InputManager* MVRModule::Input() { return GameFramework::InputManager::Instance(); }
GameFramework::EffectModule* MVRModule::Effect() { return GameFrameEntry::GetModule<GameFramework::EffectModule>(); }

ConfigMgr* MVRModule::Config() { return ConfigMgr::I(); }

AudioDefine* MVRModule::Audio() {
    // Unlike the framework modules, this pointer is not checked against the host; it is fetched
    // again only after OnDispose has cleared the cache.
    if (!Modules().audio) Modules().audio = AudioDefine::I();
    return Modules().audio;
}

MVRLoaclDataManager* MVRModule::LocalData() {
    // The manager sets its instance in OnInit and clears it when it goes.
    Owned().localData = MVRLoaclDataManager::I;
    return Owned().localData;
}

int MVRModule::SavedInt(IntSaved id) {
    MVRLoaclDataManager* local = LocalData();
    // A stored 0 and a missing record look the same to the caller.
    return local ? local->GetIntSaved(id) : 0;
}
bool MVRModule::SavedFlag(BoolSaved id) {
    MVRLoaclDataManager* local = LocalData();
    return local && local->GetBoolSaved(id);
}
void MVRModule::SaveInt(IntSaved id, int value) {
    if (MVRLoaclDataManager* local = LocalData()) local->SetIntSaved(id, value);
}
void MVRModule::SaveFlag(BoolSaved id, bool value) {
    if (MVRLoaclDataManager* local = LocalData()) local->SetBoolSaved(id, value);
}

OnlineDataConfig* MVRModule::OnlineData() { return OnlineDataConfig::I(); }
MVRGameDataManage* MVRModule::GameData() { return Made(Owned().gameData); }
MVRADHelper* MVRModule::ADHelper() { return Made(Owned().adHelper); }
MVRGameStateMananger* MVRModule::GameState() { return Made(Owned().gameState); }
MVRPoolTool* MVRModule::PoolTool() { return Made(Owned().poolTool); }
RedDotCtr* MVRModule::RedDot() { return RedDotCtr::I(); }

bool MVRModule::EneterGame(MVRStartModule step) {
    if (isEneterGame) return true;
    // The gate's fields are plain statics that bypass Modules() and Owned(), so the release has to
    // be arranged here too.
    ForThisRun();
    if (!startSteps) {
        // All four steps are entered as false beforehand. Without that the map would hold only the
        // reported steps, and the check below would pass on the very first one.
        startSteps.emplace();
        for (MVRStartModule s : {MVRStartModule::LoadingUI, MVRStartModule::Procedure, MVRStartModule::LoadData, MVRStartModule::AssetBundle})
            (*startSteps)[s] = false;
    }
    (*startSteps)[step] = true;
    // The loop does not stop at an unfinished step, so the log line shows them all. After
    // LoadingUI and LoadData alone it reads True, False, True, False in enum order, and the call
    // returns false.
    bool complete = true;
    std::string line = "MVRStartModule :";
    for (const auto& [s, done] : *startSteps) {
        complete = complete && done;
        line += "  " + std::string(NameOf(s)) + ":" + (done ? "True" : "False");
    }
    GameFramework::CLog::Warning(line);
    if (!complete) return false;
    // Set before anything is started, so a call to EneterGame from within the start code returns
    // true at the top instead of entering twice.
    isEneterGame = true;
    GameState()->OnInit();
    // The launcher must be set before the last step is reported: later calls return early and
    // never come back here.
    if (s_launcher) s_launcher->StartGame();
    else GameFramework::CLog::Error("MVRModule: 没有设置游戏启动器");
    return true;
}

void MVRModule::Updata(float, float) {
    // Tests the owned pointer instead of calling GameData(), which would create the manager.
    if (isEneterGame && Owned().gameData) Owned().gameData->Updata();
}

void MVRModule::OnDispose() {
    Modules() = ModuleCache{};
    // After this all four steps must be reported again before the gate can open.
    startSteps.reset();
    isEneterGame = false;
}

void MVRModule::SetGameLauncher(IGameLauncher* launcher) {
    ForThisRun();
    s_launcher = launcher;
}

void MVRModule::Release() {
    // Closing the gate first means Updata no longer ticks the game data that is destroyed next.
    OnDispose();
    Owned().gameData.reset();
    Owned().adHelper.reset();
    Owned().gameState.reset();
    Owned().poolTool.reset();
    Owned().localData = nullptr;
    // The launcher is not owned by the hub, so it is only forgotten, not deleted.
    s_launcher = nullptr;
}

} // namespace Proj_ylm
