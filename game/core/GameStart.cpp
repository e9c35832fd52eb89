/*
 * Supplies the boot steps that the framework calls on the game's start script. The loading screen
 * opens in a routine that waits across frames, while the other steps run straight through.
 * Configuration, procedures and controllers are set up in separate calls, and StartGame then
 * enters ProcedurePreLoad, one of the procedures RegisterProcedure hands over. OnDestroy shuts the
 * procedure manager down again.
 */
#include "game/core/GameStart.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/startup/MineGameLogicModule.h"
#include "framework/kernel/ProcedureManager.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/ConfigMgr.h"
#include "game/data/GameCtrl.h"
#include "game/data/MVRModule.h"
#include "game/data/OnlineDataConfig.h"
#include "game/data/RedDotCtr.h"
#include "game/data/RewardCtr.h"
#include "game/screens/GameUI.h"
#include "game/screens/LoadingUI.h"
#include "game/screens/ProcedureExitGame.h"
#include "game/screens/ProcedurePreLoad.h"
#include "game/screens/ProcedureStarGame.h"
#include "sdk/ReportManager.h"

namespace Proj_ylm {

using GameFramework::GameFrameEntry;

// Returns without waiting for the screen: the routine carries on by itself and reports through
// LoadingUIShow.
void GameStart::InitPatchManager() { StartRoutine(OpenLoadingUI()); }

engine::Routine GameStart::OpenLoadingUI() {
    engine::Debug::Log("OpenLoadingUI");
    // The screen is opened only once the UI root exists, as boot may reach this step earlier.
    co_await engine::WaitUntil([] { return GameUI::Root() != nullptr; });
    LoadingUI* loading = GameUI::OpenUI<LoadingUI>();
    co_await GameUI::WaitLoaded(loading);
    // Comes after the wait, so whoever is told that the loading screen shows is not told while it
    // is still loading.
    LoadingUIShow();
}

void GameStart::InitConfig(std::shared_ptr<GameFramework::ResourcesInfo> configRes) {
    GameFramework::CLog::Log("InitConfig");
    // The resource has to be handed over before Initialize, which reads the configuration;
    // `configRes` is moved from and empty afterwards.
    ConfigMgr::I()->SetConfigABRes(std::move(configRes));
    ConfigMgr::I()->Initialize();
    MVRModule::EneterGame(StartStep::Config);
    // Reported last, when the tables are initialised and the Config step has been recorded.
    InitConfigOver();
}

void GameStart::MnieGameProjectSetting() {
    Sdk::ReportManager::useReportType = Sdk::UseReportType::ALL;
    engine::Application::SetTargetFrameRate(60);
}

void GameStart::RegisterProcedure() {
    // StartGame asks for ProcedurePreLoad by type, so this registration has to come before it.
    GameFrameEntry::GetModule<GameFramework::ProcedureManager>()->Register(
        {std::make_shared<ProcedurePreLoad>(), std::make_shared<ProcedureStarGame>(), std::make_shared<ProcedureExitGame>()});
}

void GameStart::RegisterLogicCtr() {
    // Initialised ahead of the registrations, and not itself registered as a logic controller.
    OnlineDataConfig::I()->OnInit();
    auto* logic = GameFrameEntry::GetModule<GameFramework::MineGameLogicModule>();
    logic->RegisterLogicCtr(RedDotCtr::I(), false);
    logic->RegisterLogicCtr(RazudGameCtrl::I(), false);
    logic->RegisterLogicCtr(MapCtrl::I(), false);
    logic->RegisterLogicCtr(RoleCtrl::I(), false);
    logic->RegisterLogicCtr(GameCtrl::I(), false);
    // Optional: with no controller set, the registration order simply closes up. The pointer is
    // static, so it must be assigned before this step runs.
    if (roleTemplateCtrl) logic->RegisterLogicCtr(roleTemplateCtrl, false);
    logic->RegisterLogicCtr(RewardCtr::I(), false);
    if (cameraOnInit) cameraOnInit();
}

void GameStart::StartGame() { GameFrameEntry::GetModule<GameFramework::ProcedureManager>()->StartProcedure<ProcedurePreLoad>(); }

// The manager is looked up first, so a game destroyed before or after the manager's lifetime shuts
// nothing down.
void GameStart::OnDestroy() {
    // The procedures belong to this game: ending them with it lets a later boot register them again.
    if (GameFrameEntry::HaveModule<GameFramework::ProcedureManager>()) GameFrameEntry::ShutdownModule<GameFramework::ProcedureManager>();
}

} // namespace Proj_ylm
