// The game's three procedures.
#include "game/screens/boot/ProcedureExitGame.h"
#include "game/screens/boot/ProcedurePreLoad.h"
#include "game/screens/boot/ProcedureStarGame.h"

#include "engine/log/Debug.h"
#include "framework/kernel/Fsm.h"
#include "framework/startup/GameStartEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "game/data/hub/MVRModule.h"
#include "sdk/ReportManager.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

void ProcedurePreLoad::OnEnter(ProcedureOwner* owner) {
    ProcedureBase::OnEnter(owner);
    engine::Debug::Log("预加载完成");
    MVRModule::EneterGame(MVRModule::MVRStartModule::AssetBundle);
    ChangeState<ProcedureStarGame>(owner);
}

void ProcedureStarGame::OnEnter(ProcedureOwner* owner) {
    ProcedureBase::OnEnter(owner);
    MsgDispatcher::AddEventListener("ReadyExitGame", EventHandler::From(this, "ProcedureStarGame.ReadyExit", [this, owner](const GameFramework::ObjectArray*) {
        ChangeState<ProcedureExitGame>(owner);
    }));
    m_loopTimer = MVRModule::Time()->AddLoopTimer(30.0f, false, true, true, [](float) {});
    Sdk::ReportManager::Instance()->ReportRecord("game_model", "start");
    GameFramework::GameStartEntry::EnterGame = true;
    // No scene of its own is loaded here: the start scene is in place once the procedure runs.
    MVRModule::EneterGame(MVRModule::MVRStartModule::Procedure);
}

void ProcedureStarGame::OnUpdate(ProcedureOwner* owner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    MVRModule::Updata(elapseSeconds, realElapseSeconds);
}

void ProcedureStarGame::OnLeave(ProcedureOwner* owner, bool isShutdown) {
    MsgDispatcher::RemoveEventListener("ReadyExitGame", EventHandler::From(this, "ProcedureStarGame.ReadyExit", {}));
    if (m_loopTimer != -1) MVRModule::Time()->RemoveLoopTimer(m_loopTimer);
    m_loopTimer = -1;
    ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureExitGame::OnEnter(ProcedureOwner* owner) {
    ProcedureBase::OnEnter(owner);
    MsgDispatcher::SendMessage("ExitGame");
}

} // namespace Proj_ylm
