/*
 * Holds the start-up steps of the game: opening the loading screen, loading the configuration,
 * registering controllers and procedures, and entering the first procedure. The loading screen
 * opens in a routine that waits for the UI, while the other steps run straight through.
 * RegisterProcedure has to come before StartGame, which starts one of the procedures registered
 * there.
 */
#include "game/start/GameStart.h"
#include "game/start/MatchServices.h"
#include "game/start/ScreenReports.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/startup/MineGameLogicModule.h"
#include "framework/kernel/ProcedureManager.h"
#include "game/core/CameraCtrl.h"
#include "game/core/GameLauncher.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/meta/RewardCtr.h"
#include "game/core/GameUI.h"
#include "game/screens/boot/LoadingUI.h"
#include "game/screens/boot/ProcedureExitGame.h"
#include "game/screens/boot/ProcedurePreLoad.h"
#include "game/screens/boot/ProcedureStarGame.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/SDKToolManager.h"

namespace Proj_ylm {

using GameFramework::GameFrameEntry;

void GameStart::InitPatchManager() {
    // The routine may finish after this object is gone, so the callback holds a reference and
    // tests it before calling LoadingUIShow.
    engine::Ref<GameStart> self(this);
    StartRoutine(OpenLoadingUI([self] {
        if (GameStart* start = self.Get()) start->LoadingUIShow();
    }));
}

engine::Routine GameStart::OpenLoadingUI(std::function<void()> loadOver) {
    engine::Debug::Log("OpenLoadingUI");
    // Two waits are needed: the UI must be ready before a screen can be opened, and the opened
    // screen must finish loading before the callback runs.
    co_await engine::WaitUntil([] { return GameUI::IsReady(); });
    LoadingUI* loading = GameUI::OpenUI<LoadingUI>();
    co_await GameUI::WaitLoaded(loading);
    // An empty callback is allowed; calling an empty std::function would throw.
    if (loadOver) loadOver();
}

void GameStart::InitConfig(std::shared_ptr<GameFramework::ResourcesInfo> configRes) {
    GameFramework::CLog::Log("InitConfig");
    // Handed over before Initialize, so the tables are read with this resource set already in
    // place.
    ConfigMgr::I()->SetConfigABRes(std::move(configRes));
    ConfigMgr::I()->Initialize();
    // Tables a match cannot run on have stopped the start-up.
    if (GameFramework::StartupFailure::HasFailed()) return;
    InitConfigOver();
}

// The same path as InitConfig without handing over a resource set; a recorded start-up failure
// likewise keeps InitConfigOver from running.
void GameStart::InitConfig_newRes() {
    GameFramework::CLog::Log("InitConfig");
    ConfigMgr::I()->Initialize();
    if (GameFramework::StartupFailure::HasFailed()) return;
    InitConfigOver();
}

void GameStart::MnieGameProjectSetting() { ApplyProjectSetting(); }

void GameStart::ApplyProjectSetting() {
    Sdk::ReportManager::useReportType = Sdk::UseReportType::ALL;
    engine::Application::SetTargetFrameRate(60);
}

void GameStart::RegisterProcedure() { RegisterGameProcedures(); }

void GameStart::RegisterGameProcedures() {
    // One instance of each procedure is created and shared with the manager, which later starts
    // them by type.
    GameFrameEntry::GetModule<GameFramework::ProcedureManager>()->Register(
        {std::make_shared<ProcedurePreLoad>(), std::make_shared<ProcedureStarGame>(), std::make_shared<ProcedureExitGame>()});
}

// Initialises the online data and gives MVRModule its launcher before any controller is
// registered; the match services are installed once all seven are in.
void GameStart::RegisterLogicCtr() {
    OnlineDataConfig::I()->OnInit();
    MVRModule::SetGameLauncher(GameLauncher::I());
    auto* logic = GameFrameEntry::GetModule<GameFramework::MineGameLogicModule>();
    logic->RegisterLogicCtr(RedDotCtr::I(), false);
    logic->RegisterLogicCtr(RazudGameCtrl::I(), false);
    logic->RegisterLogicCtr(MapCtrl::I(), false);
    logic->RegisterLogicCtr(RoleCtrl::I(), false);
    logic->RegisterLogicCtr(GameCtrl::I(), false);
    logic->RegisterLogicCtr(RoleTemplateCtrl::I(), false);
    logic->RegisterLogicCtr(RewardCtr::I(), false);
    MatchServices::Install();
    // The only controller here tested for null, so registration also completes without a camera
    // controller.
    if (CameraCtrl* cameras = CameraCtrl::I()) cameras->OnInit();
}

void GameStart::StartGame() {
    m_started = true;
    // Listening begins before the first procedure, so reports that procedure triggers as it starts
    // are not missed.
    ScreenReports::Listen();
    GameFrameEntry::GetModule<GameFramework::ProcedureManager>()->StartProcedure<ProcedurePreLoad>();
}

// Tests for the module first, so a teardown that has already removed the procedure manager does
// not shut it down twice.
void GameStart::OnDestroy() {
    // The procedures belong to this game: ending them with it lets a later boot register them again.
    if (GameFrameEntry::HaveModule<GameFramework::ProcedureManager>()) GameFrameEntry::ShutdownModule<GameFramework::ProcedureManager>();
}

} // namespace Proj_ylm
