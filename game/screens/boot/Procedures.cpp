// The game's three procedures.
#include "game/screens/boot/ProcedureExitGame.h"
#include "game/screens/boot/ProcedurePreLoad.h"
#include "game/screens/boot/ProcedureStarGame.h"

#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/Fsm.h"
#include "framework/data/AppSetting.h"
#include "framework/startup/GameStartEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "game/data/hub/MVRModule.h"
#include "sdk/report/ReportManager.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

// Only passes through: the start step is marked first, then the state changes within the same
// call.
void ProcedurePreLoad::OnEnter(ProcedureOwner* owner) {
    ProcedureBase::OnEnter(owner);
    engine::Debug::Log("预加载完成");
    MVRModule::EneterGame(MVRModule::MVRStartModule::AssetBundle);
    ChangeState<ProcedureStarGame>(owner);
}

void ProcedureStarGame::OnEnter(ProcedureOwner* owner) {
    ProcedureBase::OnEnter(owner);
    // The handler is registered under a name so that OnLeave can remove it without having this
    // lambda. It holds this and owner, so it must not outlive the state. "MineGameExitLogic" is
    // sent before the state changes, while this procedure is still current.
    MsgDispatcher::AddEventListener("ReadyExitGame", EventHandler::From(this, "ProcedureStarGame.ReadyExit", [this, owner](const GameFramework::ObjectArray*) {
        MsgDispatcher::SendMessage("MineGameExitLogic");
        ChangeState<ProcedureExitGame>(owner);
    }));
    // Play time in steps of 30 s of unpaused play, whatever the time scale.
    m_loopTimer = MVRModule::Time()->AddLoopTimer(30.0f, true, false, true,
                                                  [](float) { Sdk::ReportManager::Instance()->ReportGamePlayTime(30); });
    Sdk::ReportManager::Instance()->StartGameModel(GameFramework::MineGameModel::None);
    GameFramework::GameStartEntry::EnterGame = true;
    // The start is reported once the map has loaded. The classic back end adds it to the open
    // scenes; the package back end always replaces them (what the game keeps survives scene loads).
    auto loaded = [] {
        MVRModule::EneterGame(MVRModule::MVRStartModule::Procedure);
        GameFramework::CLog::LogByColor(engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f), "场景加载完成");
    };
    // The load starts last, once the listener and timer are in place. Its callback captures
    // nothing, so it does not depend on this procedure still running when the map arrives.
    if (GameFramework::AppSetting::UseNewRes)
        GameFramework::NewResLoadHelper::LoadScene(kMapScene, [loaded](std::shared_ptr<GameFramework::NewResLoadHelper::SceneHandle>) { loaded(); }, true);
    else GameFramework::ResLoadHelper::LoadScene(kMapScene, [loaded](std::shared_ptr<GameFramework::ResourcesInfo>) { loaded(); }, true);
}

// The modules behind MVRModule get their frame update from here, so this call stops once the
// procedure is left.
void ProcedureStarGame::OnUpdate(ProcedureOwner* owner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    MVRModule::Updata(elapseSeconds, realElapseSeconds);
}

void ProcedureStarGame::OnLeave(ProcedureOwner* owner, bool isShutdown) {
    // The object and the name match those used in OnEnter; the empty callback is enough for
    // removal.
    MsgDispatcher::RemoveEventListener("ReadyExitGame", EventHandler::From(this, "ProcedureStarGame.ReadyExit", {}));
    // -1 stands for no timer, so a second leave does not remove the same timer again.
    if (m_loopTimer != -1) MVRModule::Time()->RemoveLoopTimer(m_loopTimer);
    m_loopTimer = -1;
    ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureExitGame::OnEnter(ProcedureOwner* owner) {
    ProcedureBase::OnEnter(owner);
    // Saving comes before the message, so listeners to "ExitGame" react only after the save was
    // requested.
    GameFramework::UserDataPrefs::OnSave();
    MsgDispatcher::SendMessage("ExitGame");
}

} // namespace Proj_ylm
