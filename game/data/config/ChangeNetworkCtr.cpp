/*
 * Runs one routine that checks the connection and opens a dialog after three failed checks in a
 * row. Init starts the routine, and opening the dialog ends it, so no checks run while the prompt
 * waits for the player. The dialog's button leads back to StartTiming once the device is online.
 * The isTiming flag and the routine handle are shared by all these steps.
 */
#include "game/data/config/ChangeNetworkCtr.h"

#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/routine/Waits.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIModule.h"
#include "game/data/config/MVRAppInfoTool.h"
#include "game/data/hub/MVRModule.h"
#include "framework/ui/LangModule.h"

#include <functional>

namespace Proj_ylm {

using GameFramework::CLog;

void ChangeNetworkCtr::Init() { StartTiming(); }

void ChangeNetworkCtr::Dispose() {
    isTiming = false;
    // The update manager is asked to stop the routine only while it runs and a player exists; the
    // handle is dropped in either case.
    if (timerRoutine && timerRoutine->IsRunning() && engine::Player::Current())
        GameFramework::UpdateManager::Instance()->StopRoutine(*timerRoutine);
    timerRoutine.reset();
}

void ChangeNetworkCtr::StartTiming() {
    isTiming = true;
    auto* host = GameFramework::UpdateManager::Instance();
    // Stopping the earlier routine first keeps a second call from leaving two watches running.
    if (timerRoutine) host->StopRoutine(*timerRoutine);
    engine::Debug::Log("===========================开始计时============================");
    timerRoutine = host->StartRoutine(TimingRoutine());
}

engine::Routine ChangeNetworkCtr::TimingRoutine() {
    while (isTiming) {
        co_await engine::WaitForSeconds(m_longWait);
        // Any successful check goes back to the long wait, so failures must follow each other: a
        // prompt comes at the earliest 60 + 5 + 5 = 70 s after the start.
        if (MVRAppInfoTool::IsNetworking()) continue;
        CLog::Log("===========================结束计时(60s)============================");
        co_await engine::WaitForSeconds(m_shortWait);
        if (MVRAppInfoTool::IsNetworking()) continue;
        CLog::Log("===========================结束计时(5s)============================");
        co_await engine::WaitForSeconds(m_shortWait);
        if (MVRAppInfoTool::IsNetworking()) continue;
        CLog::Log("===========================结束计时(5s)开启弹窗============================");
        OpenPrompt();
        // Ends the loop; without it the routine would go on checking behind the open dialog.
        isTiming = false;
    }
}

void ChangeNetworkCtr::OpenPrompt() {
    GameFramework::LangModule* lang = MVRModule::Lang();
    // The one-button form of the dialog: title, text, button action, button label.
    const std::function<void()> retry = [] { ChangeNetworkCtr::I()->OnRetryClick(); };
    if (GameFramework::UIModule* ui = MVRModule::UI())
        ui->Open("Proj_ylm", TipDialog, {lang->Get("windows_01"), lang->Get("windows_02"), retry, lang->Get("windows_04")});
}

void ChangeNetworkCtr::OnRetryClick() {
    CLog::Log("===========================联网弹窗按钮点击============================");
    // Still offline, the dialog stays open and the button can be pressed again.
    if (!MVRAppInfoTool::IsNetworking()) {
        CLog::Log("===========================有网络???????????" "============================");
        return;
    }
    StartTiming();
    if (GameFramework::UIModule* ui = MVRModule::UI()) ui->CloseForName(TipDialog);
}

} // namespace Proj_ylm
